// The PC speaker: timer channel 2 (ports 0x42, 0x43) feeding the speaker
// through the gate bits 0 and 1 of port 0x61. It sounds while both bits are
// set, at 1193182 / divisor hertz. The game's tones and the music player's
// tick write it without coordination: whoever wrote last is heard.
#pragma once

#include <cstdint>

namespace tavolen {

inline constexpr double kTimerInputHz = 1193182.0;

class Speaker {
 public:
  // Port 0x61 and the divisor of channel 2 (0 counts as 65536).
  std::uint8_t Port61() const { return port61_; }
  std::uint16_t Divisor() const { return divisor_; }
  void AndPort61(std::uint8_t mask) { port61_ &= mask; }
  void OrPort61(std::uint8_t bits) { port61_ |= bits; }
  void SetDivisor(std::uint16_t divisor) { divisor_ = divisor; }

  // The pitch heard now, 0 for silence.
  double AudibleHz() const;

 private:
  std::uint8_t port61_ = 0;
  std::uint16_t divisor_ = 0;
};

}  // namespace tavolen
