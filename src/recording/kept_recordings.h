// The recordings the game keeps in its directory, beside the score files:
// "lastgame.rec", the run up to the end of its last game, rewritten after
// every game, and for each game that entered a best-score table its own
// "best-YYYYMMDD-HHMMSS.rec" (local time). A recording that cannot be
// written is skipped with a warning on standard error; the game goes on.
#pragma once

#include <iosfwd>
#include <string>

#include "recording/recorder.h"

namespace tavolen {

struct Game;
struct GameCounters;

class KeptRecordings {
 public:
  // Records the game's run from now on and keeps the recordings of its
  // games; warnings go to warnings.
  KeptRecordings(Game& game, std::ostream& warnings);

 private:
  void GameOver(const GameCounters& result, bool enteredTable);
  void Write(const std::string& name, const std::string& text);

  Game& game_;
  std::ostream& warnings_;
  Recorder recorder_;
};

}  // namespace tavolen
