// Lines, rectangles, text, circles, arcs and filled ellipses, pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <queue>
#include <string>

#include "platform/font8x8.h"
#include "platform/screen.h"
#include "screen_pixels.h"

namespace tavolen {
namespace {

// Shapes are drawn around this point and read back as offsets from it, which the symmetry checks
// rely on.
constexpr int kCentreX = 320;
constexpr int kCentreY = 240;

// The points of a set that touch p, diagonals included.
int NeighboursWithin(const PointSet& points, Point p) {
  int count = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if ((dx != 0 || dy != 0) && points.contains({p.first + dx, p.second + dy})) ++count;
    }
  }
  return count;
}

// Breadth-first search from an arbitrary point over the eight neighbours; true when every point is
// reached, and for an empty set.
bool EightConnected(const PointSet& points) {
  if (points.empty()) return true;
  PointSet reached{*points.begin()};
  std::queue<Point> open;
  open.push(*points.begin());
  while (!open.empty()) {
    const auto [x, y] = open.front();
    open.pop();
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const Point next{x + dx, y + dy};
        // The second member of insert's result is false for a point already reached, so each point
        // is queued once; the offset 0,0 is the point itself and is skipped this way.
        if (points.contains(next) && reached.insert(next).second) open.push(next);
      }
    }
  }
  return reached.size() == points.size();
}

// A closed outline without gaps: one 8-connected piece in which every
// point has at least two neighbours.
void ExpectClosedOutline(const PointSet& points, const std::string& what) {
  EXPECT_TRUE(EightConnected(points)) << what;
  for (const Point& p : points) {
    EXPECT_GE(NeighboursWithin(points, p), 2) << what << " at " << p.first << "," << p.second;
  }
}

// The points are offsets from a centre. The set must hold each point's mirror across both axes
// and, with diagonal, across the line y = x.
void ExpectMirrored(const PointSet& points, bool diagonal, const std::string& what) {
  for (const auto& [x, y] : points) {
    EXPECT_TRUE(points.contains({-x, y})) << what << " at " << x << "," << y;
    EXPECT_TRUE(points.contains({x, -y})) << what << " at " << x << "," << y;
    if (diagonal) {
      EXPECT_TRUE(points.contains({y, x})) << what << " at " << x << "," << y;
    }
  }
}

// Keeps the points for which keep(x, y) holds; used to cut arcs out of a circle and to split an
// ellipse by colour.
PointSet Where(const PointSet& points, auto keep) {
  PointSet kept;
  std::ranges::copy_if(points, std::inserter(kept, kept.end()), [&](Point p) { return keep(p.first, p.second); });
  return kept;
}

// Draws 100 pixels in from the corner so offsets down to -7 stay on the screen, then reads the
// line back relative to that point.
PointSet LineFrom100(int x1, int y1, int x2, int y2) {
  Screen screen = GraphicsScreen();
  Line(screen, 100 + x1, 100 + y1, 100 + x2, 100 + y2);
  return LitPixels(screen, 100, 100);
}

struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  PointSet pixels;
};

TEST(Line, ExactPixelsWithBothEndPoints) {
  // For the shallow case the true y is x / 3: x = 2 (0.67) and x = 5 (1.67) round up to 1 and 2,
  // while x = 4 (1.33) rounds down to 1.
  const LineCase cases[] = {
      {"horizontal", 0, 0, 4, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"vertical", 0, 0, 0, 3, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"rising diagonal", 0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
      {"single point", 2, 2, 2, 2, {{2, 2}}},
      {"shallow", 0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}},
      {"steep", 0, 0, 2, 6, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}}},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(LineFrom100(c.x1, c.y1, c.x2, c.y2), c.pixels) << c.name;
    // The same line drawn the other way must give the same pixels.
    EXPECT_EQ(LineFrom100(c.x2, c.y2, c.x1, c.y1), c.pixels) << c.name << " reversed";
  }
}

// Every line from the centre of a 15 x 15 grid to each of its points: one
// pixel per step along the longer axis, within half a pixel of the true
// line, both ends included, and the same pixels when drawn the other way
// round (a line erased by drawing it back in colour 0 must leave nothing).
TEST(Line, OnePixelPerStepAndTheSameBothWays) {
  for (int dy = -7; dy <= 7; ++dy) {
    for (int dx = -7; dx <= 7; ++dx) {
      const std::string what = "to " + std::to_string(dx) + "," + std::to_string(dy);
      const PointSet forward = LineFrom100(0, 0, dx, dy);
      EXPECT_EQ(LineFrom100(dx, dy, 0, 0), forward) << what;
      // One pixel per step along the longer axis plus the start, so the line to (7, -3) has
      // exactly 8 pixels.
      EXPECT_EQ(forward.size(), static_cast<std::size_t>(std::max(std::abs(dx), std::abs(dy)) + 1)) << what;
      EXPECT_TRUE(forward.contains({0, 0}) && forward.contains({dx, dy})) << what;
      const bool steep = std::abs(dy) > std::abs(dx);
      for (const auto& [x, y] : forward) {
        // The ideal minor coordinate at this pixel. In the shallow branch dx == 0 only when dy ==
        // 0 too, the single point, so nothing divides by zero.
        const double ideal = steep ? double(y) * dx / dy : dx == 0 ? 0.0 : double(x) * dy / dx;
        // Exactly 0.5 is allowed, so on the line to (2, 1) the midpoint y = 0.5 at x = 1 may go
        // either way, as long as both directions choose alike.
        EXPECT_LE(std::abs((steep ? x : y) - ideal), 0.5) << what << " at " << x << "," << y;
      }
    }
  }
}

