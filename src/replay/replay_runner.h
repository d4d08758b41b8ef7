// Runs the whole program on the headless backend, driven by a replay
// script: deterministic for a given seed.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "replay/replay_script.h"

namespace tavolen {

struct ReplayOptions {
  std::string programDirectory;  // ends in "/"
  std::uint64_t seed = 1;
  // Where to write the recording of the run; none when empty.
  std::string recordTo;
};

// Exit code of a replay that could not write a file the script named.
inline constexpr int kReplayOutputError = 74;

// Runs the program until it ends (returning its exit code) or the script
// runs out (returning 0). Reports the end on out: "program ended with exit
// code N" or "program still running at T ms". A recording of the run stops
// where the run does.
int RunReplay(const std::vector<ReplayCommand>& script, const ReplayOptions& options, std::ostream& out,
              std::ostream& err);

}  // namespace tavolen
