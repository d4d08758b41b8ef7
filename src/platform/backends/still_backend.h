// A backend in which time stands still, waits return at once and the
// speaker's changes go nowhere: the virtual PC does only its own work. For
// measuring that work.
#pragma once

#include "platform/backend.h"

namespace tavolen {

class StillBackend final : public Backend {
 public:
  std::int64_t NowNs() const override { return 0; }
  void Wait(VirtualPC&, std::int64_t) override {}
  void Idle(VirtualPC&) override {}
  void SpeakerChanged(std::int64_t, double) override {}
  std::uint64_t TimeOfDaySeed() const override { return 1; }
};

}  // namespace tavolen
