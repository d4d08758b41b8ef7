// The best-score screen: reads both score files, ranks the game's result
// into the Best Scores and the Biggest Worms tables, asks for a name when it
// entered either, shows both tables, writes both files back and waits for a
// key, which it leaves waiting for whatever polls next. True when the game
// entered a table.
#pragma once

namespace tavolen {

struct Game;

bool RunBestScoreScreen(Game& game);

}  // namespace tavolen
