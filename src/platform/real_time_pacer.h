// Paces the game's virtual time by the real clock, for the backends a
// player watches. Virtual moment v is due at the real moment start + v,
// plus whatever time the game spent paused or stalled: after a pause, or
// when the game finds itself more than a quarter second behind (a busy
// machine, a suspended laptop, a stopped process), the lost time is
// forgiven, so the game goes on where it was instead of racing to catch up.
//
// The game's thread sleeps here; any thread may pause, resume or wake it,
// and read what is due (the sound device does, to keep its output in step).
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace tavolen {

class RealTimePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // Lateness beyond this is forgiven rather than caught up.
  static constexpr std::int64_t kLongestStallNs = 250'000'000;

  RealTimePacer();

  // The virtual moment due now. Any thread; it stands still while paused.
  std::int64_t DueNs() const;
  // Sleeps until the virtual moment ns is due. Returns early, with true,
  // once woken() holds; it is asked at the start and after every Wake.
  // While paused it sleeps on, however late it gets.
  bool SleepUntil(std::int64_t ns, const std::function<bool()>& woken);
  // A sleeping game asks its woken() again.
  void Wake();
  // Any thread. Paused, nothing becomes due; on resuming, the paused time
  // is forgiven.
  void SetPaused(bool paused);
  bool Paused() const;

 private:
  std::int64_t RealNs() const;
  // These three with the mutex held.
  std::int64_t DueNsLocked() const;
  bool PausedLocked() const { return pausedAtNs_ >= 0; }
  void Forgive(std::int64_t ns) { epochNs_ += ns; }

  const Clock::time_point start_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  // Real time, since start_, at which virtual time 0 was due.
  std::int64_t epochNs_ = 0;
  // The real moment the pause began, or -1.
  std::int64_t pausedAtNs_ = -1;
};

}  // namespace tavolen
