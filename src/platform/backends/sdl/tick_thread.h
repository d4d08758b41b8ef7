// The timer interrupt of a desktop run: a thread of its own fires the tick
// 1193182 / 65536 times a second on an absolute schedule (tick n at time
// zero + TickTimeNs(n)), so a late wake-up never shifts the ticks after it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/timer.h"

namespace tavolen {

class TickThread {
 public:
  TickThread(Timer& timer, std::chrono::steady_clock::time_point timeZero);
  // Stops the ticks; the one in progress ends first.
  ~TickThread();
  TickThread(const TickThread&) = delete;
  TickThread& operator=(const TickThread&) = delete;

 private:
  void Run(Timer& timer, std::chrono::steady_clock::time_point timeZero);

  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tavolen
