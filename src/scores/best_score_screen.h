// The best-score screen: reads both score files, ranks the game's result
// into the Best Scores and the Biggest Worms tables, asks for a name when it
// entered either, writes both files back, shows both tables and waits for a
// key, which it leaves waiting for whatever polls next. Each file is written
// under its lock, with the result ranked into the table the file holds then,
// so a game that finished meanwhile in the same directory keeps its entry.
// True when the game entered a table (its name was asked).
#pragma once

namespace tavolen {

struct Game;

bool RunBestScoreScreen(Game& game);

}  // namespace tavolen
