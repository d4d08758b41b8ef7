/*
 * Builds the item images by drawing each figure on the screen, taking it with GetImage and erasing
 * it again, and picks random colours that differ from the background.
 */
#include "sprites/item_sprites.h"

#include "game/game.h"

namespace tavolen {
namespace {

void BlankRectangle(Screen& screen, int x, int y, int r) {
  // Sets each of the (2r + 1) squared pixels the image will take, 121 when r is 5, to colour 0.
  for (int row = y - r; row <= y + r; ++row) {
    for (int column = x - r; column <= x + r; ++column) PutPixel(screen, column, row, 0);
  }
}

// Captures the rectangle around (x, y) and erases it again with the xor
// put, which leaves every pixel there at colour 0.
Sprite CaptureAndErase(Screen& screen, int x, int y, int r) {
  Sprite image = GetImage(screen, x - r, y - r, x + r, y + r);
  PutImage(screen, x - r, y - r, image, PutMode::Xor);
  return image;
}

}  // namespace

int RandomDrawingColour(Game& game) {
  // Starting from the background colour makes the loop draw at least once.
  int colour = game.settings.backgroundColour;
  while (colour == game.settings.backgroundColour) colour = Random(game.pc, 15);
  return colour;
}

void BuildFoodImage(Game& game, int x, int y, int r) {
  Screen& screen = game.pc.screen;
  BlankRectangle(screen, x, y, r);
  Arc(screen, x, y, 0, 180, r - 1);
  Line(screen, x - r + 1, y, x - r + 3, y);
  Line(screen, x + r - 3, y, x + r - 1, y);
  Line(screen, x - r + 2, y, x - r + 2, y + r - 1);
  Line(screen, x + r - 2, y, x + r - 2, y + r - 1);
  Line(screen, x - r + 2, y + r - 1, x + r - 2, y + r - 1);
  game.sprites.food = CaptureAndErase(screen, x, y, r);
}

void BuildWallBlockImage(Game& game, int x, int y, int r) {
  Screen& screen = game.pc.screen;
  BlankRectangle(screen, x, y, r);
  // Vertical lines in the current colour fill the inner square, then five diagonals, at i = 1, 3,
  // 5, 7 and 9, each take a fresh colour.
  for (int column = x - r + 1; column <= x + r - 1; ++column) Line(screen, column, y - r + 1, column, y + r - 1);
  for (int i = 1; i <= 9; i += 2) {
    SetColor(screen, RandomDrawingColour(game));
    Line(screen, x - r + i, y - r + 1, x + r - i, y + r - 1);
  }
  game.sprites.wallBlock = CaptureAndErase(screen, x, y, r);
  SetColor(screen, game.settings.foregroundColour);
}

void BuildMineImage(Game& game, int x, int y, int r) {
  Screen& screen = game.pc.screen;
  BlankRectangle(screen, x, y, r);
  Circle(screen, x, y - r + 3, 2);
  Line(screen, x - r + 2, y - r + 3, x + r - 2, y + r - 3);
  Line(screen, x - r + 2, y + r - 3, x + r - 2, y - r + 3);
  game.sprites.mine = CaptureAndErase(screen, x, y, r);
}

void BuildShotBonusImage(Game& game, int x, int y, int r) {
  Screen& screen = game.pc.screen;
  BlankRectangle(screen, x, y, r);
  // Three nested circles of radius r - 2 down to r - 4 leave the outermost ring of the rectangle
  // blank.
  Circle(screen, x, y, r - 2);
  Circle(screen, x, y, r - 3);
  Circle(screen, x, y, r - 4);
  game.sprites.shotBonus = CaptureAndErase(screen, x, y, r);
}

}  // namespace tavolen
