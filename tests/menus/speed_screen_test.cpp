// The speed screen and its demonstration on the headless backend.
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "menus/speed_screen.h"
#include "readable_name.h"

namespace tavolen::testing {
namespace {

using SpeedScreenTest = MenuTest;

// Starting speed, the key pressed and how often, and the speed expected. The screen shows the
// speed minus 900.
struct SpeedCase {
  std::int16_t start;
  KeyCode key;
  int presses;
  std::int16_t speed;
};

class SpeedLimitTest : public SpeedScreenTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedLimitTest, StepsByFiveWithinTheLimitsAndShowsTheValue) {
  const SpeedCase& c = GetParam();
  game().settings.speed = c.start;
  for (int i = 0; i < c.presses; ++i) Press({c.key});
  // For example, 995 shows as "95". The two blanks appended check that the cells just past the
  // value hold no leftover digit.
  const std::string shown = std::to_string(c.speed - 900);
  bool valueShown = false;
  // The look runs once every queued press has been handled and the screen idles, so it sees the
  // value before F1 clears the screen.
  LookThenPress([&] { valueShown = ShowsText(300, 100, shown + "  "); }, kKeyF1);
  RunSpeedScreen(game());
  EXPECT_EQ(game().settings.speed, c.speed);
  EXPECT_TRUE(valueShown) << "\"" << shown << "\" alone at (300, 100)";
  EXPECT_TRUE(ScreenIsBlank()) << "F1 clears the screen";
}

// F2 adds 5 and F3 takes 5 within 900 to 1000. From 970, five F2 give 995, a sixth reaches 1000
// and a seventh stays there. From 905, two F3 stop at 900. F5 has no meaning and leaves 970.
INSTANTIATE_TEST_SUITE_P(Presses, SpeedLimitTest,
                         ::testing::Values(SpeedCase{970, kKeyF2, 5, 995}, SpeedCase{970, kKeyF2, 6, 1000},
                                           SpeedCase{970, kKeyF2, 7, 1000}, SpeedCase{970, kKeyF3, 1, 965},
                                           SpeedCase{905, kKeyF3, 2, 900}, SpeedCase{900, kKeyF3, 1, 900},
                                           SpeedCase{970, kKeyF5, 1, 970}),
                         [](const ::testing::TestParamInfo<SpeedCase>& test) {
                           const SpeedCase& c = test.param;
                           // Start value, key and count make each case's name distinct.
                           return "From" + ReadableName(c.start) + "_" + KeyName(c.key) + "Times" +
                                  std::to_string(c.presses);
                         });

TEST_F(SpeedScreenTest, DrawsItsLayout) {
  LookThenPress(
      [&] {
        EXPECT_TRUE(ShowsText(200, 50, "Tavolen ! - Speed Menu."));
        EXPECT_TRUE(ShowsText(160, 340, "See the Worm moving in this box (Press F4)"));
        EXPECT_TRUE(ShowsText(150, 100, "Current Speed : "));
        // The default speed 970 shows as 70.
        EXPECT_TRUE(ShowsText(300, 100, "70"));
        EXPECT_TRUE(ShowsText(100, 430, "F4 - See the Worm moving for the current speed."));
        for (const auto& [x, y] : {std::pair{400, 60}, {150, 230}, {500, 350}, {627, 468}}) {
          EXPECT_EQ(screen().At(x, y), 15) << x << "," << y;
        }
        EXPECT_EQ(screen().At(401, 60), 0) << "the settings screens underline to 400";
      },
      kKeyF1);
  RunSpeedScreen(game());
}

// Runs the demonstration at the slowest setting, the default and the fastest.
class SpeedDemonstrationTest : public SpeedScreenTest, public ::testing::WithParamInterface<std::int16_t> {};

// A worm of six runs 57 steps around the box, each followed by the tick's
// wait, then a second's pause; on the cleared field it meets nothing and no
// tone sounds.
TEST_P(SpeedDemonstrationTest, RunsOnceAroundTheBoxAtTheCurrentSpeed) {
  const std::int16_t speed = GetParam();
  game().settings.speed = speed;
  // A length of 9 makes the later check of 6 show that the demonstration sets the worm's length
  // itself.
  game().counters.wormLength = 9;
  SetCell(20, 24, CellCode::Mine);  // on the first leg, unless the field is cleared
  Press({kKeyF4, kKeyF1});
  const std::int64_t start = backend.NowNs();
  RunSpeedScreen(game());
  // Each of the 57 steps waits 1000 − speed ms, and then comes a 1000 ms pause. At 970 that is 57
  // × 30 + 1000 = 2710 ms; at 1000 only the pause is left.
  EXPECT_EQ(backend.NowNs() - start, (57 * (1000 - speed) + 1000) * std::int64_t{1'000'000});
  // No tone means the worm met nothing, so the mine placed above was cleared.
  EXPECT_TRUE(TonesSince(start).empty());
  EXPECT_EQ(game().counters.wormLength, 6);
  EXPECT_EQ(game().worm.direction, Direction::Up);
  EXPECT_EQ(Head(), (PixelPosition{445, 235}));
  EXPECT_EQ(game().worm.body.Entry(6), (PixelPosition{445, 285}));
  // Column 45 holds six body cells over rows 24 to 29, one per unit of length, while column 32
  // over the same rows is empty.
  for (int row = 24; row <= 29; ++row) {
    EXPECT_EQ(Cell(45, row), CellCode::WormBody) << row;
    EXPECT_EQ(Cell(32, row), CellCode::Empty) << row;
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedDemonstrationTest, ::testing::Values(900, 970, 1000),
                         ::testing::PrintToStringParamName());

// The food and mine sprites hold only 0 and the foreground colour 3, and some 3, so the
// demonstration drew them again in that colour.
TEST_F(SpeedScreenTest, TheDemonstrationRebuildsFoodAndMineInTheForegroundColour) {
  game().settings.foregroundColour = 3;
  SetColor(screen(), 3);
  Press({kKeyF4, kKeyF1});
  RunSpeedScreen(game());
  for (const Sprite* image : {&game().sprites.food, &game().sprites.mine}) {
    const auto& pixels = image->pixels;
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 0 || p == 3; }));
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 3; }));
  }
}

}  // namespace
}  // namespace tavolen::testing
