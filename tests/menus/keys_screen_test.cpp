// The keys screen on the headless backend.
#include "menu_fixture.h"
#include "menus/keys_screen.h"

namespace tavolen::testing {
namespace {

using KeysScreenTest = MenuTest;

// Every keystroke counts, Esc and a key given twice included; the screen
// takes exactly five and leaves the rest waiting.
TEST_F(KeysScreenTest, TakesExactlyFiveKeystrokesAsTheyCome) {
  Press({kKeyEsc, kKeyA, kKeyA, kKeyF2});
  LookThenPress(
      [&] {
        EXPECT_TRUE(ShowsText(200, 50, "Tavolen ! - Keys Menu."));
        EXPECT_TRUE(ShowsText(100, 150, "Please press the key that will move the worm up :"));
        EXPECT_TRUE(ShowsText(100, 300, "Please press the key that will move the worm left :"));
        EXPECT_TRUE(ShowsText(100, 350, "Please press the key that will make the worm fire :"));
      },
      kKeyShiftA);
  RunKeysScreen(game());
  const KeyBindings& keys = game().settings.keyBindings;
  EXPECT_EQ(keys.up, kKeyEsc);
  EXPECT_EQ(keys.right, kKeyA);
  EXPECT_EQ(keys.down, kKeyA);
  EXPECT_EQ(keys.left, kKeyF2);
  EXPECT_EQ(keys.fire, kKeyShiftA);
  EXPECT_EQ(game().pc.keyboard.Waiting(), 0u);
  EXPECT_TRUE(ScreenIsBlank());
}

TEST_F(KeysScreenTest, LeavesTheSixthKeyWaiting) {
  Press({kKeyF1, kKeyF2, kKeyF3, kKeyF4, kKeyF6, kKeyF7});
  RunKeysScreen(game());
  EXPECT_EQ(game().settings.keyBindings.fire, kKeyF6);
  EXPECT_EQ(game().pc.keyboard.Take(), kKeyF7);
}

}  // namespace
}  // namespace tavolen::testing
