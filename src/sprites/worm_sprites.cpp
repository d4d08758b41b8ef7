/*
 * Draws a worm standing upright, its head at (x, y) and each following part 2r further down, and
 * captures the worm images from it. Heads come from fixed line tables for each direction and
 * frame. Each body segment takes a new random colour when drawn, so BuildWormImages redraws the
 * whole worm once for each body image and captures only its second segment.
 */
#include "sprites/worm_sprites.h"

#include <array>
#include <span>

#include "game/game.h"
#include "sprites/item_sprites.h"

namespace tavolen {
namespace {

// A head line from (column, row) to (column, row), offsets from the
// image's top-left corner.
struct HeadLine {
  int column1, row1, column2, row2;
};

// Frame 1 shows two jaws opening towards the heading, frame 2 a solid
// rounded head. The sets are not mirror images of one another.
constexpr HeadLine kUp1[] = {{1, 1, 1, 3}, {2, 3, 2, 6}, {3, 5, 3, 8}, {4, 8, 4, 9}, {5, 8, 5, 9},
                             {6, 8, 6, 9}, {7, 5, 7, 8}, {8, 3, 8, 6}, {9, 1, 9, 3}};
constexpr HeadLine kUp2[] = {{2, 6, 2, 6}, {3, 5, 3, 8}, {4, 1, 4, 9}, {5, 1, 5, 9},
                             {6, 1, 6, 9}, {7, 5, 7, 8}, {8, 6, 8, 6}};
constexpr HeadLine kLeft1[] = {{1, 1, 2, 1}, {3, 2, 5, 2}, {4, 3, 7, 3}, {7, 4, 9, 4}, {7, 5, 9, 5},
                               {7, 6, 9, 6}, {4, 7, 7, 7}, {3, 8, 5, 8}, {1, 9, 2, 9}};
constexpr HeadLine kLeft2[] = {{4, 2, 6, 2}, {3, 3, 8, 3}, {1, 4, 9, 4}, {1, 5, 9, 5},
                               {1, 6, 9, 6}, {3, 7, 8, 7}, {4, 8, 6, 8}};
constexpr HeadLine kDown1[] = {{1, 8, 1, 9}, {2, 5, 2, 7}, {3, 3, 3, 6}, {4, 1, 4, 3}, {5, 1, 5, 3},
                               {6, 1, 6, 3}, {7, 3, 7, 6}, {8, 5, 8, 7}, {9, 8, 9, 9}};
constexpr HeadLine kDown2[] = {{2, 4, 2, 6}, {3, 2, 3, 7}, {4, 1, 4, 9}, {5, 1, 5, 9},
                               {6, 1, 6, 9}, {7, 2, 7, 7}, {8, 4, 8, 6}};
constexpr HeadLine kRight1[] = {{8, 1, 9, 1}, {5, 2, 7, 2}, {3, 3, 6, 3}, {1, 4, 3, 4}, {1, 5, 3, 5},
                                {1, 6, 3, 6}, {3, 7, 6, 7}, {5, 8, 7, 8}, {8, 9, 9, 9}};
constexpr HeadLine kRight2[] = {{4, 2, 6, 2}, {2, 3, 7, 3}, {1, 4, 9, 4}, {1, 5, 9, 5},
                                {1, 6, 9, 6}, {2, 7, 7, 7}, {4, 8, 6, 8}};

// kHeadLines[direction - 1][frame - 1].
constexpr std::array<std::array<std::span<const HeadLine>, 2>, 4> kHeadLines = {{
    {kUp1, kUp2},
    {kLeft1, kLeft2},
    {kDown1, kDown2},
    {kRight1, kRight2},
}};

// Direction must be 1 to 4 and frame 1 or 2 to index kHeadLines. Offsets 1 to 9 from x - 5 keep
// the head within x - 4 .. x + 4, whatever r is.
void DrawHead(Screen& screen, int x, int y, Direction direction, int frame) {
  const int left = x - 5;
  const int top = y - 5;
  for (const HeadLine& line :
       kHeadLines[static_cast<std::size_t>(direction) - 1][static_cast<std::size_t>(frame - 1)]) {
    Line(screen, left + line.column1, top + line.row1, left + line.column2, top + line.row2);
  }
}

void DrawBodySegment(Game& game, int x, int y, int r) {
  Screen& screen = game.pc.screen;
  SetColor(screen, RandomDrawingColour(game));
  FillEllipse(screen, x, y, r, r);
  // Four circles, radius r down to r - 3, drawn after the fill in the same colour.
  for (int radius = r; radius >= r - 3; --radius) Circle(screen, x, y, radius);
}

}  // namespace

void DrawStartWorm(Game& game, int x, int y, int r, Direction direction, int frame) {
  Screen& screen = game.pc.screen;
  DrawHead(screen, x, y, direction, frame);
  // k = 2..5 puts the segments at y + 2r, 4r, 6r and 8r, leaving y + 10r for the tail.
  for (int k = 2; k <= 5; ++k) DrawBodySegment(game, x, y + 2 * r * (k - 1), r);
  SetColor(screen, game.settings.foregroundColour);
  Circle(screen, x, y + 10 * r, r - 2);
  Circle(screen, x, y + 10 * r, r);
}

void BuildWormImages(Game& game, int x, int y, int r) {
  Screen& screen = game.pc.screen;
  SpriteSet& sprites = game.sprites;
  for (int d = 1; d <= 4; ++d) {
    for (int frame = 1; frame <= 2; ++frame) {
      // Clearing first keeps the previous head out of the captured rectangle.
      ClearViewPort(screen);
      DrawStartWorm(game, x, y, r, static_cast<Direction>(d), frame);
      sprites.head[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(frame - 1)] =
          GetImage(screen, x - r, y - r, x + r, y + r);
    }
  }
  for (Sprite& body : sprites.body) {
    DrawStartWorm(game, x, y, r, Direction::Up, 1);
    // y + 3r to y + 5r is the segment centred at y + 4r, the second one (k = 3), freshly filled in
    // its new colour.
    body = GetImage(screen, x - r, y + 3 * r, x + r, y + 5 * r);
  }
  // The tail, which the random colours do not touch, is taken from the last start worm drawn.
  sprites.tail = GetImage(screen, x - r, y + 9 * r, x + r, y + 11 * r);
}

}  // namespace tavolen
