/*
 * Virtual time is the real time since construction minus a forgiven offset, and it freezes at the
 * pause moment while paused. One mutex guards that state, and a condition variable rouses the
 * sleeping game thread.
 */
#include "platform/real_time_pacer.h"

namespace tavolen {

RealTimePacer::RealTimePacer() : start_(Clock::now()) {}

std::int64_t RealTimePacer::RealNs() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start_).count();
}

std::int64_t RealTimePacer::DueNs() const {
  const std::lock_guard lock(mutex_);
  return DueNsLocked();
}

std::int64_t RealTimePacer::DueNsLocked() const { return (PausedLocked() ? pausedAtNs_ : RealNs()) - epochNs_; }

bool RealTimePacer::SleepUntil(std::int64_t ns, const std::function<bool()>& woken) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (woken()) return true;
    if (PausedLocked()) {
      wake_.wait(lock);
      continue;
    }
    const std::int64_t late = DueNsLocked() - ns;
    if (late >= 0) {
      // Adding all the lateness to the offset makes ns due exactly now, so the game goes on from
      // here instead of racing.
      if (late > kLongestStallNs) Forgive(late);
      return false;
    }
    // Any wake, whether timed or notified, loops back to check woken, the pause and the lateness
    // again.
    wake_.wait_until(lock, start_ + std::chrono::nanoseconds(ns + epochNs_));
  }
}

void RealTimePacer::Wake() {
  { const std::lock_guard lock(mutex_); }  // a sleeping game is either asleep now or will see the change
  wake_.notify_all();
}

void RealTimePacer::SetPaused(bool paused) {
  {
    const std::lock_guard lock(mutex_);
    if (paused == PausedLocked()) return;
    if (paused) {
      pausedAtNs_ = RealNs();
    } else {
      Forgive(RealNs() - pausedAtNs_);
      pausedAtNs_ = -1;
    }
  }
  wake_.notify_all();
}

bool RealTimePacer::Paused() const {
  const std::lock_guard lock(mutex_);
  return PausedLocked();
}

}  // namespace tavolen
