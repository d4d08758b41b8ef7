// The desktop's backend: real time on a steady clock, seen from the game's
// own thread. While the game waits, its newest picture goes to the display
// thread; keys and a closed window wake it.
//
// A closed window makes the game's next wait throw ProgramExit with code 0,
// so the game unwinds through its one way out (the exit chain turns the
// speaker off); the waits after that return at once.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/backend.h"
#include "platform/backends/sdl/frame_mailbox.h"
#include "platform/backends/sdl/speaker_queue.h"

namespace tavolen {

class SdlBackend final : public Backend {
 public:
  using Clock = std::chrono::steady_clock;

  SdlBackend();

  std::int64_t NowNs() const override;
  // Sleeps to the exact end of the wait without spinning a core.
  void Wait(VirtualPC& pc, std::int64_t ns) override;
  // Sleeps until a key arrives, or 10 ms at most. The menus poll the
  // keyboard in a tight loop; a key ends this sleep at once, so a longer
  // sleep than the 1 ms the old machine's polling took costs no reaction
  // time, and it keeps a waiting menu well below 2 % of a core.
  void Idle(VirtualPC& pc) override;
  // Lock-free and without allocation: the timer tick calls it too.
  void SpeakerChanged(std::int64_t ns, double hz) override;
  std::uint64_t TimeOfDaySeed() const override;

  // The moment NowNs counts from.
  Clock::time_point TimeZero() const { return timeZero_; }
  FrameMailbox& Frames() { return frames_; }
  SpeakerQueue& SpeakerChanges() { return speakerChanges_; }
  // Called on the game's thread whenever the mailbox gets a picture the
  // display has to be told about. Set before the game starts.
  void OnNewFrame(std::function<void()> listener) { newFrameListener_ = std::move(listener); }
  // A key was put into the keyboard buffer: an idle game looks at once.
  void KeysArrived();
  // The window was closed.
  void Quit();

 private:
  void ShowScreen(VirtualPC& pc);
  // After a quit: throws the program's exit the first time, returns after.
  void LeaveIfQuit(std::unique_lock<std::mutex>& lock);

  Clock::time_point timeZero_;
  FrameMailbox frames_;
  SpeakerQueue speakerChanges_;
  std::function<void()> newFrameListener_;
  std::mutex wakeMutex_;
  std::condition_variable wake_;
  bool quitRequested_ = false;
  bool exitThrown_ = false;
};

}  // namespace tavolen
