/*
 * Keeps virtual time: Wait and Idle call AdvanceTo, which fires scheduled actions and timer ticks
 * in time order up to a target and then sets the clock there. Actions live in a multimap keyed by
 * time, so actions with equal times keep their insertion order.
 */
#include "platform/backends/headless/headless_backend.h"

#include <algorithm>

#include "platform/virtual_pc.h"

namespace tavolen {

void HeadlessBackend::Wait(VirtualPC& pc, std::int64_t ns) {
  // Negative waits count as zero, so time never goes back.
  AdvanceTo(pc, clock_.NowNs() + std::max<std::int64_t>(ns, 0));
}

void HeadlessBackend::Idle(VirtualPC& pc) {
  // With no action pending, only a tick can change anything, so time moves to the next tick.
  AdvanceTo(pc, actions_.empty() ? clock_.NextTickNs() : actions_.begin()->first);
}

void HeadlessBackend::SpeakerChanged(std::int64_t ns, double hz) {
  if (speakerListener_) speakerListener_({ns, hz});
  if (!keepTimeline_) return;
  const double last = timeline_.empty() ? 0.0 : timeline_.back().hz;
  // A frequency equal to the last one kept is not stored again, but the listener still hears every
  // call.
  if (hz != last) timeline_.push_back({ns, hz});
}

std::uint64_t HeadlessBackend::TimeOfDaySeed() const {
  return seed_ * 0x100000001B3ULL ^ static_cast<std::uint64_t>(clock_.NowNs());
}

void HeadlessBackend::At(std::int64_t timeNs, std::function<void()> action) {
  actions_.emplace(std::max(timeNs, clock_.NowNs()), std::move(action));
}

void HeadlessBackend::RunDueActions() {
  while (!actions_.empty() && actions_.begin()->first <= clock_.NowNs()) {
    auto action = std::move(actions_.begin()->second);
    actions_.erase(actions_.begin());
    action();
  }
}

// Time moves from event to event: actions and timer ticks in time order,
// an action before a tick of the same moment.
void HeadlessBackend::AdvanceTo(VirtualPC& pc, std::int64_t targetNs) {
  for (;;) {
    const std::int64_t nextTick = clock_.NextTickNs();
    const bool actionFirst = !actions_.empty() && actions_.begin()->first <= nextTick;
    const std::int64_t next = actionFirst ? actions_.begin()->first : nextTick;
    if (next > targetNs) break;
    if (actionFirst) {
      clock_.MoveTo(next);
      RunDueActions();
    } else {
      clock_.FireNextTick(pc.timer);
    }
  }
  clock_.MoveTo(targetNs);
}

}  // namespace tavolen
