#include "platform/backends/headless/headless_backend.h"

#include <algorithm>

#include "platform/virtual_pc.h"

namespace tavolen {

void HeadlessBackend::Wait(VirtualPC& pc, std::int64_t ns) { AdvanceTo(pc, nowNs_ + std::max<std::int64_t>(ns, 0)); }

void HeadlessBackend::Idle(VirtualPC& pc) { AdvanceTo(pc, nowNs_ + 1'000'000); }

void HeadlessBackend::SpeakerChanged(std::int64_t ns, double hz) {
  const double last = timeline_.empty() ? 0.0 : timeline_.back().hz;
  if (hz != last) timeline_.push_back({ns, hz});
}

std::uint64_t HeadlessBackend::TimeOfDaySeed() const {
  return seed_ * 0x100000001B3ULL ^ static_cast<std::uint64_t>(nowNs_);
}

void HeadlessBackend::At(std::int64_t timeNs, std::function<void()> action) {
  actions_.emplace(std::max(timeNs, nowNs_), std::move(action));
}

void HeadlessBackend::RunDueActions() {
  while (!actions_.empty() && actions_.begin()->first <= nowNs_) {
    auto action = std::move(actions_.begin()->second);
    actions_.erase(actions_.begin());
    action();
  }
}

// Time moves from event to event: actions and timer ticks in time order,
// an action before a tick of the same moment.
void HeadlessBackend::AdvanceTo(VirtualPC& pc, std::int64_t targetNs) {
  for (;;) {
    const std::int64_t nextTick = TickTimeNs(ticksFired_ + 1);
    const bool actionFirst = !actions_.empty() && actions_.begin()->first <= nextTick;
    const std::int64_t next = actionFirst ? actions_.begin()->first : nextTick;
    if (next > targetNs) break;
    nowNs_ = next;
    if (actionFirst) {
      RunDueActions();
    } else {
      ++ticksFired_;
      pc.timer.Tick();
    }
  }
  nowNs_ = targetNs;
}

}  // namespace tavolen
