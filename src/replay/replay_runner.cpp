/*
 * Runs the whole program on a HeadlessBackend seeded from the options, with a ScriptPlayer feeding
 * it keys and commands. When recordTo is set, a Recorder watches the virtual PC and is told each
 * game's result. The run ends either with the program's exit code or with ScriptFinished. Either
 * way, the recording is written with the matching stop kind.
 */
#include "replay/replay_runner.h"

#include <cstring>
#include <memory>
#include <optional>
#include <ostream>

#include "game/game.h"
#include "game/program_flow.h"
#include "platform/backends/headless/headless_backend.h"
#include "recording/game_result.h"
#include "recording/recorder.h"
#include "scores/replace_file_contents.h"
#include "replay/script_player.h"

namespace tavolen {
namespace {

void WriteRecordingOf(const std::optional<Recorder>& recorder, const std::string& path, RecordingStop stop,
                      int exitCode = 0) {
  if (!recorder) return;
  // ReplaceFileContents returns a system error number, with 0 meaning success. Any other value
  // becomes ReplayFailed with strerror's text.
  if (const int error = ReplaceFileContents(path, WriteRecording(recorder->SoFar(stop, exitCode)))) {
    throw ReplayFailed{{}, "cannot write " + path + ": " + std::strerror(error)};
  }
}

}  // namespace

int RunReplay(const std::vector<ReplayCommand>& script, const ReplayOptions& options, std::ostream& out,
              std::ostream& err) {
  HeadlessBackend backend(options.seed);
  const auto game = std::make_unique<Game>(backend);
  std::optional<Recorder> recorder;
  if (!options.recordTo.empty()) {
    recorder.emplace(game->pc);
    game->gameOver = [&recorder](const GameCounters& result, bool) { recorder->GameOver(GameResultOf(result)); };
  }
  ScriptPlayer player(script, backend, *game, true);
  player.Start();
  try {
    // Nested, so a ReplayFailed thrown while writing the recording in either branch, or thrown
    // from the run itself, is reported and turned into kReplayOutputError.
    try {
      const int code = RunTavolen(*game, options.programDirectory);
      WriteRecordingOf(recorder, options.recordTo, RecordingStop::ProgramEnded, code);
      out << "program ended with exit code " << code << std::endl;
      return code;
    } catch (const ScriptFinished&) {
      WriteRecordingOf(recorder, options.recordTo, RecordingStop::TimeReached);
      // Nanoseconds become whole milliseconds by integer division.
      out << "program still running at " << backend.NowNs() / 1'000'000 << " ms" << std::endl;
      return 0;
    }
  } catch (const ReplayFailed& failure) {
    err << failure.message << std::endl;
    return kReplayOutputError;
  }
}

}  // namespace tavolen
