// Image capture and put, the palette, and entering graphics mode again.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/screen.h"
#include "screen_pixels.h"

namespace tavolen {
namespace {

// A screen whose every pixel has a colour of its own pattern, and an 11 x 11
// sprite of distinct colours captured from another.
class SpriteTest : public testing::Test {
 protected:
  SpriteTest() {
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) PutPixel(screen, x, y, (x + 3 * y) % 16);
    }
    Screen source = GraphicsScreen();
    for (int y = 0; y < 11; ++y) {
      for (int x = 0; x < 11; ++x) PutPixel(source, 50 + x, 60 + y, (x * y + 1) % 16);
    }
    sprite = GetImage(source, 50, 60, 60, 70);
  }

  int SpriteAt(int x, int y) const { return sprite.pixels[static_cast<std::size_t>(y * sprite.width + x)]; }

  // What a screen shows after putting the sprite at (left, top) over it, as
  // far as the sprite is drawn at all.
  Screen Expected(const Screen& under, int left, int top, PutMode mode) const {
    Screen expected = under;
    for (int y = 0; y < 11; ++y) {
      for (int x = 0; x < 11; ++x) {
        const int px = left + x;
        const int py = top + y;
        if (px >= kScreenWidth || py >= kScreenHeight) continue;
        PutPixel(expected, px, py, mode == PutMode::Xor ? under.At(px, py) ^ SpriteAt(x, y) : SpriteAt(x, y));
      }
    }
    return expected;
  }

  Screen screen = GraphicsScreen();
  Sprite sprite;
};

TEST_F(SpriteTest, CaptureHoldsTheRectangleRowByRow) {
  ASSERT_EQ(sprite.width, 11);
  ASSERT_EQ(sprite.height, 11);
  ASSERT_EQ(sprite.pixels.size(), 121u);
  EXPECT_EQ(SpriteAt(0, 0), 1);
  EXPECT_EQ(SpriteAt(10, 0), 1);
  EXPECT_EQ(SpriteAt(2, 3), 7);
  EXPECT_EQ(SpriteAt(10, 10), 5);
}

TEST_F(SpriteTest, CaptureWithCornersEitherWayRound) {
  const Sprite reversed = GetImage(screen, 30, 25, 20, 20);
  EXPECT_EQ(reversed.width, 11);
  EXPECT_EQ(reversed.height, 6);
  EXPECT_EQ(reversed.pixels, GetImage(screen, 20, 20, 30, 25).pixels);
}

TEST_F(SpriteTest, CopyAndXor) {
  const Screen pattern = screen;
  PutImage(screen, 100, 200, sprite, PutMode::Copy);
  const Screen copied = Expected(pattern, 100, 200, PutMode::Copy);
  EXPECT_EQ(screen.pixels, copied.pixels);
  PutImage(screen, 104, 203, sprite, PutMode::Xor);
  EXPECT_EQ(screen.pixels, Expected(copied, 104, 203, PutMode::Xor).pixels);
}

TEST_F(SpriteTest, XorOverItsOwnPixelsLeavesColourZero) {
  PutImage(screen, 300, 300, sprite, PutMode::Copy);
  PutImage(screen, 300, 300, sprite, PutMode::Xor);
  for (int y = 0; y < 11; ++y) {
    for (int x = 0; x < 11; ++x) EXPECT_EQ(screen.At(300 + x, 300 + y), 0) << x << "," << y;
  }
}

TEST_F(SpriteTest, XorTwiceRestores) {
  const Screen before = screen;
  for (const auto& [x, y] : {Point{0, 0}, Point{629, 469}, Point{200, 475}}) {
    PutImage(screen, x, y, sprite, PutMode::Xor);
    EXPECT_NE(screen.pixels, before.pixels) << x << "," << y;
    PutImage(screen, x, y, sprite, PutMode::Xor);
    EXPECT_EQ(screen.pixels, before.pixels) << x << "," << y;
  }
}

struct EdgeCase {
  const char* name;
  int x, y;
  bool drawn;
};

