/*
 * A thread sleeps on a condition variable until each tick's absolute due time, then calls
 * timer.Tick. The destructor sets stopping_ under the mutex and notifies, which ends the wait
 * early, and then joins.
 */
#include "platform/backends/sdl/tick_thread.h"

#include <sys/prctl.h>

#include <cstdint>

namespace tavolen {

TickThread::TickThread(Timer& timer, std::chrono::steady_clock::time_point timeZero)
    : thread_([this, &timer, timeZero] { Run(timer, timeZero); }) {}

TickThread::~TickThread() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  thread_.join();
}

void TickThread::Run(Timer& timer, std::chrono::steady_clock::time_point timeZero) {
  prctl(PR_SET_TIMERSLACK, 1UL);  // the kernel's default lets a wake-up slip by 50 us
  for (std::int64_t tick = 1;; ++tick) {
    const auto due = timeZero + std::chrono::nanoseconds(TickTimeNs(tick));
    {
      std::unique_lock lock(mutex_);
      // wait_until returns true only once stopping_ is set; a timeout returns false and the tick
      // fires outside the lock.
      if (stop_.wait_until(lock, due, [this] { return stopping_; })) return;
    }
    timer.Tick();
  }
}

}  // namespace tavolen
