/*
 * Keeps keystrokes in first-in, first-out order and refuses any that arrive once the fixed-size
 * buffer is full.
 */
#include "platform/keyboard.h"

namespace tavolen {

bool Keyboard::Push(KeyCode code) {
  if (queue_.size() >= kKeyboardBufferSize) return false;
  queue_.push_back(code);
  return true;
}

std::optional<KeyCode> Keyboard::Take() {
  if (queue_.empty()) return std::nullopt;
  const KeyCode code = queue_.front();
  queue_.pop_front();
  return code;
}

bool Keyboard::HasKey() const { return Waiting() != 0; }

std::size_t Keyboard::Waiting() const { return queue_.size(); }

}  // namespace tavolen