// Past the left, right or top edge nothing is drawn; past the bottom the
// rows that fit are drawn.
TEST_F(SpriteTest, EdgeRules) {
  const EdgeCase cases[] = {
      {"top-left corner", 0, 0, true},
      {"touching the right edge", 629, 100, true},
      {"touching the bottom edge", 100, 469, true},
      {"one past the left edge", -1, 100, false},
      {"one past the right edge", 630, 100, false},
      {"one past the top edge", 100, -1, false},
      {"past the bottom: cut off", 100, 475, true},
      {"bottom-right corner, cut off", 629, 479, true},
      {"below the screen", 100, 480, false},
      {"far below the screen", 100, 1'000'000, false},
      {"far right", 1'000'000, 100, false},
      {"right at the largest position", INT_MAX - 5, 100, false},
      {"left at the smallest position", INT_MIN, 100, false},
      {"above at the smallest position", 100, INT_MIN, false},
  };
  const Screen before = screen;
  for (const EdgeCase& c : cases) {
    for (const PutMode mode : {PutMode::Copy, PutMode::Xor}) {
      screen = before;
      PutImage(screen, c.x, c.y, sprite, mode);
      EXPECT_EQ(screen.pixels, c.drawn ? Expected(before, c.x, c.y, mode).pixels : before.pixels)
          << c.name << (mode == PutMode::Xor ? " in xor mode" : "");
    }
  }
}

TEST_F(SpriteTest, CaptureOffTheScreenReadsColourZero) {
  const Sprite corner = GetImage(screen, -2, -1, 1, 0);
  EXPECT_EQ(corner.pixels, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 1}));
  const Sprite away = GetImage(screen, 100'000, -100'000, 100'003, -99'998);
  EXPECT_EQ(away.pixels, std::vector<std::uint8_t>(12, 0));
}

TEST(ImageSize, FourBytesOfSizeAndOneBytePerPixel) {
  struct Case {
    int x1, y1, x2, y2;
    std::size_t bytes;
  };
  const Case cases[] = {
      {0, 0, 10, 10, 4 + 121}, {10, 10, 0, 0, 4 + 121}, {5, 5, 5, 5, 4 + 1}, {0, 0, 639, 479, 4 + 640 * 480},
      {7, 3, 2, 9, 4 + 6 * 7},
  };
  for (const Case& c : cases) EXPECT_EQ(ImageSize(c.x1, c.y1, c.x2, c.y2), c.bytes) << c.x1 << "," << c.y1;
}

TEST(Palette, StandardColours) {
  struct Case {
    int index;
    Rgb rgb;
  };
  const Case cases[] = {{0, {0x00, 0x00, 0x00}},  {1, {0x00, 0x00, 0xAA}},  {6, {0xAA, 0x55, 0x00}},
                        {7, {0xAA, 0xAA, 0xAA}},  {8, {0x55, 0x55, 0x55}},  {12, {0xFF, 0x55, 0x55}},
                        {14, {0xFF, 0xFF, 0x55}}, {15, {0xFF, 0xFF, 0xFF}}};
  for (const Case& c : cases) EXPECT_EQ(StandardColour(c.index), c.rgb) << c.index;
  EXPECT_EQ(GetMaxColor(GraphicsScreen()), 15);
}

// Colour 0 shows the background colour at once, also where it is already on
// the screen; the pixels themselves keep their index.
TEST(Palette, BackgroundColourRecoloursIndexZero) {
  Screen screen = GraphicsScreen();
  PutPixel(screen, 5, 5, 4);
  SetBkColor(screen, 3);
  EXPECT_EQ(ShownColour(screen, 0), StandardColour(3));
  EXPECT_EQ(ShownColour(screen, 4), StandardColour(4));
  EXPECT_EQ(ShownColour(screen, 3), StandardColour(3));
  EXPECT_EQ(screen.At(0, 0), 0);
  EXPECT_EQ(screen.At(5, 5), 4);
  for (const int ignored : {16, 255, -1}) {
    SetBkColor(screen, ignored);
    EXPECT_EQ(ShownColour(screen, 0), StandardColour(3)) << ignored;
  }
  SetBkColor(screen, 15);
  EXPECT_EQ(ShownColour(screen, 0), StandardColour(15));
}

TEST(Palette, BackgroundChangeIsANewPicture) {
  Screen screen = GraphicsScreen();
  const auto revision = screen.revision;
  SetBkColor(screen, 2);
  EXPECT_GT(screen.revision, revision);
}

