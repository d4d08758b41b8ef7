/*
 * Plays a parsed replay script on the headless backend's virtual clock. Start books Continue at
 * time 0, and Continue carries out commands in order until it meets a wait, then books itself
 * again for when that wait ends. CarryOut types keys, writes snapshot files or sets a counter. An
 * unwritable file is thrown from inside the running game, and so is the script's end when it ends
 * the run.
 */
#include "replay/script_player.h"

#include <fstream>

#include "game/game.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/headless/timeline_csv.h"
#include "platform/image_files.h"
#include "replay/game_state_json.h"

namespace tavolen {

void ScriptPlayer::Start() {
  backend_.At(0, [this] { Continue(); });
}

void ScriptPlayer::Continue() {
  while (next_ < script_.size()) {
    // next_ moves past the command before it runs, so the Continue that a wait books resumes after
    // that wait.
    const ReplayCommand& command = script_[next_++];
    if (command.action == ReplayAction::Wait) {
      // A wait of 250 at NowNs 2'000'000'000 books Continue at 2'250'000'000 ns. Returning leaves
      // the remaining commands to that later call.
      backend_.At(backend_.NowNs() + command.waitMs * 1'000'000, [this] { Continue(); });
      return;
    }
    CarryOut(command);
  }
  // Without endEndsRun_ the game runs on after the last command.
  if (endEndsRun_) throw ScriptFinished{};
}

void ScriptPlayer::CarryOut(const ReplayCommand& command) {
  switch (command.action) {
    case ReplayAction::Keys:
      for (const KeyCode key : command.keys) EnterKey(game_.pc, key);
      break;
    case ReplayAction::Screenshot: WriteOrFail(command, WritePngOf(command.file)); break;
    // The state's time is in whole milliseconds, truncated: 1'999'999 ns gives 1.
    case ReplayAction::State: WriteText(command, GameStateJson(game_, backend_.NowNs() / 1'000'000)); break;
    case ReplayAction::Speaker: WriteText(command, SpeakerTimelineCsv(backend_.SpeakerTimeline())); break;
    case ReplayAction::Audio: WriteOrFail(command, WriteWavOf(command.file)); break;
    case ReplayAction::Set: Set(command.setting, command.value); break;
    case ReplayAction::Wait: break;
  }
}

std::string ScriptPlayer::WritePngOf(const std::string& file) {
  std::string error;
  return WritePng(file, game_.pc.screen, error) ? std::string() : error;
}

std::string ScriptPlayer::WriteWavOf(const std::string& file) {
  const auto samples = RenderTimeline(backend_.SpeakerTimeline(), backend_.NowNs());
  std::string error;
  return WriteWav(file, samples, 44100, error) ? std::string() : error;
}

void ScriptPlayer::WriteText(const ReplayCommand& command, const std::string& text) {
  std::ofstream file(command.file, std::ios::binary);
  file << text;
  file.close();
  // Closing before the stream is tested counts a failed flush as a failed write.
  WriteOrFail(command, file ? std::string() : "cannot write " + command.file);
}

void ScriptPlayer::WriteOrFail(const ReplayCommand& command, const std::string& error) {
  if (!error.empty()) throw ReplayFailed{{}, "line " + std::to_string(command.line) + ": " + error};
}

void ScriptPlayer::Set(ReplaySetting setting, int value) {
  GameCounters& c = game_.counters;
  GameSettings& s = game_.settings;
  // Narrowing keeps values in -32768..32767 as given; musicOn takes any nonzero value as on.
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

bool NeedsSpeakerTimeline(const std::vector<ReplayCommand>& script) {
  for (const ReplayCommand& command : script) {
    if (command.action == ReplayAction::Speaker || command.action == ReplayAction::Audio) return true;
  }
  return false;
}

}  // namespace tavolen
