// The main menu driven by keys on the headless backend.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "menus/main_menu.h"
#include "readable_name.h"

namespace tavolen::testing {
namespace {

using MainMenuTest = MenuTest;

TEST_F(MainMenuTest, DrawsItsLayoutInTheForegroundColour) {
  Press({kKeyF1});
  RunMainMenu(game());
  EXPECT_TRUE(ShowsText(200, 50, "Tavolen ! - Main Menu."));
  EXPECT_TRUE(ShowsText(420, 125, "Music is now"));
  EXPECT_TRUE(ShowsText(525, 125, "on."));
  EXPECT_TRUE(ShowsText(100, 400, "F7 - Change the colors.             Esc - Exit the Game."));
  for (const auto& [x, y] : {std::pair{200, 60}, {390, 60}, {0, 0}, {637, 478}, {10, 10}, {627, 468}}) {
    EXPECT_EQ(screen().At(x, y), 15) << x << "," << y;
  }
  EXPECT_EQ(screen().At(391, 60), 0) << "the main menu's underline ends at 390";
}

struct MusicCase {
  std::vector<KeyCode> keys;
  bool musicOn;
  std::string_view shown;
};

class MainMenuMusicTest : public MainMenuTest, public ::testing::WithParamInterface<MusicCase> {};

// Every F8 clears the screen, or the old state's letters would show through
// the new one (the blank after "on." is where the dot of "off." was).
TEST_P(MainMenuMusicTest, F8FlipsTheMusicAndRedrawsItsState) {
  for (const KeyCode key : GetParam().keys) Press({key});
  Press({kKeyF1});
  RunMainMenu(game());
  EXPECT_EQ(game().settings.musicOn, GetParam().musicOn);
  EXPECT_TRUE(ShowsText(525, 125, GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Presses, MainMenuMusicTest,
                         ::testing::Values(MusicCase{{kKeyF8}, false, "off."},
                                           MusicCase{{kKeyF8, kKeyF8}, true, "on. "},
                                           MusicCase{{kKeyF8, kKeyF8, kKeyF8}, false, "off."}),
                         [](const ::testing::TestParamInfo<MusicCase>& test) { return KeysName(test.param.keys); });

TEST_F(MainMenuTest, KeysWithoutACommandChangeNothing) {
  Press({kKeyF1});
  RunMainMenu(game());
  const auto untouched = screen().pixels;
  Press({kKeyF3, kKeyF5, kKeyF9, kKeyA, kKeyEnter, kKeySpace, kKeyUp, kKeyLeft, kKeyF1});
  RunMainMenu(game());
  EXPECT_TRUE(screen().pixels == untouched);
  EXPECT_EQ(game().settings.speed, 970);
  EXPECT_TRUE(game().settings.musicOn);
  EXPECT_EQ(game().pc.keyboard.Waiting(), 0u);
}

struct LeavingCase {
  KeyCode key;
  std::int16_t lives;
  bool programRunning;
};

class MainMenuLeavingTest : public MainMenuTest, public ::testing::WithParamInterface<LeavingCase> {};

// The key waiting on entry is the first command; the one behind it stays
// waiting for whatever reads next.
TEST_P(MainMenuLeavingTest, F1AndEscLeaveAtOnceWithTheirEffect) {
  game().programRunning = true;
  Press({GetParam().key, kKeyF8});
  RunMainMenu(game());
  EXPECT_EQ(game().counters.lives, GetParam().lives);
  EXPECT_EQ(game().programRunning, GetParam().programRunning);
  EXPECT_EQ(game().pc.keyboard.Waiting(), 1u);
  EXPECT_TRUE(game().settings.musicOn);
  EXPECT_TRUE(ShowsText(200, 50, "Tavolen ! - Main Menu.")) << "the menu stays on the screen";
}

INSTANTIATE_TEST_SUITE_P(Keys, MainMenuLeavingTest,
                         ::testing::Values(LeavingCase{kKeyF1, 5, true}, LeavingCase{kKeyEsc, 0, false}),
                         [](const ::testing::TestParamInfo<LeavingCase>& test) { return KeyName(test.param.key); });

// Each settings screen clears the screen as it returns, so the menu is drawn
// afresh and whole.
TEST_F(MainMenuTest, OpensTheSettingsScreensAndComesBackToTheMenu) {
  Press({kKeyF2, kKeyF2, kKeyF1,                           // speed: one step faster
         kKeyF4, kKeyF2, kKeyF2, kKeyF2, kKeyF2, kKeyF2,   // keys: all on F2
         kKeyF7, kKeyF2, kKeyF1,                           // colours: background 13
         kKeyF1});
  RunMainMenu(game());
  EXPECT_EQ(game().settings.speed, 975);
  EXPECT_EQ(game().settings.keyBindings.fire, kKeyF2);
  EXPECT_EQ(game().settings.backgroundColour, 13);
  EXPECT_TRUE(ShowsText(200, 50, "Tavolen ! - Main Menu."));
  EXPECT_TRUE(ShowsText(100, 150, "F2 - Set the speed of the Game."));
  EXPECT_TRUE(ShowsText(525, 125, "on."));
}

// The best-score screen waits for a key and leaves it waiting: the menu
// takes it as its next command at once.
TEST_F(MainMenuTest, TheKeyThatLeavesTheBestScoresIsTheNextCommand) {
  std::string pattern = ::testing::TempDir() + "tavolen_menus_XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  game().programDirectory = pattern + "/";
  std::string tenRows;
  for (int i = 0; i < 10; ++i) tenRows += "Ann\r\n50\r\n70\r\n";
  for (const char* name : {"bestscor.fil", "bestworm.fil"}) std::ofstream(game().programDirectory + name) << tenRows;
  game().counters.greatestLength = 6;
  Press({kKeyF6, kKeyF1});
  LookThenPress([] {}, kKeyEsc);  // only if the F1 went astray
  RunMainMenu(game());
  std::filesystem::remove_all(pattern);
  EXPECT_EQ(game().counters.lives, 5) << "F1 left the menu, not the spare Esc";
  EXPECT_TRUE(ShowsText(200, 50, "Tavolen ! - Main Menu.")) << "drawn afresh after the best scores";
  EXPECT_TRUE(ShowsText(100, 350, "F6 - See the Best Scores for Tavolen !"));
}

}  // namespace
}  // namespace tavolen::testing
