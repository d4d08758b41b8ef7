#include "replay/replay_runner.h"

#include <fstream>
#include <memory>
#include <ostream>

#include "game/game.h"
#include "game/program_flow.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/headless/timeline_csv.h"
#include "platform/image_files.h"
#include "replay/game_state_json.h"

namespace tavolen {
namespace {

// Thrown from inside the running game when the script has no more lines.
struct ScriptFinished {};

struct ReplayFailed {
  std::string message;
};

class ScriptPlayer {
 public:
  ScriptPlayer(const std::vector<ReplayCommand>& script, HeadlessBackend& backend, Game& game)
      : script_(script), backend_(backend), game_(game) {}

  // Carries out the commands up to the next wait, and schedules the rest
  // for when that wait is over.
  void Continue() {
    while (next_ < script_.size()) {
      const ReplayCommand& command = script_[next_++];
      if (command.action == ReplayAction::Wait) {
        backend_.At(backend_.NowNs() + command.waitMs * 1'000'000, [this] { Continue(); });
        return;
      }
      CarryOut(command);
    }
    throw ScriptFinished{};
  }

 private:
  void CarryOut(const ReplayCommand& command) {
    switch (command.action) {
      case ReplayAction::Keys:
        for (const KeyCode key : command.keys) game_.pc.keyboard.Push(key);
        break;
      case ReplayAction::Screenshot: WriteOrFail(command, WritePngOf(command.file)); break;
      case ReplayAction::State: WriteText(command, GameStateJson(game_, backend_.NowNs() / 1'000'000)); break;
      case ReplayAction::Speaker: WriteText(command, SpeakerTimelineCsv(backend_.SpeakerTimeline())); break;
      case ReplayAction::Audio: WriteOrFail(command, WriteWavOf(command.file)); break;
      case ReplayAction::Set: Set(command.setting, command.value); break;
      case ReplayAction::Wait: break;
    }
  }

  std::string WritePngOf(const std::string& file) {
    std::string error;
    return WritePng(file, game_.pc.screen, error) ? std::string() : error;
  }

  std::string WriteWavOf(const std::string& file) {
    const auto samples = RenderTimeline(backend_.SpeakerTimeline(), backend_.NowNs());
    std::string error;
    return WriteWav(file, samples, 44100, error) ? std::string() : error;
  }

  void WriteText(const ReplayCommand& command, const std::string& text) {
    std::ofstream file(command.file, std::ios::binary);
    file << text;
    file.close();
    WriteOrFail(command, file ? std::string() : "cannot write " + command.file);
  }

  static void WriteOrFail(const ReplayCommand& command, const std::string& error) {
    if (!error.empty()) throw ReplayFailed{"line " + std::to_string(command.line) + ": " + error};
  }

  void Set(ReplaySetting setting, int value) {
    GameCounters& c = game_.counters;
    GameSettings& s = game_.settings;
    const auto word = static_cast<std::int16_t>(value);
    switch (setting) {
      case ReplaySetting::Score: c.score = word; break;
      case ReplaySetting::GreatestLength: c.greatestLength = word; break;
      case ReplaySetting::Lives: c.lives = word; break;
      case ReplaySetting::Shots: c.shots = word; break;
      case ReplaySetting::Level: c.level = word; break;
      case ReplaySetting::FoodsEaten: c.foodsEaten = word; break;
      case ReplaySetting::Speed: s.speed = word; break;
      case ReplaySetting::BackgroundColour: s.backgroundColour = word; break;
      case ReplaySetting::ForegroundColour: s.foregroundColour = word; break;
      case ReplaySetting::MusicOn: s.musicOn = value != 0; break;
    }
  }


  const std::vector<ReplayCommand>& script_;
  HeadlessBackend& backend_;
  Game& game_;
  std::size_t next_ = 0;
};

}  // namespace

int RunReplay(const std::vector<ReplayCommand>& script, const ReplayOptions& options, std::ostream& out,
              std::ostream& err) {
  HeadlessBackend backend(options.seed);
  const auto game = std::make_unique<Game>(backend);
  ScriptPlayer player(script, backend, *game);
  backend.At(0, [&player] { player.Continue(); });
  try {
    const int code = RunTavolen(*game, options.programDirectory);
    out << "program ended with exit code " << code << std::endl;
    return code;
  } catch (const ScriptFinished&) {
    out << "program still running at " << backend.NowNs() / 1'000'000 << " ms" << std::endl;
    return 0;
  } catch (const ReplayFailed& failure) {
    err << failure.message << std::endl;
    return kReplayOutputError;
  }
}

}  // namespace tavolen
