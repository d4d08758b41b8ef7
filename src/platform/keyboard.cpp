#include "platform/keyboard.h"

namespace tavolen {

void Keyboard::Push(KeyCode code) { queue_.push_back(code); }

std::optional<KeyCode> Keyboard::Take() {
  if (queue_.empty()) return std::nullopt;
  const KeyCode code = queue_.front();
  queue_.pop_front();
  return code;
}

bool Keyboard::HasKey() const { return Waiting() != 0; }

std::size_t Keyboard::Waiting() const { return queue_.size(); }

}  // namespace tavolen
