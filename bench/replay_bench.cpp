// How fast a recording is checked: an hour of play and menus, recorded from
// a script of keys (a player pressing about one key a second: starting
// games, steering, firing, typing names, leaving the best scores) and
// replayed from the recording alone. The counter "x_real_time" is virtual
// seconds replayed per second.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <variant>

#include "platform/dos.h"
#include "recording/recording.h"
#include "replay/recording_replay.h"
#include "replay/replay_runner.h"

namespace tavolen {
namespace {

namespace fs = std::filesystem;

// Five seconds of keys, whatever the game is doing: they start games from
// the menu, start lives, steer and fire, end typed names and leave the best
// scores. After a minute of that the player pauses for half a minute.
std::string ScriptOf(int seconds) {
  std::string script;
  for (int minute = 0; minute < seconds / 90; ++minute) {
    for (int cycle = 0; cycle < 12; ++cycle) {
      script += "key F1\nwait 400\nkey Space\nwait 900\nkey Down\nwait 900\nkey Left\nwait 900\nkey Up\nwait 900\n";
      script += "key Right\nwait 500\nkey Enter\nwait 500\n";
    }
    script += "wait 30000\n";
  }
  return script;
}

Recording RecordingOf(int seconds) {
  const fs::path directory = fs::temp_directory_path() / ("tavolen-bench-" + std::to_string(getpid()));
  fs::create_directories(directory);
  const fs::path data = fs::path(TAVOLEN_SOURCE_DIR) / "data";
  for (const char* file : {"muros.fil", "bestscor.fil", "bestworm.fil"}) {
    fs::copy_file(data / file, directory / file, fs::copy_options::overwrite_existing);
  }
  const auto script = std::get<std::vector<ReplayCommand>>(ParseReplayScript(ScriptOf(seconds)));
  std::ostringstream out, err;
  RunReplay(script, {directory.string() + "/", 1, (directory / "long.rec").string()}, out, err);
  std::string text;
  ReadWholeFile((directory / "long.rec").string(), text);
  fs::remove_all(directory);
  return std::get<Recording>(ReadRecording(text));
}

void BM_ReplayAnHourOfPlayAndMenus(benchmark::State& state) {
  static const Recording recording = RecordingOf(3600);
  const double virtualSeconds = static_cast<double>(recording.end.timeNs) / 1e9;
  for (auto _ : state) {
    std::ostringstream out, err;
    if (ReplayRecording(recording, {}, "", out, err) != 0) state.SkipWithError(err.str().c_str());
  }
  state.counters["x_real_time"] =
      benchmark::Counter(virtualSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["virtual_s"] = virtualSeconds;
  state.counters["recording_kB"] = static_cast<double>(WriteRecording(recording).size()) / 1000.0;
}
BENCHMARK(BM_ReplayAnHourOfPlayAndMenus)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavolen
