/*
 * Hooks the game's game-over callback: after each game the recorder notes the result, and the run
 * so far is written to the last-game file and, when the game entered a score table, also to a
 * time-stamped file. A write that fails only prints a warning.
 */
#include "recording/kept_recordings.h"

#include <cstring>
#include <ostream>

#include "game/game.h"
#include "platform/local_time_stamp.h"
#include "recording/game_result.h"
#include "scores/replace_file_contents.h"

namespace tavolen {
namespace {

std::string NameOfBestGame() { return "best-" + LocalTimeStamp() + ".rec"; }

}  // namespace

KeptRecordings::KeptRecordings(Game& game, std::ostream& warnings)
    : game_(game), warnings_(warnings), recorder_(game.pc) {
  // The callback holds this, so the object must outlive every call the game makes to gameOver.
  game_.gameOver = [this](const GameCounters& result, bool enteredTable) { GameOver(result, enteredTable); };
}

void KeptRecordings::GameOver(const GameCounters& result, bool enteredTable) {
  recorder_.GameOver(GameResultOf(result));
  const std::string text = WriteRecording(recorder_.SoFar(RecordingStop::GameOver));
  Write("lastgame.rec", text);
  if (enteredTable) Write(NameOfBestGame(), text);
}

void KeptRecordings::Write(const std::string& name, const std::string& text) {
  // The name is appended with no separator added, so programDirectory must already end with one.
  const std::string path = game_.programDirectory + name;
  if (const int error = ReplaceFileContents(path, text)) {
    warnings_ << "tavolen: the recording " << path << " was not written: " << std::strerror(error) << std::endl;
  }
}

}  // namespace tavolen
