// The run's virtual time and the timer ticks it crosses. Every backend keeps
// the game's time here: the game sees time move only inside its waits, and
// each tick fires on the game's own thread at its exact virtual moment, so
// a run depends on nothing but its keys, its seeds and its files. Headless
// time jumps from event to event; the desktop and the page pace it by the
// real clock.
#pragma once

#include <cstdint>

#include "platform/timer.h"

namespace tavolen {

class VirtualClock {
 public:
  std::int64_t NowNs() const { return nowNs_; }
  std::int64_t TicksFired() const { return ticksFired_; }
  // The moment of the next tick.
  std::int64_t NextTickNs() const { return TickTimeNs(ticksFired_ + 1); }
  // Time moves to the next tick, which fires.
  void FireNextTick(Timer& timer);
  // Time moves on to ns, which must not lie past the next tick; a moment
  // already past is ignored, as time never runs back.
  void MoveTo(std::int64_t ns) { nowNs_ = ns > nowNs_ ? ns : nowNs_; }

 private:
  std::int64_t nowNs_ = 0;
  std::int64_t ticksFired_ = 0;
};

}  // namespace tavolen
