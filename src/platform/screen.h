// The virtual VGA screen: 640 x 480 pixels of colour indices 0..15 and the
// drawing services the game uses (lines, circles, text, image capture).
// Every call clips to the screen: nothing is read or written outside the
// pixel buffer, whatever the coordinates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavolen {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kMaxColour = 15;

// A captured rectangle of colour indices, row by row.
struct Sprite {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

enum class PutMode { Copy = 0, Xor = 1 };

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

struct Screen {
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> pixels{};
  bool graphicsMode = false;
  int backgroundColour = 0;  // what colour index 0 shows
  int drawColour = kMaxColour;
  // Counts every change of what the screen shows (pixels, palette, mode), so
  // a backend can tell cheaply whether there is a new picture to present.
  std::uint64_t revision = 0;
  // The text console of text mode: lines typed or printed after CloseGraph.
  std::vector<std::string> textLines;

  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kScreenWidth + x)]; }
};

// The standard 16-colour EGA/VGA palette.
Rgb StandardColour(int index);
// The colour a pixel of this index shows now (index 0 follows SetBkColor).
Rgb ShownColour(const Screen& screen, int index);

void InitGraph(Screen& screen);
void CloseGraph(Screen& screen);
void ClearViewPort(Screen& screen);
void SetBkColor(Screen& screen, int colour);
void SetColor(Screen& screen, int colour);
int GetMaxColor(const Screen& screen);

void PutPixel(Screen& screen, int x, int y, int colour);
void Line(Screen& screen, int x1, int y1, int x2, int y2);
void Rectangle(Screen& screen, int x1, int y1, int x2, int y2);
void Circle(Screen& screen, int x, int y, int radius);
// Angles in degrees, counter-clockwise from 3 o'clock: 0..180 is the upper half.
void Arc(Screen& screen, int x, int y, int startAngle, int endAngle, int radius);
// Inside in colour 15, outline in the drawing colour.
void FillEllipse(Screen& screen, int x, int y, int xRadius, int yRadius);
// 8 x 8 characters of code page 437, anchored at the top-left corner.
void OutTextXY(Screen& screen, int x, int y, std::string_view text);

std::size_t ImageSize(int x1, int y1, int x2, int y2);
Sprite GetImage(const Screen& screen, int x1, int y1, int x2, int y2);
// Past the left, right or top edge the sprite is not drawn at all; past the
// bottom edge it is cut off.
void PutImage(Screen& screen, int x, int y, const Sprite& sprite, PutMode mode);

}  // namespace tavolen
