// What a backend connects the virtual PC to: a clock, the waits, the
// speaker's timeline and the picture. The headless backend keeps virtual
// time; the desktop backend real time, a window and a sound device.
#pragma once

#include <cstdint>

namespace tavolen {

struct VirtualPC;

class Backend {
 public:
  virtual ~Backend() = default;
  // Monotonic time of this run, in nanoseconds since it started.
  virtual std::int64_t NowNs() const = 0;
  // Let the given time pass; the timer tick keeps firing meanwhile.
  virtual void Wait(VirtualPC& pc, std::int64_t ns) = 0;
  // The game polled the keyboard twice in a row and found nothing: it is
  // idle and waits for a key.
  virtual void Idle(VirtualPC& pc) = 0;
  // The speaker now sounds at hz (0: silent). Called from whichever thread
  // wrote the speaker.
  virtual void SpeakerChanged(std::int64_t ns, double hz) = 0;
  // A seed from the time of day, for Randomize.
  virtual std::uint64_t TimeOfDaySeed() const = 0;
};

}  // namespace tavolen
