#include "platform/backends/sdl/sdl_backend.h"

#include <algorithm>

#include "platform/dos.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

constexpr auto kLongestIdle = std::chrono::milliseconds(10);

}  // namespace

SdlBackend::SdlBackend() : timeZero_(Clock::now()) {}

std::int64_t SdlBackend::NowNs() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - timeZero_).count();
}

void SdlBackend::Wait(VirtualPC& pc, std::int64_t ns) {
  const auto end = Clock::now() + std::chrono::nanoseconds(std::max<std::int64_t>(ns, 0));
  ShowScreen(pc);
  std::unique_lock lock(wakeMutex_);
  wake_.wait_until(lock, end, [&] { return quitRequested_; });
  LeaveIfQuit(lock);
}

void SdlBackend::Idle(VirtualPC& pc) {
  ShowScreen(pc);
  std::unique_lock lock(wakeMutex_);
  wake_.wait_for(lock, kLongestIdle, [&] { return quitRequested_ || pc.keyboard.HasKey(); });
  LeaveIfQuit(lock);
}

void SdlBackend::SpeakerChanged(std::int64_t ns, double hz) { speakerChanges_.Push({ns, hz}); }

std::uint64_t SdlBackend::TimeOfDaySeed() const {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void SdlBackend::KeysArrived() {
  { const std::lock_guard lock(wakeMutex_); }  // an idle game is either asleep now or will see the key
  wake_.notify_all();
}

void SdlBackend::Quit() {
  {
    const std::lock_guard lock(wakeMutex_);
    quitRequested_ = true;
  }
  wake_.notify_all();
}

void SdlBackend::ShowScreen(VirtualPC& pc) {
  if (frames_.Offer(pc.screen) && newFrameListener_) newFrameListener_();
}

void SdlBackend::LeaveIfQuit(std::unique_lock<std::mutex>& lock) {
  if (!quitRequested_ || exitThrown_) return;
  exitThrown_ = true;
  lock.unlock();
  throw ProgramExit{0, ""};
}

}  // namespace tavolen
