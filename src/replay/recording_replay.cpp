/*
 * Replays a recording and reports the verdict. ReplayRecording builds everything on one
 * HeadlessBackend: an optional ffmpeg video, a scratch program directory, the Game, a
 * RecordingPlayer tapped into its virtual PC, a ScriptPlayer for snapshot commands, and
 * VideoFrames that capture the screen at scheduled virtual times. The game-over hook hands each
 * result to the player. The run's outcome is then sorted by which exception, if any, leaves
 * RunTavolen. A matched run or a divergence still finishes the video and prints the counters. An
 * output failure returns at once.
 */
#include "replay/recording_replay.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "game/game.h"
#include "game/program_flow.h"
#include "platform/backends/headless/headless_backend.h"
#include "recording/game_result.h"
#include "replay/recording_player.h"
#include "replay/replay_runner.h"
#include "replay/script_player.h"
#include "replay/video_writer.h"

namespace tavolen {
namespace {

// A directory of the replay's own for the files the game writes.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    // mkdtemp replaces the XXXXXX in place. If it fails, path_ stays empty and ProgramDirectory
    // falls back to a directory that does not exist.
    const std::filesystem::path pattern = std::filesystem::temp_directory_path() / "tavolen-replay-XXXXXX";
    std::string name = pattern.string();
    if (mkdtemp(name.data()) != nullptr) path_ = name;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    // Removes whatever the game wrote there. Errors are ignored, because a destructor has nowhere
    // to report them.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  // Ends in "/"; a directory that could not be made reads as one that
  // holds nothing and takes nothing.
  std::string ProgramDirectory() const { return (path_.empty() ? "/nonexistent" : path_) + "/"; }

 private:
  std::string path_;
};

// Hands the video its frames at their virtual times, and shows how far it
// has come on a terminal.
class VideoFrames {
 public:
  VideoFrames(VideoWriter& video, HeadlessBackend& backend, const Screen& screen, std::int64_t endNs,
              std::ostream& err)
      : video_(video), backend_(backend), screen_(screen), endNs_(endNs), err_(err),
        showProgress_(isatty(STDERR_FILENO) != 0) {
    backend_.OnSpeakerChange([this](const SpeakerEvent& event) { video_.SpeakerChanged(event); });
    // The first frame is taken at time 0, and each frame schedules the next one, so frames follow
    // virtual time rather than wall time.
    backend_.At(0, [this] { NextFrame(); });
  }
  VideoFrames(const VideoFrames&) = delete;
  VideoFrames& operator=(const VideoFrames&) = delete;

  void Finish() {
    // Overwrites the bar line with spaces, so later messages start on a clean line.
    if (showProgress_) err_ << "\r" << std::string(kBarWidth + 40, ' ') << "\r" << std::flush;
  }

 private:
  static constexpr int kBarWidth = 40;

  void NextFrame() {
    // ReplayFailed reaches ReplayRecording's catch and becomes kReplayOutputError.
    if (!video_.AddFrame(screen_)) throw ReplayFailed{{}, "ffmpeg stopped taking the video"};
    const std::int64_t next = VideoWriter::FrameTimeNs(video_.FramesWritten());
    // Frames are scheduled only while their time is at or before the end, so none lands past the
    // recording.
    if (next <= endNs_) backend_.At(next, [this] { NextFrame(); });
    // Redraws once per second of video, every kVideoFramesPerSecond frames.
    if (showProgress_ && video_.FramesWritten() % kVideoFramesPerSecond == 0) ShowProgress();
  }

  void ShowProgress() {
    // The fraction is capped at 1, and an end at 0 shows as done. For example, 30 s of 120 s gives
    // 0.25: 10 '#' out of 40 and "25%".
    const double done = endNs_ > 0 ? std::min(1.0, static_cast<double>(backend_.NowNs()) / static_cast<double>(endNs_)) : 1.0;
    const int filled = static_cast<int>(done * kBarWidth);
    err_ << "\rvideo [" << std::string(static_cast<std::size_t>(filled), '#')
         << std::string(static_cast<std::size_t>(kBarWidth - filled), '.') << "] " << static_cast<int>(done * 100)
         << "% " << Clock(backend_.NowNs()) << " / " << Clock(endNs_) << std::flush;
  }

