// The BIOS keyboard buffer: a queue of 16-bit keystroke words, scan code in
// the high byte and character in the low byte. Backends push keys at the
// game's waits; the game takes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

namespace tavolen {

using KeyCode = std::uint16_t;

struct KeyEvent {
  std::uint8_t kind = 0;  // 0: nothing waiting, 0x10: a keystroke
  KeyCode keyCode = 0;
};

// The BIOS keyboard buffer holds 15 keystrokes; more typed ahead are lost.
inline constexpr std::size_t kKeyboardBufferSize = 15;

class Keyboard {
 public:
  // Puts the keystroke into the buffer; false when the buffer is full and
  // the keystroke is lost.
  bool Push(KeyCode code);
  std::optional<KeyCode> Take();
  bool HasKey() const;
  std::size_t Waiting() const;

 private:
  std::deque<KeyCode> queue_;
};

}  // namespace tavolen
