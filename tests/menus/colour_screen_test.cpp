// The colour screen on the headless backend.
#include <vector>

#include "menu_fixture.h"
#include "menus/colour_screen.h"
#include "readable_name.h"

namespace tavolen::testing {
namespace {

using ColourScreenTest = MenuTest;

// The keys are pressed before leaving; the two colours are the expected values afterwards.
struct ColourCase {
  std::vector<KeyCode> keys;
  int background;
  int foreground;
};

class ColourCycleTest : public ColourScreenTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourCycleTest, CyclesThroughColoursZeroToFourteen) {
  std::vector<KeyCode> keys = GetParam().keys;
  // F1 is added last to leave the screen, so RunColourScreen returns.
  keys.push_back(kKeyF1);
  TypeAtPace(keys);
  RunColourScreen(game());
  EXPECT_EQ(game().settings.backgroundColour, GetParam().background);
  EXPECT_EQ(game().settings.foregroundColour, GetParam().foreground);
  EXPECT_EQ(screen().backgroundColour, GetParam().background);
  EXPECT_EQ(screen().drawColour, GetParam().foreground);
  EXPECT_TRUE(ScreenIsBlank());
}

// Starting from background 12 and foreground 15, F2 steps the background 13, 14, 0, 1, and F3
// steps the foreground through 0..14. Sixteen presses of F3 go once round and land on 0. Keys with
// no action leave both colours unchanged.
INSTANTIATE_TEST_SUITE_P(
    Presses, ColourCycleTest,
    ::testing::Values(ColourCase{{kKeyF2}, 13, 15}, ColourCase{{kKeyF2, kKeyF2, kKeyF2}, 0, 15},
                      ColourCase{{kKeyF2, kKeyF2, kKeyF2, kKeyF2}, 1, 15}, ColourCase{{kKeyF3}, 12, 0},
                      ColourCase{std::vector<KeyCode>(16, kKeyF3), 12, 0},  // once round: 0, 1, .., 14, 0
                      ColourCase{{kKeyF5, kKeyEsc, kKeyA}, 12, 15}),
    [](const ::testing::TestParamInfo<ColourCase>& test) { return KeysName(test.param.keys); });

// Each key redraws the screen in the colours then in force, and leaving
// builds head and tail anew in the new foreground colour.
TEST_F(ColourScreenTest, RedrawsInTheNewForegroundAndRebuildsTheWormImages) {
  // Two F3 presses take the foreground from 15 to 0, then to 1.
  Press({kKeyF3, kKeyF3});
  LookThenPress(
      [&] {
        EXPECT_TRUE(ShowsText(200, 50, "Tavolen ! - Color Menu.", 1));
        EXPECT_TRUE(ShowsText(100, 250, "F3 - Change the foreground color.", 1));
        // Checked while the screen is still shown, before F1 is pressed; this pixel must already
        // be in the new colour 1.
        EXPECT_EQ(screen().At(627, 468), 1);
      },
      kKeyF1);
  RunColourScreen(game());
  const auto& tail = game().sprites.tail.pixels;
  EXPECT_TRUE(std::all_of(tail.begin(), tail.end(), [](std::uint8_t p) { return p == 0 || p == 1; }));
  EXPECT_TRUE(std::any_of(tail.begin(), tail.end(), [](std::uint8_t p) { return p == 1; }));
  // Index 12 is column 1, row 1, the first X of the upward head, frame 1.
  EXPECT_EQ(game().sprites.head[0][0].pixels[1 * 11 + 1], 1) << "head up, frame 1: its first jaw line";
}

}  // namespace
}  // namespace tavolen::testing
