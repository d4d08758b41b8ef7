// The program from start-up to exit: the start-up sequence, the passes of
// main menu, game, best scores and main menu again, and the end.
#pragma once

#include <string>

namespace tavolen {

struct Game;

// Runs the whole program with currentDirectory (ending in "/") as the
// directory of its files and presentation programs; returns the exit code:
// 0, or the number of the error stop.
int RunTavolen(Game& game, const std::string& currentDirectory);

}  // namespace tavolen
