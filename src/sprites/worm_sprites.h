// The worm's images: a head for every direction and animation frame, sixteen
// body segments in random colours and the tail, captured from the start
// worm that DrawStartWorm draws.
#pragma once

#include "game/worm.h"

namespace tavolen {

struct Game;

// The start worm: head of the given direction and frame (1 or 2) centred
// at (x, y), four body segments below it in fresh random colours, the tail.
// Leaves the drawing colour set to the foreground colour.
void DrawStartWorm(Game& game, int x, int y, int r, Direction direction, int frame);
// Builds all 25 worm images anew (body image 15 included, though the game
// only ever shows 0..14). Clears the screen eight times; leaves the start
// worm drawn.
void BuildWormImages(Game& game, int x, int y, int r);

}  // namespace tavolen
