#include "replay/recording_replay.h"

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

namespace tavolen {
namespace {

// A directory of the replay's own for the files the game writes.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    const std::filesystem::path pattern = std::filesystem::temp_directory_path() / "tavolen-replay-XXXXXX";
    std::string name = pattern.string();
    if (mkdtemp(name.data()) != nullptr) path_ = name;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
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

int ReplayRecording(const Recording& recording, const std::vector<ReplayCommand>& snapshots, std::ostream& out,
                    std::ostream& err) {
  const ScratchDirectory directory;
  HeadlessBackend backend;
  backend.KeepSpeakerTimeline(NeedsSpeakerTimeline(snapshots));
  const auto game = std::make_unique<Game>(backend);
  RecordingPlayer player(recording, backend, game->pc);
  std::optional<GameEntry> lastGame;
  game->gameOver = [&](const GameCounters& counters, bool) {
    lastGame = GameResultOf(counters);
    player.GameOver(*lastGame);
  };
  ScriptPlayer script(snapshots, backend, *game, false);
  script.Start();
  std::string verdict;
  int code = 0;
  try {
    const int exitCode = RunTavolen(*game, directory.ProgramDirectory());
    player.ProgramEnded(exitCode);
    verdict = "program ended with exit code " + std::to_string(exitCode);
  } catch (const RecordingFinished&) {
    verdict = recording.end.stop == RecordingStop::GameOver ? "the last game was over" : "the recording's time came";
  } catch (const RecordingDiverged& diverged) {
    err << "the run diverged from the recording at tick " << diverged.tick << ": " << diverged.reason << std::endl;
    code = kRecordingDiverged;
  } catch (const ReplayFailed& failure) {
    err << failure.message << std::endl;
    return kReplayOutputError;
  }
  PrintResult(out, lastGame.value_or(GameResultOf(game->counters)));
  if (code == 0) out << "matched: " << verdict << " at " << Seconds(backend.NowNs()) << ", as recorded" << std::endl;
  return code;
}

}  // namespace tavolen
