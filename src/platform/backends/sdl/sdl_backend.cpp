/*
 * Runs the game thread's waits against real time. Wait and Idle both first offer the screen to the
 * frame mailbox. They then advance the virtual clock, firing each timer tick when the pacer says
 * it is due, and move keys from the shared inbox into the keyboard. Finally they throw ProgramExit
 * once after a quit. Other threads only append to the inbox or set the quit flag under
 * inboxMutex_, then wake the pacer so that a sleeping game thread checks again at once.
 */
#include "platform/backends/sdl/sdl_backend.h"

#include <algorithm>
#include <chrono>

#include "platform/dos.h"
#include "platform/virtual_pc.h"

namespace tavolen {

void SdlBackend::Wait(VirtualPC& pc, std::int64_t ns) {
  ShowScreen(pc);
  RunTo(pc, clock_.NowNs() + std::max<std::int64_t>(ns, 0));
  TakeTypedKeys(pc);
  LeaveIfQuit();
}

void SdlBackend::Idle(VirtualPC& pc) {
  ShowScreen(pc);
  while (!SleepUntil(clock_.NextTickNs(), true)) clock_.FireNextTick(pc.timer);
  // Fires any ticks owed up to the pacer's current moment and moves the clock there, so the key
  // enters at the time it arrived.
  RunTo(pc, pacer_.DueNs());
  TakeTypedKeys(pc);
  LeaveIfQuit();
}

void SdlBackend::SpeakerChanged(std::int64_t ns, double hz) { speakerChanges_.Push({ns, hz}); }

std::uint64_t SdlBackend::TimeOfDaySeed() const {
  // The raw tick count of the system clock, in implementation-defined units; it serves only as a
  // seed.
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void SdlBackend::KeysTyped(const std::vector<TypedKey>& keys) {
  {
    const std::lock_guard lock(inboxMutex_);
    typedKeys_.insert(typedKeys_.end(), keys.begin(), keys.end());
  }
  // Woken after the lock is released, so the sleeper's predicate can take the lock at once.
  pacer_.Wake();
}

void SdlBackend::PadPressed(PadButton button) {
  {
    const std::lock_guard lock(inboxMutex_);
    typedKeys_.emplace_back(button);
  }
  pacer_.Wake();
}

void SdlBackend::Quit() {
  {
    const std::lock_guard lock(inboxMutex_);
    quitRequested_ = true;
  }
  pacer_.Wake();
}

bool SdlBackend::SleepUntil(std::int64_t ns, bool keysWake) {
  return pacer_.SleepUntil(ns, [&] {
    const std::lock_guard lock(inboxMutex_);
    return quitRequested_ || (keysWake && !typedKeys_.empty());
  });
}

void SdlBackend::RunTo(VirtualPC& pc, std::int64_t ns) {
  while (clock_.NextTickNs() <= ns) {
    // keysWake is false, so keys never shorten a Wait; only a quit does, and then the clock stays
    // where it is.
    if (SleepUntil(clock_.NextTickNs(), false)) return;
    clock_.FireNextTick(pc.timer);
  }
  // The clock moves to ns only when the sleep ran its full length.
  if (!SleepUntil(ns, false)) clock_.MoveTo(ns);
}

void SdlBackend::TakeTypedKeys(VirtualPC& pc) {
  std::vector<std::variant<TypedKey, PadButton>> inbox;
  {
    const std::lock_guard lock(inboxMutex_);
    // The swap empties the shared inbox and keeps the lock short.
    inbox.swap(typedKeys_);
  }
  std::vector<TypedKey> typed;
  for (const auto& entry : inbox) {
    if (const auto* button = std::get_if<PadButton>(&entry)) {
      // Pad buttons are resolved now, with the game's bindings at this moment; without a padKeys
      // callback the default PadKeys is used.
      typed.push_back({KeyCodeOfPadButton(*button, pc.padKeys ? pc.padKeys() : PadKeys{}, pc.typingLine), false});
    } else {
      typed.push_back(std::get<TypedKey>(entry));
    }
  }
  EnterTypedKeys(pc, typed);
}

void SdlBackend::ShowScreen(VirtualPC& pc) {
  if (frames_.Offer(pc.screen) && newFrameListener_) newFrameListener_();
}

void SdlBackend::LeaveIfQuit() {
  {
    const std::lock_guard lock(inboxMutex_);
    // exitThrown_ makes the throw happen once; later calls return, so the program's unwinding can
    // still wait.
    if (!quitRequested_ || exitThrown_) return;
    exitThrown_ = true;
  }
  throw ProgramExit{0, ""};
}

}  // namespace tavolen
