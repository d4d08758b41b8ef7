/*
 * Busy-polls the keyboard, treating a KeyCode of 0 as no keystroke.
 */
#include "menus/keystroke.h"

namespace tavolen {

KeyCode WaitForKeystroke(VirtualPC& pc) {
  KeyCode key = 0;
  while (key == 0) key = GetKeyEvent(pc).keyCode;
  return key;
}

}  // namespace tavolen
