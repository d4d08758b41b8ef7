/*
 * Draws into the Screen's colour-index array with integer routines. Writes by coordinate pass
 * PutPixel's bounds check or PutImage's own, and drawing bumps revision only when a pixel really
 * changes, while InitGraph, CloseGraph and ClearViewPort always bump it. Circle, Arc and
 * FillEllipse get outline points as offsets from the midpoint routines. Arc keeps the points
 * inside its sweep, and FillEllipse walks the outline twice, first for each row's span, then to
 * draw the outline over the fill. Index 0 shows the background colour.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "platform/font8x8.h"

namespace tavolen {
namespace {

constexpr std::array<Rgb, 16> kStandardPalette = {{
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
}};

// FillEllipse paints every inside in this colour, whatever the drawing colour is.
constexpr int kFillColour = 15;

bool OnScreen(int x, int y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }

std::size_t IndexOf(int x, int y) { return static_cast<std::size_t>(y * kScreenWidth + x); }

// Calls plot for the points of a midpoint circle, one octant mirrored eight
// ways, so the outline is symmetrical and has no gaps.
template <typename Plot>
void ForEachCirclePoint(int radius, Plot plot) {
  int dx = radius;
  int dy = 0;
  // error is the midpoint decision term. Radius 0 plots only the centre, and radius 1 plots only
  // the four axis neighbours, since dx falls to 0 after the first step.
  int error = 1 - radius;
  while (dx >= dy) {
    plot(dx, dy);
    plot(dy, dx);
    plot(-dy, dx);
    plot(-dx, dy);
    plot(-dx, -dy);
    plot(-dy, -dx);
    plot(dy, -dx);
    plot(dx, -dy);
    ++dy;
    if (error < 0) {
      error += 2 * dy + 1;
    } else {
      --dx;
      error += 2 * (dy - dx) + 1;
    }
  }
}

// The points of a midpoint ellipse outline, one quadrant mirrored four ways.
template <typename Plot>
void ForEachEllipsePoint(int rx, int ry, Plot plot) {
  const auto quad = [&](int px, int py) {
    plot(px, py);
    plot(-px, py);
    plot(px, -py);
    plot(-px, -py);
  };
  const double rx2 = double(rx) * rx;
  const double ry2 = double(ry) * ry;
  int px = 0;
  int py = ry;
  double decision = ry2 - rx2 * ry + 0.25 * rx2;
  // Region one runs from the top point while the outline is flatter than 45 degrees. px steps
  // every time, and py steps only when the decision is not negative.
  while (ry2 * px < rx2 * py) {
    quad(px, py);
    ++px;
    if (decision < 0) {
      decision += ry2 * (2 * px + 1);
    } else {
      --py;
      decision += ry2 * (2 * px + 1) - 2 * rx2 * py;
    }
  }
  // Region two restarts the decision at the midpoint (px + 0.5, py - 1) and steps py down to the x
  // axis, stepping px too only when the decision is not positive.
  decision = ry2 * (px + 0.5) * (px + 0.5) + rx2 * (py - 1.0) * (py - 1.0) - rx2 * ry2;
  while (py >= 0) {
    quad(px, py);
    --py;
    if (decision > 0) {
      decision += rx2 * (1 - 2 * py);
    } else {
      ++px;
      decision += ry2 * 2 * px + rx2 * (1 - 2 * py);
    }
  }
}

// Counter-clockwise angle of a point from 3 o'clock, in degrees 0..360;
// screen y grows downwards.
double AngleOf(int dx, int dy) {
  // Negating dy turns screen y upward, so a point straight above the centre, with dx 0 and dy
  // negative, gets 90 degrees.
  double degrees = std::atan2(-double(dy), double(dx)) * 180.0 / std::numbers::pi;
  return degrees < 0 ? degrees + 360.0 : degrees;
}

bool AngleWithin(double angle, int start, int end) {
  const double from = std::fmod(std::fmod(double(start), 360.0) + 360.0, 360.0);
  double to = std::fmod(std::fmod(double(end), 360.0) + 360.0, 360.0);
  if (end - start >= 360) return true;
  // A sweep that crosses 0 degrees, such as 300 to 60, becomes 300 to 420, and the angle + 360
  // test then catches a point at 30 degrees.
  if (to < from) to += 360.0;
  return (angle >= from && angle <= to) || (angle + 360.0 >= from && angle + 360.0 <= to);
}

}  // namespace

// Masking lets any int pick an entry, so index 17 shows as colour 1.
Rgb StandardColour(int index) { return kStandardPalette[static_cast<std::size_t>(index & kMaxColour)]; }

Rgb ShownColour(const Screen& screen, int index) {
  return StandardColour(index == 0 ? screen.backgroundColour : index);
}

void InitGraph(Screen& screen) {
  screen.graphicsMode = true;
  screen.pixels.fill(0);
  screen.backgroundColour = 0;
  screen.drawColour = kMaxColour;
  ++screen.revision;
}

void CloseGraph(Screen& screen) {
  screen.graphicsMode = false;
  ++screen.revision;
}

void ClearViewPort(Screen& screen) {
  screen.pixels.fill(0);
  ++screen.revision;
}

void SetBkColor(Screen& screen, int colour) {
  if (colour < 0 || colour > kMaxColour || colour == screen.backgroundColour) return;
  screen.backgroundColour = colour;
  ++screen.revision;
}

void SetColor(Screen& screen, int colour) {
  if (colour < 0 || colour > kMaxColour) return;
  screen.drawColour = colour;
}

int GetMaxColor(const Screen&) { return kMaxColour; }

void PutPixel(Screen& screen, int x, int y, int colour) {
  if (!OnScreen(x, y)) return;
  std::uint8_t& pixel = screen.pixels[IndexOf(x, y)];
  // Masking before the comparison means that redrawing a pixel in its current colour changes
  // neither the pixel nor revision.
  const auto value = static_cast<std::uint8_t>(colour & kMaxColour);
  if (pixel != value) {
    pixel = value;
    ++screen.revision;
  }
}

void Line(Screen& screen, int x1, int y1, int x2, int y2) {
  // Always drawn from the left end (the upper one of an upright line): the
  // error term breaks its ties by direction, and a line drawn back over
  // itself, to erase it, must meet the very same pixels.
  if (x1 > x2 || (x1 == x2 && y1 > y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int stepX = x1 < x2 ? 1 : -1;
  const int stepY = y1 < y2 ? 1 : -1;
  // Example from (0,0) to (3,1): dx 3, dy -1 and error 2, and the loop plots (0,0), (1,0), (2,1)
  // and (3,1), stopping after the endpoint.
  int error = dx + dy;
  int x = x1;
  int y = y1;
  for (;;) {
    PutPixel(screen, x, y, screen.drawColour);
    if (x == x2 && y == y2) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

void Rectangle(Screen& screen, int x1, int y1, int x2, int y2) {
  Line(screen, x1, y1, x2, y1);
  Line(screen, x2, y1, x2, y2);
  Line(screen, x2, y2, x1, y2);
  Line(screen, x1, y2, x1, y1);
}

void Circle(Screen& screen, int x, int y, int radius) {
  if (radius < 0) return;
  ForEachCirclePoint(radius, [&](int dx, int dy) { PutPixel(screen, x + dx, y + dy, screen.drawColour); });
}

void Arc(Screen& screen, int x, int y, int startAngle, int endAngle, int radius) {
  if (radius < 0) return;
  ForEachCirclePoint(radius, [&](int dx, int dy) {
    if (AngleWithin(AngleOf(dx, dy), startAngle, endAngle)) PutPixel(screen, x + dx, y + dy, screen.drawColour);
  });
}

void FillEllipse(Screen& screen, int x, int y, int xRadius, int yRadius) {
  if (xRadius < 0 || yRadius < 0) return;
  // The outline's leftmost and rightmost point on every row bound the inside.
  std::vector<std::pair<int, int>> span(static_cast<std::size_t>(2 * yRadius + 1), {xRadius + 1, -xRadius - 1});
  ForEachEllipsePoint(xRadius, yRadius, [&](int dx, int dy) {
    auto& [left, right] = span[static_cast<std::size_t>(dy + yRadius)];
    left = std::min(left, dx);
    right = std::max(right, dx);
  });
  for (int dy = -yRadius; dy <= yRadius; ++dy) {
    const auto [left, right] = span[static_cast<std::size_t>(dy + yRadius)];
    // Only pixels strictly between a row's ends are filled; the outline, drawn last, covers the
    // ends in the drawing colour.
    for (int dx = left + 1; dx < right; ++dx) PutPixel(screen, x + dx, y + dy, kFillColour);
  }
  ForEachEllipsePoint(xRadius, yRadius, [&](int dx, int dy) { PutPixel(screen, x + dx, y + dy, screen.drawColour); });
}

void OutTextXY(Screen& screen, int x, int y, std::string_view text) {
  for (const char character : text) {
    const auto& glyph = kFont8x8[static_cast<unsigned char>(character)];
    for (int row = 0; row < 8; ++row) {
      for (int column = 0; column < 8; ++column) {
        if (glyph[static_cast<std::size_t>(row)] & (0x80 >> column)) PutPixel(screen, x + column, y + row, screen.drawColour);
      }
    }
    x += 8;
  }
}

std::size_t ImageSize(int x1, int y1, int x2, int y2) {
  // Two 16-bit words give the size, then one byte a pixel.
  return 4 + static_cast<std::size_t>(std::abs(x2 - x1) + 1) * static_cast<std::size_t>(std::abs(y2 - y1) + 1);
}

Sprite GetImage(const Screen& screen, int x1, int y1, int x2, int y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Sprite sprite;
  sprite.width = x2 - x1 + 1;
  sprite.height = y2 - y1 + 1;
  sprite.pixels.reserve(ImageSize(x1, y1, x2, y2) - 4);
  for (int y = y1; y <= y2; ++y) {
    // Pixels off the screen are captured as 0, which keeps the sprite a full width by height.
    for (int x = x1; x <= x2; ++x) sprite.pixels.push_back(OnScreen(x, y) ? screen.At(x, y) : 0);
  }
  return sprite;
}

void PutImage(Screen& screen, int x, int y, const Sprite& sprite, PutMode mode) {
  // A sprite that would cross the left or right edge, or that starts above the top, changes
  // nothing. For a sprite 10 pixels wide, x 630 is drawn and x 631 is refused.
  if (x < 0 || y < 0 || x > kScreenWidth - sprite.width) return;
  const int rows = std::min(sprite.height, kScreenHeight - y);
  bool changed = false;
  for (int row = 0; row < rows; ++row) {
    const std::uint8_t* source = sprite.pixels.data() + static_cast<std::size_t>(row * sprite.width);
    std::uint8_t* target = screen.pixels.data() + IndexOf(x, y + row);
    for (int column = 0; column < sprite.width; ++column) {
      const auto value = static_cast<std::uint8_t>(
          (mode == PutMode::Xor ? target[column] ^ source[column] : source[column]) & kMaxColour);
      changed |= target[column] != value;
      target[column] = value;
    }
  }
  if (changed) ++screen.revision;
}

}  // namespace tavolen
