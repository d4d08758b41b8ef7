/*
 * Runs the speed settings loop and its worm demonstration. The speed moves in steps of kSpeedStep
 * between kSlowestSpeed and kFastestSpeed, and it is shown relative to the slowest. The
 * demonstration builds the images, clears the play field, draws a starting worm and steps it along
 * a fixed path. Between steps it pauses for the gap between the fastest speed and the current one,
 * so a higher speed means shorter pauses.
 */
#include "menus/speed_screen.h"

#include <cstdint>
#include <string>

#include "game/game.h"
#include "menus/screen_frame.h"
#include "sprites/item_sprites.h"
#include "sprites/worm_sprites.h"

namespace tavolen {
namespace {

constexpr std::int16_t kSpeedStep = 5;

struct DemonstrationLeg {
  Direction direction;
  std::int16_t stepX;
  std::int16_t stepY;
  int steps;
};

// Around the box: the head runs from (315, 235) to (445, 235).
constexpr DemonstrationLeg kDemonstrationLegs[] = {
    {Direction::Left, -10, 0, 15},
    {Direction::Down, 0, 10, 7},
    {Direction::Right, 10, 0, 28},
    {Direction::Up, 0, -10, 7},
};

void DrawSpeedScreen(Game& game) {
  Screen& screen = game.pc.screen;
  DrawSettingsScreenFrame(screen, "Tavolen ! - Speed Menu.");
  Rectangle(screen, 150, 230, 500, 350);
  OutTextXY(screen, 160, 340, "See the Worm moving in this box (Press F4)");
  OutTextXY(screen, 150, 100, "Current Speed : ");
  OutTextXY(screen, 300, 100, std::to_string(game.settings.speed - kSlowestSpeed));
  OutTextXY(screen, 100, 150, "F1 - Go back to the Main Menu.");
  OutTextXY(screen, 100, 200, "F2 - Set a faster speed for the Worm.");
  OutTextXY(screen, 100, 380, "F3 - Set a slower speed for the Worm.");
  OutTextXY(screen, 100, 430, "F4 - See the Worm moving for the current speed.");
}

void RunSpeedDemonstration(Game& game) {
  // The length is set before the worm is drawn and its images built.
  game.counters.wormLength = 6;
  BuildFoodImage(game, 320, 240, 5);
  BuildMineImage(game, 320, 240, 5);
  ClearPlayField(game.field);
  DrawStartWorm(game, 320, 240, 5, Direction::Up, 1);
  BuildWormImages(game, 320, 240, 5);
  InitWormBody(game, 320, 240, 5);
  Worm& worm = game.worm;
  for (const DemonstrationLeg& leg : kDemonstrationLegs) {
    worm.direction = leg.direction;
    worm.stepX = leg.stepX;
    worm.stepY = leg.stepY;
    for (int step = 0; step < leg.steps; ++step) {
      StepWorm(game, worm.stepX, worm.stepY);
      // At the fastest speed the delay is 0; at speed 950 it is Delay(pc, 50).
      Delay(game.pc, kFastestSpeed - game.settings.speed);
    }
  }
  Delay(game.pc, 1000);
}

}  // namespace

void RunSpeedScreen(Game& game) {
  Screen& screen = game.pc.screen;
  std::int16_t& speed = game.settings.speed;
  ClearViewPort(screen);
  bool staying = true;
  while (staying) {
    DrawSpeedScreen(game);
    switch (GetKeyEvent(game.pc).keyCode) {
      case kKeyF1:
        staying = false;
        ClearViewPort(screen);
        break;
      case kKeyF2:
        // The guard tests the value before the step: 995 becomes 1000, and at 1000 nothing
        // changes.
        if (speed < kFastestSpeed) speed = static_cast<std::int16_t>(speed + kSpeedStep);
        // The screen is cleared so that a shorter number, such as 95 after 100, is not drawn over
        // the longer one.
        ClearViewPort(screen);
        break;
      case kKeyF3:
        if (speed > kSlowestSpeed) speed = static_cast<std::int16_t>(speed - kSpeedStep);
        ClearViewPort(screen);
        break;
      case kKeyF4:
        RunSpeedDemonstration(game);
        ClearViewPort(screen);
        break;
      default:
        break;
    }
  }
}

}  // namespace tavolen
