// The desktop's backend: the game's virtual time paced by the real clock,
// seen from the game's own thread. The timer tick fires inside the game's
// waits at its moment; keys typed in the window enter the keyboard buffer
// when a wait or an idle poll ends; while the game waits, its newest
// picture goes to the display thread.
//
// A closed window makes the game's next wait throw ProgramExit with code 0,
// so the game unwinds through its one way out (the exit chain turns the
// speaker off); the waits after that return at once.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <variant>
#include <vector>

#include "platform/backend.h"
#include "platform/backends/sdl/frame_mailbox.h"
#include "platform/game_controller.h"
#include "platform/keyboard.h"
#include "platform/real_time_pacer.h"
#include "platform/speaker_queue.h"
#include "platform/typed_keys.h"
#include "platform/virtual_clock.h"

namespace tavolen {

class SdlBackend final : public Backend {
 public:
  std::int64_t NowNs() const override { return clock_.NowNs(); }
  // Fires the ticks on the way, each at its real moment, and sleeps to the
  // exact end of the wait without spinning a core.
  void Wait(VirtualPC& pc, std::int64_t ns) override;
  // Sleeps, the ticks going on, until a key arrives; the key enters the
  // keyboard at the virtual moment it arrived.
  void Idle(VirtualPC& pc) override;
  void SpeakerChanged(std::int64_t ns, double hz) override;
  std::uint64_t TimeOfDaySeed() const override;

  RealTimePacer& Pacer() { return pacer_; }
  FrameMailbox& Frames() { return frames_; }
  SpeakerQueue& SpeakerChanges() { return speakerChanges_; }
  // Called on the game's thread whenever the mailbox gets a picture the
  // display has to be told about. Set before the game starts.
  void OnNewFrame(std::function<void()> listener) { newFrameListener_ = std::move(listener); }
  // Any thread: keystrokes typed in the window, in order.
  void KeysTyped(const std::vector<TypedKey>& keys);
  // Any thread: a game controller's button; it becomes the keystroke of
  // the key the game binds to it when it enters the keyboard.
  void PadPressed(PadButton button);
  // Any thread: the window was closed.
  void Quit();

 private:
  // Sleeps until the virtual moment ns is due; true when a key or a quit
  // ends the sleep first (only if keysWake).
  bool SleepUntil(std::int64_t ns, bool keysWake);
  // Fires the ticks up to ns, each at its moment, and moves time there.
  void RunTo(VirtualPC& pc, std::int64_t ns);
  // The typed keys enter the keyboard buffer now.
  void TakeTypedKeys(VirtualPC& pc);
  void ShowScreen(VirtualPC& pc);
  // After a quit: throws the program's exit the first time, returns after.
  void LeaveIfQuit();

  VirtualClock clock_;
  RealTimePacer pacer_;
  FrameMailbox frames_;
  SpeakerQueue speakerChanges_;
  std::function<void()> newFrameListener_;
  std::mutex inboxMutex_;
  std::vector<std::variant<TypedKey, PadButton>> typedKeys_;
  bool quitRequested_ = false;
  bool exitThrown_ = false;
};

}  // namespace tavolen
