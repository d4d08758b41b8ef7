// The page's backend: the headless backend's virtual time, paced by the real
// clock of the page. The game runs on the page's one thread; its waits yield
// to the browser (the page draws, plays and takes keys meanwhile) and fire
// each timer tick at its moment on the way. Keys typed meanwhile enter the
// keyboard at the end of a wait, or at the virtual moment they arrived when
// the game is idle.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/synthesizer.h"

namespace tavolen {

class WebBackend final : public Backend {
 public:
  // seed: the page's seed, taken as the headless backend takes its own, so
  // the same seed and keys give the same game as the replay tool.
  explicit WebBackend(std::uint64_t seed);

  std::int64_t NowNs() const override { return nowNs_; }
  void Wait(VirtualPC& pc, std::int64_t ns) override;
  // Sleeps until a key arrives or the next tick is due.
  void Idle(VirtualPC& pc) override;
  void SpeakerChanged(std::int64_t ns, double hz) override;
  std::uint64_t TimeOfDaySeed() const override;

 private:
  // Lets virtual time reach targetNs at its real moment, firing the ticks on
  // the way. With wakeOnKey, a key arriving sooner ends the sleep: time
  // then stops at the moment of its arrival.
  void PaceTo(VirtualPC& pc, std::int64_t targetNs, bool wakeOnKey);
  // Sleeps until the real moment of virtual time ns, or a key with
  // wakeOnKey; returns the virtual moment of waking. A moment already past
  // needs no sleep: the game catches up at once.
  std::int64_t SleepUntil(std::int64_t ns, bool wakeOnKey);
  // What the game did since the last sleep goes to the page: the picture
  // when it changed, the speaker's changes; files it rewrote are saved.
  void HandOver(VirtualPC& pc);
  void TakeKeys(VirtualPC& pc);

  std::uint64_t seed_;
  std::int64_t nowNs_ = 0;
  std::int64_t ticksFired_ = 0;
  // The page's clock reading, in ms, at which virtual time 0 is due.
  double epochMs_ = 0;
  std::uint64_t shownRevision_ = ~std::uint64_t{0};
  std::vector<std::uint8_t> picture_;
  std::vector<SpeakerEvent> speakerChanges_;
};

}  // namespace tavolen
