// The food, wall-block, mine and shot-bonus images. Each builder draws its
// figure around (x, y) with half-size r, captures the rectangle
// (x - r, y - r)-(x + r, y + r) and erases it again, leaving it at colour 0.
//
// Every builder first blanks its rectangle, so the image holds only its own
// figure: the wall block rebuilt at a level exit would otherwise also take
// in the worm segment standing in that rectangle at that moment.
#pragma once

namespace tavolen {

struct Game;

void BuildFoodImage(Game& game, int x, int y, int r);
// Leaves the drawing colour set to the foreground colour.
void BuildWallBlockImage(Game& game, int x, int y, int r);
void BuildMineImage(Game& game, int x, int y, int r);
void BuildShotBonusImage(Game& game, int x, int y, int r);

// A colour for a line or a body segment: Random(15), drawn again while it
// equals the background colour.
int RandomDrawingColour(Game& game);

}  // namespace tavolen
