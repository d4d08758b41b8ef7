// The page's backend: the game's virtual time paced by the page's clock, as
// on the desktop, on the page's one thread. The game's waits yield to the
// browser (the page draws, plays and takes keys meanwhile) and fire the
// timer ticks that fall within them. Keys typed meanwhile enter the
// keyboard when a wait ends, or at the virtual moment they arrived when the
// game is idle. A hidden page pauses the game.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/backend.h"
#include "platform/backends/web/page_picture.h"
#include "platform/real_time_pacer.h"
#include "platform/synthesizer.h"
#include "platform/virtual_clock.h"

namespace tavolen {

class WebBackend final : public Backend {
 public:
  // seed: the page's seed, taken as the headless backend takes its own, so
  // the same seed and keys give the same game as the replay tool.
  explicit WebBackend(std::uint64_t seed) : seed_(seed) {}

  std::int64_t NowNs() const override { return clock_.NowNs(); }
  void Wait(VirtualPC& pc, std::int64_t ns) override;
  // Sleeps, the ticks going on, until a key arrives; the key enters the
  // keyboard at the virtual moment it arrived.
  void Idle(VirtualPC& pc) override;
  void SpeakerChanged(std::int64_t ns, double hz) override;
  std::uint64_t TimeOfDaySeed() const override;

 private:
  // Yields to the page until the virtual moment ns is due; true when a key
  // ends the sleep first (only if keysWake).
  bool SleepUntil(VirtualPC& pc, std::int64_t ns, bool keysWake);
  // Fires the ticks up to ns, each at its own virtual moment, and moves time
  // there once ns is due.
  void RunTo(VirtualPC& pc, std::int64_t ns);
  // What the game did since the last sleep goes to the page: the picture
  // when it changed, the speaker's changes; files it rewrote are saved.
  void HandOver(VirtualPC& pc);
  // The sound hears virtual time where the pacer has it now.
  void FollowPacer();
  void TakeKeys(VirtualPC& pc);

  std::uint64_t seed_;
  VirtualClock clock_;
  RealTimePacer pacer_;
  // The page clock's reading, in ms, at which virtual time 0 is due, as the
  // sound was last told.
  double epochMs_ = -1;
  std::uint64_t shownRevision_ = ~std::uint64_t{0};
  PagePicture picture_;
  std::vector<SpeakerEvent> speakerChanges_;
};

}  // namespace tavolen
