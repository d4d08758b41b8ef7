// The main menu between games: starts a game, opens the settings and
// best-score screens, switches the music, ends the program.
#pragma once

namespace tavolen {

struct Game;

// Runs until F1 or Esc. F1 changes nothing; Esc sets lives to 0 and clears
// programRunning. The menu's texts are still on the screen when it returns.
// A key already waiting on entry is its first command.
void RunMainMenu(Game& game);

}  // namespace tavolen
