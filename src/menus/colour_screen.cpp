/*
 * Runs the colour settings loop: each pass redraws the menu, waits for a key, and on F2 or F3
 * advances the stored colour in the settings and applies it to the screen straight away. The
 * settings hold the chosen colours. On leaving, the worm images are rebuilt from them and then the
 * screen is cleared.
 */
#include "menus/colour_screen.h"

#include <cstdint>

#include "game/game.h"
#include "menus/keystroke.h"
#include "menus/screen_frame.h"
#include "sprites/worm_sprites.h"

namespace tavolen {
namespace {

void DrawColourScreen(Screen& screen) {
  ClearViewPort(screen);
  DrawSettingsScreenFrame(screen, "Tavolen ! - Color Menu.");
  OutTextXY(screen, 100, 150, "F1 - Go back to the main menu.");
  OutTextXY(screen, 100, 200, "F2 - Change the background color.");
  OutTextXY(screen, 100, 250, "F3 - Change the foreground color.");
}

// The next colour after this one, 15 and above giving 0.
std::int16_t NextColour(const Screen& screen, std::int16_t colour) {
  const int next = colour + 1;
  // The sum is taken in int, so the int16 colour cannot overflow before the test. If GetMaxColor
  // gives 15, colour 13 gives 14 and 14 gives 0.
  return static_cast<std::int16_t>(next >= GetMaxColor(screen) ? 0 : next);
}

}  // namespace

void RunColourScreen(Game& game) {
  Screen& screen = game.pc.screen;
  GameSettings& settings = game.settings;
  bool staying = true;
  while (staying) {
    DrawColourScreen(screen);
    switch (WaitForKeystroke(game.pc)) {
      case kKeyF1:
        staying = false;
        ClearViewPort(screen);
        break;
      case kKeyF2:
        settings.backgroundColour = NextColour(screen, settings.backgroundColour);
        SetBkColor(screen, settings.backgroundColour);
        break;
      case kKeyF3:
        settings.foregroundColour = NextColour(screen, settings.foregroundColour);
        SetColor(screen, settings.foregroundColour);
        break;
      default:
        break;
    }
  }
  // This runs once after the loop rather than on each key, so the worm images take the final
  // colours only.
  BuildWormImages(game, 320, 240, 5);
  ClearViewPort(screen);
}

}  // namespace tavolen
