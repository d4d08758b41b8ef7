/*
 * Maps each pad button to a key code; Start depends on whether a line is being typed.
 */
#include "platform/game_controller.h"

namespace tavolen {

KeyCode KeyCodeOfPadButton(PadButton button, const PadKeys& keys, bool typingLine) {
  switch (button) {
    case PadButton::Up: return keys.up;
    case PadButton::Down: return keys.down;
    case PadButton::Left: return keys.left;
    case PadButton::Right: return keys.right;
    case PadButton::Fire: return keys.fire;
    case PadButton::Start: return typingLine ? kKeyEnter : kKeyF1;
    case PadButton::Back: return kKeyEsc;
  }
  // This is reached only for a value outside the enumeration, and then gives 0.
  return 0;
}

}  // namespace tavolen