TEST(Line, UsesTheDrawingColour) {
  Screen screen = GraphicsScreen();
  SetColor(screen, 9);
  Line(screen, 10, 10, 20, 15);
  // The screen starts all colour 0, so the lit pixels are exactly the line.
  for (const auto& [x, y] : LitPixels(screen)) EXPECT_EQ(screen.At(x, y), 9);
}

TEST(Rectangle, OutlineOnlyWhicheverCornersAreGiven) {
  PointSet outline;
  // A 6 x 4 outline of 16 pixels, whichever two opposite corners are given.
  for (int x = 0; x <= 5; ++x) outline.insert({{x, 0}, {x, 3}});
  for (int y = 0; y <= 3; ++y) outline.insert({{0, y}, {5, y}});
  const int corners[][4] = {{0, 0, 5, 3}, {5, 3, 0, 0}, {0, 3, 5, 0}, {5, 0, 0, 3}};
  for (const auto& [x1, y1, x2, y2] : corners) {
    Screen screen = GraphicsScreen();
    Rectangle(screen, 100 + x1, 100 + y1, 100 + x2, 100 + y2);
    EXPECT_EQ(LitPixels(screen, 100, 100), outline) << x1 << "," << y1 << " " << x2 << "," << y2;
  }
}

TEST(Rectangle, DegenerateIsALineOrAPoint) {
  Screen screen = GraphicsScreen();
  Rectangle(screen, 100, 100, 100, 100);
  EXPECT_EQ(LitPixels(screen, 100, 100), (PointSet{{0, 0}}));
  // Drawn on the same screen: the earlier point lies on this line, so the set is just the line.
  Rectangle(screen, 100, 100, 103, 100);
  EXPECT_EQ(LitPixels(screen, 100, 100), (PointSet{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

// Each character's glyph at its 8-pixel cell from the top-left corner, in the
// drawing colour; the glyph's empty pixels keep what was there.
TEST(OutTextXY, GlyphsAnchoredTopLeftEightPixelsApart) {
  const std::string text = "Ag#\xDB";
  constexpr int left = 17;
  constexpr int top = 23;
  Screen screen = GraphicsScreen();
  // A background of 2 shows whether the glyph's empty pixels are left alone.
  screen.pixels.fill(2);
  SetColor(screen, 4);
  OutTextXY(screen, left, top, text);
  int wrong = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      int expected = 2;
      const int column = x - left;
      const int row = y - top;
      if (column >= 0 && column < 8 * int(text.size()) && row >= 0 && row < 8) {
        // Indexed as unsigned char, so a byte above 127 such as \xDB selects from the upper half
        // of the table instead of giving a negative index.
        const auto& glyph = kFont8x8[static_cast<unsigned char>(text[static_cast<std::size_t>(column / 8)])];
        // The high bit is the leftmost pixel of a glyph row: column 10 is character 1 at bit 0x80
        // >> 2 = 0x20.
        if (glyph[static_cast<std::size_t>(row)] & (0x80 >> (column % 8))) expected = 4;
      }
      // Counts every wrong pixel but reports only the first five.
      if (screen.At(x, y) != expected && ++wrong <= 5) ADD_FAILURE() << "pixel " << x << "," << y;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(OutTextXY, CutOffAtTheScreenEdges) {
  Screen screen = GraphicsScreen();
  OutTextXY(screen, 636, 476, "\xDB\xDB");
  // Only the 4 x 4 corner from (636, 476) to the last column and row is lit; the second character
  // lies wholly off the screen.
  EXPECT_EQ(LitPixels(screen, 636, 476),
            (PointSet{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1},
                      {0, 2}, {1, 2}, {2, 2}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}));
}

PointSet CircleAtCentre(int radius) {
  Screen screen = GraphicsScreen();
  Circle(screen, kCentreX, kCentreY, radius);
  return LitPixels(screen, kCentreX, kCentreY);
}

TEST(Circle, SymmetricalRingWithoutGaps) {
  for (int radius = 1; radius <= 40; ++radius) {
    const std::string what = "radius " + std::to_string(radius);
    const PointSet ring = CircleAtCentre(radius);
    ExpectMirrored(ring, true, what);
    ExpectClosedOutline(ring, what);
    // The points at 3 o'clock and 12 o'clock must be on the ring.
    EXPECT_TRUE(ring.contains({radius, 0}) && ring.contains({0, -radius})) << what;
    // Every pixel lies within one pixel of the true radius; for example, (3, 4) lies exactly on
    // radius 5.
    for (const auto& [x, y] : ring) EXPECT_LT(std::abs(std::hypot(x, y) - radius), 1.0) << what;
  }
}

// Radius 0 lights only the centre.
TEST(Circle, RadiusZeroIsTheCentre) { EXPECT_EQ(CircleAtCentre(0), (PointSet{{0, 0}})); }

struct ArcCase {
  int start, end;
  // The captureless lambdas in the table convert to this function pointer.
  bool (*keeps)(int x, int y);
};

// Arcs are the circle's own pixels between the two angles, counted
// counter-clockwise from 3 o'clock with y growing downwards.
TEST(Arc, PartsOfTheCircle) {
  // 0 to 180 counter-clockwise from 3 o'clock, with y pointing down, is the upper half, y <= 0;
  // pixels on y = 0 belong to both halves.
  const ArcCase cases[] = {
      {0, 180, [](int, int y) { return y <= 0; }},
      {180, 360, [](int, int y) { return y >= 0; }},
      {90, 180, [](int x, int y) { return x <= 0 && y <= 0; }},
      {270, 360, [](int x, int y) { return x >= 0 && y >= 0; }},
      {0, 360, [](int, int) { return true; }},
  };
  for (const int radius : {5, 10, 23}) {
    for (const ArcCase& c : cases) {
      Screen screen = GraphicsScreen();
      Arc(screen, kCentreX, kCentreY, c.start, c.end, radius);
      // The arc must be exactly the circle's pixels kept by the filter, no more and no fewer.
      EXPECT_EQ(LitPixels(screen, kCentreX, kCentreY), Where(CircleAtCentre(radius), c.keeps))
          << c.start << ".." << c.end << " radius " << radius;
    }
  }
}

struct EllipseCase {
  int xRadius, yRadius;
};

// Drawn in colour 4: an outline without gaps in colour 4 around an inside of
// colour 15, each row one run with outline pixels at both ends.
TEST(FillEllipse, OutlineInDrawingColourInsideFifteen) {
  // Circles, wide and tall ellipses, and the smallest, 1 x 1.
  const EllipseCase cases[] = {{1, 1}, {3, 3}, {5, 3}, {3, 5}, {10, 10}, {20, 7}, {4, 19}};
  for (const auto& [rx, ry] : cases) {
    const std::string what = std::to_string(rx) + " x " + std::to_string(ry);
    Screen screen = GraphicsScreen();
    SetColor(screen, 4);
    FillEllipse(screen, kCentreX, kCentreY, rx, ry);
    const PointSet lit = LitPixels(screen, kCentreX, kCentreY);
    const auto colour = [&](int x, int y) { return screen.At(kCentreX + x, kCentreY + y); };
    const PointSet outline = Where(lit, [&](int x, int y) { return colour(x, y) == 4; });
    const PointSet inside = Where(lit, [&](int x, int y) { return colour(x, y) == 15; });
    // Every lit pixel is colour 4 or colour 15.
    EXPECT_EQ(outline.size() + inside.size(), lit.size()) << what;
    ExpectMirrored(lit, false, what);
    ExpectMirrored(outline, false, what);
    ExpectClosedOutline(outline, what);
    EXPECT_TRUE(outline.contains({rx, 0}) && outline.contains({0, ry})) << what;
    // The centre is expected to be inside rather than outline only from radius 3 each way.
    if (rx >= 3 && ry >= 3) {
      EXPECT_TRUE(inside.contains({0, 0})) << what;
    }
    // Rows one beyond the y radius each way must be empty.
    for (int y = -ry - 1; y <= ry + 1; ++y) {
      const PointSet row = Where(lit, [&](int, int py) { return py == y; });
      if (std::abs(y) > ry) {
        EXPECT_TRUE(row.empty()) << what << " row " << y;
        continue;
      }
      ASSERT_FALSE(row.empty()) << what << " row " << y;
      const int left = row.begin()->first;
      const int right = row.rbegin()->first;
      // Each row is a run without holes: for 5 x 3, row 0 spans -5 to 5, 11 pixels.
      EXPECT_EQ(row.size(), static_cast<std::size_t>(right - left + 1)) << what << " row " << y;
      EXPECT_EQ(colour(left, y), 4) << what << " row " << y;
      EXPECT_EQ(colour(right, y), 4) << what << " row " << y;
    }
  }
}

TEST(FillEllipse, CoversWhatWasThere) {
  Screen screen = GraphicsScreen();
  screen.pixels.fill(6);
  SetColor(screen, 4);
  FillEllipse(screen, 100, 100, 6, 4);
  // The centre is filled with 15, (106, 100) at the x radius of 6 is in the outline colour, and
  // one pixel further keeps the 6 that was there.
  EXPECT_EQ(screen.At(100, 100), 15);
  EXPECT_EQ(screen.At(106, 100), 4);
  EXPECT_EQ(screen.At(107, 100), 6);
}

}  // namespace
}  // namespace tavolen
