// A game controller, as every backend hands it to the game: its presses
// become the keystrokes of the keys the player bound in the keys screen, so
// the game reads the controller as it reads the keyboard. The directions
// give the four direction keys, the fire buttons the fire key, Start gives
// F1 (play, from the main menu) or Enter where a line is typed, Back gives
// Esc.
#pragma once

#include "platform/key_table.h"

namespace tavolen {

enum class PadButton { Up, Down, Left, Right, Fire, Start, Back };

// The keys the game has bound to its directions and to fire.
struct PadKeys {
  KeyCode up = kKeyUp;
  KeyCode down = kKeyDown;
  KeyCode left = kKeyLeft;
  KeyCode right = kKeyRight;
  KeyCode fire = kKeySpace;
};

KeyCode KeyCodeOfPadButton(PadButton button, const PadKeys& keys, bool typingLine);

}  // namespace tavolen
