/*
 * Asks for the five worm keys in a fixed order, one prompt line at a time. Each keystroke goes
 * straight into the KeyBindings member that its table entry points at.
 */
#include "menus/keys_screen.h"

#include <string_view>

#include "game/game.h"
#include "menus/keystroke.h"
#include "menus/screen_frame.h"

namespace tavolen {
namespace {

struct KeyPrompt {
  int y;
  std::string_view text;
  // This is a pointer to the KeyBindings member that this prompt fills, so one loop serves every
  // entry.
  KeyCode KeyBindings::*binding;
};

// The order of the table is the order of asking, and y puts each prompt 50 pixels below the one
// before.
constexpr KeyPrompt kKeyPrompts[] = {
    {150, "Please press the key that will move the worm up :", &KeyBindings::up},
    {200, "Please press the key that will move the worm right :", &KeyBindings::right},
    {250, "Please press the key that will move the worm down :", &KeyBindings::down},
    {300, "Please press the key that will move the worm left :", &KeyBindings::left},
    {350, "Please press the key that will make the worm fire :", &KeyBindings::fire},
};

}  // namespace

void RunKeysScreen(Game& game) {
  Screen& screen = game.pc.screen;
  ClearViewPort(screen);
  DrawSettingsScreenFrame(screen, "Tavolen ! - Keys Menu.");
  for (const KeyPrompt& prompt : kKeyPrompts) {
    OutTextXY(screen, 100, prompt.y, prompt.text);
    game.settings.keyBindings.*prompt.binding = WaitForKeystroke(game.pc);
  }
  ClearViewPort(screen);
}

}  // namespace tavolen
