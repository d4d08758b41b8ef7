/*
 * Runs the whole program inside RunProgram. StartUp installs music, copies the tunes, sets
 * colours, keys and speed, runs two presentation programs, enters graphics, builds images and
 * loads the level table. Outer passes then repeat while programRunning holds, and a last
 * presentation program runs at the end. Each pass reopens graphics, resets the counters, runs the
 * main menu, plays lives until none are left, shows best scores and runs the menu again.
 */
#include "game/program_flow.h"

#include "game/game.h"
#include "game/start_up_images.h"
#include "levels/level_walls.h"
#include "menus/main_menu.h"
#include "music/tunes.h"
#include "platform/dos.h"
#include "scores/best_score_screen.h"

namespace tavolen {
namespace {

void EnterGraphics(Game& game) {
  Screen& screen = game.pc.screen;
  Randomize(game.pc);
  InitGraph(game.pc);
  SetBkColor(screen, game.settings.backgroundColour);
  SetColor(screen, game.settings.foregroundColour);
}

void RunPresentation(Game& game, const char* program) { RunPresentationProgram(game.programDirectory + program); }

void StartUp(Game& game, const std::string& currentDirectory) {
  InstallMusicPlayer(game.music, game.pc);
  game.tuneCount = kTuneCount;
  for (int i = 0; i < kTuneCount; ++i) game.tunes[static_cast<std::size_t>(i)] = kTunes[static_cast<std::size_t>(i)];
  game.settings.backgroundColour = 12;
  game.settings.foregroundColour = 15;
  game.programDirectory = currentDirectory;
  RunPresentation(game, "brenmal.x");
  RunPresentation(game, "wormgif.x");
  EnterGraphics(game);
  BuildStartUpImages(game);
  game.settings.keyBindings = KeyBindings{};
  game.settings.speed = 970;
  LoadLevelTable(game);
  game.settings.musicOn = true;
  game.programRunning = true;
}

// One pass: main menu, the lives of a game, best scores, main menu again.
void RunOuterPass(Game& game) {
  CloseGraph(game.pc.screen);
  EnterGraphics(game);
  game.counters = GameCounters{};
  StopMusic(game.music);
  RunMainMenu(game);
  // Counters were just reset to 5 lives, so lives still non-zero after the menu means a game is
  // played; gameOver is told only then.
  const bool played = game.counters.lives != 0;
  while (game.counters.lives != 0) RunLife(game);
  StopMusic(game.music);
  // Copied before the best-score screen so gameOver gets the counters as the last life left them.
  const GameCounters result = game.counters;
  const bool enteredTable = RunBestScoreScreen(game);
  if (played && game.gameOver) game.gameOver(result, enteredTable);
  RunMainMenu(game);
  CloseGraph(game.pc.screen);
}

}  // namespace

int RunTavolen(Game& game, const std::string& currentDirectory) {
  return RunProgram(game.pc, [&] {
    StartUp(game, currentDirectory);
    while (game.programRunning) RunOuterPass(game);
    RunPresentation(game, "brenmal.x");
  });
}

}  // namespace tavolen
