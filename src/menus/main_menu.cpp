/*
 * Shows the main menu and sends function keys to the speed, keys, best-score and colour screens,
 * each of which returns here. The loop draws the menu again after every key and ends only on F1 or
 * Esc. F8 flips the music setting in place.
 */
#include "menus/main_menu.h"

#include "game/game.h"
#include "menus/colour_screen.h"
#include "menus/keys_screen.h"
#include "menus/screen_frame.h"
#include "menus/speed_screen.h"
#include "scores/best_score_screen.h"

namespace tavolen {
namespace {

// Drawn over the unchanged screen on every pass, which changes no pixel.
void DrawMainMenu(Game& game) {
  Screen& screen = game.pc.screen;
  DrawScreenFrame(screen, 200, "Tavolen ! - Main Menu.", 390);
  OutTextXY(screen, 100, 100, "F1 - Play Tavolen !");
  OutTextXY(screen, 400, 100, "F8 - Toggle music.");
  OutTextXY(screen, 420, 125, "Music is now");
  OutTextXY(screen, 525, 125, game.settings.musicOn ? "on." : "off.");
  OutTextXY(screen, 100, 150, "F2 - Set the speed of the Game.");
  OutTextXY(screen, 100, 250, "F4 - Change the keyboard assignments.");
  OutTextXY(screen, 100, 350, "F6 - See the Best Scores for Tavolen !");
  OutTextXY(screen, 100, 400, "F7 - Change the colors.             Esc - Exit the Game.");
}

}  // namespace

void RunMainMenu(Game& game) {
  Screen& screen = game.pc.screen;
  ClearViewPort(screen);
  bool staying = true;
  while (staying) {
    DrawMainMenu(game);
    // The poll does not wait, so the loop keeps redrawing until a key arrives. Keys without a case
    // are ignored.
    switch (GetKeyEvent(game.pc).keyCode) {
      case kKeyF1:
        staying = false;
        break;
      case kKeyF2:
        RunSpeedScreen(game);
        break;
      case kKeyF4:
        RunKeysScreen(game);
        break;
      case kKeyF6:
        RunBestScoreScreen(game);
        break;
      case kKeyF7:
        RunColourScreen(game);
        break;
      case kKeyF8:
        game.settings.musicOn = !game.settings.musicOn;
        // The screen is cleared so the old on/off word is not left under the new one. The next
        // pass draws the whole menu afresh.
        ClearViewPort(screen);
        break;
      case kKeyEsc:
        staying = false;
        game.counters.lives = 0;
        game.programRunning = false;
        break;
      default:
        break;
    }
  }
}

}  // namespace tavolen
