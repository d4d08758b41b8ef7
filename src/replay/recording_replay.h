// Replays a recording on the headless backend and says whether the run
// matched it. The run's files come from the recording and what it would
// write is dropped, in a directory of its own that is removed afterwards:
// nothing in the player's directory is read, run or changed.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "recording/recording.h"
#include "replay/replay_script.h"

namespace tavolen {

// Exit codes of tavolen-replay for recordings.
inline constexpr int kRecordingMalformed = 64;
inline constexpr int kRecordingDiverged = 65;

// Exit code when a video is asked for and ffmpeg is not there.
inline constexpr int kVideoUnavailable = 69;

// Plays the recording with the snapshot commands of a script beside it
// (timed from the start of the run), and renders it to the video file
// videoPath unless that is empty, with a progress bar on err when standard
// error is a terminal. Prints the last game's score, greatest length, level
// and lives and the verdict on out, a divergence on err; returns 0 when the
// run matched, kRecordingDiverged when it parted, kVideoUnavailable, or
// kReplayOutputError when a snapshot or the video could not be written.
int ReplayRecording(const Recording& recording, const std::vector<ReplayCommand>& snapshots,
                    const std::string& videoPath, std::ostream& out, std::ostream& err);

}  // namespace tavolen
