// The headless backend: virtual time that passes only when the game waits,
// actions scheduled at virtual times (keys, screenshots, script steps), and
// the speaker's timeline kept for inspection. The same seed and the same
// actions at the same times give the same run, pixel for pixel and tone for
// tone.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/backend.h"
#include "platform/synthesizer.h"
#include "platform/virtual_clock.h"

namespace tavolen {

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(std::uint64_t seed = 1) : seed_(seed) {}

  std::int64_t NowNs() const override { return clock_.NowNs(); }
  void Wait(VirtualPC& pc, std::int64_t ns) override;
  // The game waits for a key: time moves on to the next scheduled action,
  // where one may come, or else to the next tick.
  void Idle(VirtualPC& pc) override;
  void SpeakerChanged(std::int64_t ns, double hz) override;
  std::uint64_t TimeOfDaySeed() const override;

  // Runs action when virtual time reaches timeNs (at once if it has). Actions
  // due at the same time run in the order they were scheduled.
  void At(std::int64_t timeNs, std::function<void()> action);

  // The speaker's changes so far; kept unless the run asks otherwise, as a
  // long run need not hold them all.
  const std::vector<SpeakerEvent>& SpeakerTimeline() const { return timeline_; }
  void KeepSpeakerTimeline(bool keep) { keepTimeline_ = keep; }
  // Told of every change of the speaker as it comes, kept or not.
  void OnSpeakerChange(std::function<void(const SpeakerEvent&)> listener) { speakerListener_ = std::move(listener); }
  std::int64_t TicksFired() const { return clock_.TicksFired(); }

 private:
  void AdvanceTo(VirtualPC& pc, std::int64_t targetNs);
  // Runs the actions that are due now.
  void RunDueActions();

  std::uint64_t seed_;
  VirtualClock clock_;
  std::multimap<std::int64_t, std::function<void()>> actions_;
  std::vector<SpeakerEvent> timeline_;
  bool keepTimeline_ = true;
  std::function<void(const SpeakerEvent&)> speakerListener_;
};

}  // namespace tavolen