// Leaving and entering graphics again: the defaults are back, the screen is
// clear, and sprites captured before still put the same pixels.
TEST(InitGraph, AgainResetsTheDefaultsAndKeepsSprites) {
  Screen screen = GraphicsScreen();
  EXPECT_TRUE(screen.graphicsMode);
  EXPECT_EQ(screen.drawColour, 15);
  EXPECT_EQ(screen.backgroundColour, 0);
  SetColor(screen, 5);
  FillEllipse(screen, 5, 5, 5, 5);
  const Sprite sprite = GetImage(screen, 0, 0, 10, 10);
  const Screen drawn = screen;
  SetBkColor(screen, 9);
  CloseGraph(screen);
  EXPECT_FALSE(screen.graphicsMode);
  InitGraph(screen);
  EXPECT_TRUE(screen.graphicsMode);
  EXPECT_EQ(screen.drawColour, 15);
  EXPECT_EQ(screen.backgroundColour, 0);
  EXPECT_EQ(LitPixels(screen), PointSet{});
  PutImage(screen, 0, 0, sprite, PutMode::Copy);
  EXPECT_EQ(screen.pixels, drawn.pixels);
}

TEST(ClearViewPort, EverythingColourZero) {
  Screen screen = GraphicsScreen();
  SetColor(screen, 7);
  Rectangle(screen, 0, 0, 639, 479);
  OutTextXY(screen, 300, 200, "worm");
  ClearViewPort(screen);
  EXPECT_EQ(LitPixels(screen), PointSet{});
  EXPECT_EQ(screen.drawColour, 7);
}

// Whether (x, y) lies within a pixel of the line from (x1, y1) to (x2, y2).
bool NearTheLine(int x, int y, int x1, int y1, int x2, int y2) {
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  const double squared = dx * dx + dy * dy;
  const double along = squared == 0 ? 0 : std::clamp(((x - x1) * dx + (y - y1) * dy) / squared, 0.0, 1.0);
  return std::hypot(x1 + along * dx - x, y1 + along * dy - y) <= 1.0;
}

bool Between(int value, int a, int b) { return value >= std::min(a, b) && value <= std::max(a, b); }

// Whatever the coordinates, no drawing call touches memory outside the
// screen (the sanitizer build catches it) and nothing wraps onto the screen
// from off it: every pixel lit lies where the shape itself would be, near
// the point it was drawn at, or on its line or rectangle.
TEST(WildCoordinates, NothingOutsideTheScreen) {
  const int wild[] = {-100'000, -640, -12, -1, 0, 1, 479, 480, 639, 640, 100'000};
  const Sprite sprite{3, 2, {15, 15, 15, 15, 15, 15}};
  for (const int a : wild) {
    for (const int b : wild) {
      Screen screen = GraphicsScreen();
      PutPixel(screen, a, b, 15);
      Line(screen, a, b, -b, a);
      Rectangle(screen, a, b, b, a);
      Circle(screen, a, b, 7);
      Arc(screen, a, b, 45, 300, 9);
      FillEllipse(screen, a, b, 9, 4);
      OutTextXY(screen, a, b, "\xDB\xDB\xDB");
      PutImage(screen, a, b, sprite, PutMode::Copy);
      PutImage(screen, a + 1, b + 1, sprite, PutMode::Xor);
      EXPECT_EQ(GetImage(screen, a, b, a + 4, b + 2).pixels.size(), 15u);
      for (const auto& [x, y] : LitPixels(screen)) {
        const bool nearThePoint = std::abs(x - a) <= 24 && std::abs(y - b) <= 24;
        const bool onTheRectangle = ((x == a || x == b) && Between(y, a, b)) || ((y == a || y == b) && Between(x, a, b));
        ASSERT_TRUE(nearThePoint || onTheRectangle || NearTheLine(x, y, a, b, -b, a))
            << "(" << x << ", " << y << ") lit by drawing at (" << a << ", " << b << ")";
      }
    }
  }
  Screen screen = GraphicsScreen();
  for (const int extreme : {INT_MIN, INT_MAX, INT_MAX - 2}) {
    PutPixel(screen, extreme, 5, 15);
    PutPixel(screen, 5, extreme, 15);
    PutImage(screen, extreme, 5, sprite, PutMode::Copy);
    PutImage(screen, 5, extreme, sprite, PutMode::Xor);
  }
  EXPECT_EQ(LitPixels(screen), PointSet{});
}

}  // namespace
}  // namespace tavolen
