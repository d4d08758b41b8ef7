// Keystrokes from the world outside the virtual PC, as a backend collects
// them until they enter the keyboard buffer at the game's next wait.
#pragma once

#include <span>

#include "platform/keyboard.h"

namespace tavolen {

struct VirtualPC;

struct TypedKey {
  KeyCode code = 0;
  // It only repeats a key held down.
  bool repeat = false;
};

// The keys enter the buffer in order, as far as its 15 places go. A held
// key's repeats never pile up ahead of a fresh key: a repeat enters only an
// empty buffer, and only when no other key came after it, so at most one
// waits and a key pressed while another is held is the next one the game
// reads.
void EnterTypedKeys(VirtualPC& pc, std::span<const TypedKey> keys);

}  // namespace tavolen
