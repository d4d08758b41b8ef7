/*
 * Builds the food, wall-block, mine and shot-bonus images around the centre (320, 240), sets the
 * settings' colours, draws a start worm six entries long and then builds the worm images.
 */
#include "game/start_up_images.h"

#include "game/game.h"
#include "sprites/item_sprites.h"
#include "sprites/worm_sprites.h"

namespace tavolen {

void BuildStartUpImages(Game& game) {
  Screen& screen = game.pc.screen;
  BuildFoodImage(game, 320, 240, 5);
  BuildWallBlockImage(game, 320, 240, 5);
  BuildMineImage(game, 320, 240, 5);
  BuildShotBonusImage(game, 320, 240, 5);
  SetBkColor(screen, game.settings.backgroundColour);
  SetColor(screen, game.settings.foregroundColour);
  game.counters.wormLength = 6;
  DrawStartWorm(game, 320, 240, 5, Direction::Up, 1);
  BuildWormImages(game, 320, 240, 5);
}

}  // namespace tavolen
