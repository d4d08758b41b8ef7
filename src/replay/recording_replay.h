// Replays a recording on the headless backend and says whether the run
// matched it. The run's files come from the recording and what it would
// write is dropped, in a directory of its own that is removed afterwards:
// nothing in the player's directory is read, run or changed.
#pragma once

#include <iosfwd>
#include <vector>

#include "recording/recording.h"
#include "replay/replay_script.h"

namespace tavolen {

// Exit codes of tavolen-replay for recordings.
inline constexpr int kRecordingMalformed = 64;
inline constexpr int kRecordingDiverged = 65;

// Plays the recording with the snapshot commands of a script beside it
// (timed from the start of the run). Prints the last game's score, greatest
// length, level and lives and the verdict on out, a divergence on err;
// returns 0 when the run matched, kRecordingDiverged when it parted, or
// kReplayOutputError when a snapshot could not be written.
int ReplayRecording(const Recording& recording, const std::vector<ReplayCommand>& snapshots, std::ostream& out,
                    std::ostream& err);

}  // namespace tavolen