  static std::string Clock(std::int64_t ns) {
    // Whole seconds as minutes:seconds, so 125 s shows "2:05".
    const std::int64_t seconds = ns / 1'000'000'000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
  }

  VideoWriter& video_;
  HeadlessBackend& backend_;
  const Screen& screen_;
  std::int64_t endNs_;
  std::ostream& err_;
  bool showProgress_;
};

void PrintResult(std::ostream& out, const GameEntry& result) {
  out << "score " << result.score << "\ngreatest length " << result.greatestLength << "\nlevel " << result.level
      << "\nlives " << result.lives << "\n";
}

std::string Seconds(std::int64_t ns) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", static_cast<double>(ns) / 1e9);
  return text;
}

}  // namespace

int ReplayRecording(const Recording& recording, const std::vector<ReplayCommand>& snapshots,
                    const std::string& videoPath, std::ostream& out, std::ostream& err) {
  std::unique_ptr<VideoWriter> video;
  if (!videoPath.empty()) {
    std::string error;
    video = VideoWriter::Start(videoPath, error);
    if (!video) {
      err << "tavolen-replay: " << error << std::endl;
      // Only a message starting "the ffmpeg program" counts as the video being unavailable; every
      // other start failure is an output error.
      return error.starts_with("the ffmpeg program") ? kVideoUnavailable : kReplayOutputError;
    }
  }
  const ScratchDirectory directory;
  HeadlessBackend backend;
  // The speaker timeline is kept only when the snapshot commands need it.
  backend.KeepSpeakerTimeline(NeedsSpeakerTimeline(snapshots));
  const auto game = std::make_unique<Game>(backend);
  RecordingPlayer player(recording, backend, game->pc);
  std::optional<GameEntry> lastGame;
  // Keeps the last result for printing. The player may throw RecordingDiverged or
  // RecordingFinished from inside this hook.
  game->gameOver = [&](const GameCounters& counters, bool) {
    lastGame = GameResultOf(counters);
    player.GameOver(*lastGame);
  };
  ScriptPlayer script(snapshots, backend, *game, false);
  script.Start();
  std::optional<VideoFrames> frames;
  // Frames are taken up to the recording's end time.
  if (video) frames.emplace(*video, backend, game->pc.screen, recording.end.timeNs, err);
  std::string verdict;
  int code = 0;
  try {
    const int exitCode = RunTavolen(*game, directory.ProgramDirectory());
    // Inside the try, so an exit code or end state that differs is caught as a divergence.
    player.ProgramEnded(exitCode);
    verdict = "program ended with exit code " + std::to_string(exitCode);
  } catch (const RecordingFinished&) {
    verdict = recording.end.stop == RecordingStop::GameOver ? "the last game was over" : "the recording's time came";
  } catch (const RecordingDiverged& diverged) {
    err << "the run diverged from the recording at tick " << diverged.tick << ": " << diverged.reason << std::endl;
    // A divergence sets the exit code but still finishes the video and prints the counters.
    code = kRecordingDiverged;
  } catch (const ReplayFailed& failure) {
    err << failure.message << std::endl;
    // Returns at once: the video is not finished and no result is printed.
    return kReplayOutputError;
  }
  if (frames) frames->Finish();
  if (video) {
    if (const std::string error = video->Finish(); !error.empty()) {
      err << "tavolen-replay: " << error << std::endl;
      return kReplayOutputError;
    }
  }
  // When no game ended, prints the counters of the game in progress.
  PrintResult(out, lastGame.value_or(GameResultOf(game->counters)));
  if (code == 0) out << "matched: " << verdict << " at " << Seconds(backend.NowNs()) << ", as recorded" << std::endl;
  return code;
}

}  // namespace tavolen
