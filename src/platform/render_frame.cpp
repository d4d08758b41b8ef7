/*
 * Turns the screen into a 640 x 480 colour frame that starts black. Graphics mode maps each pixel
 * index through the colours shown now, and text mode stamps console characters from the 8 x 8 font
 * in light grey onto 8-pixel cells.
 */
#include "platform/render_frame.h"

#include <array>

#include "platform/font8x8.h"

namespace tavolen {
namespace {

constexpr int kTextColour = 7;  // light grey, as the text mode shows it
constexpr int kCellSize = 8;

std::size_t FrameIndex(int x, int y) { return static_cast<std::size_t>(y * kScreenWidth + x); }

void RenderGraphics(const Screen& screen, std::vector<Rgb>& frame) {
  std::array<Rgb, kMaxColour + 1> shown{};
  // The sixteen shown colours are worked out once per frame, not once per pixel, and masking each
  // pixel's index keeps every lookup inside this table.
  for (int index = 0; index <= kMaxColour; ++index) shown[static_cast<std::size_t>(index)] = ShownColour(screen, index);
  for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = shown[screen.pixels[i] & kMaxColour];
}

void RenderCharacter(std::vector<Rgb>& frame, int left, int top, char character) {
  const Rgb colour = StandardColour(kTextColour);
  const auto& glyph = kFont8x8[static_cast<unsigned char>(character)];
  for (int row = 0; row < kCellSize; ++row) {
    for (int column = 0; column < kCellSize; ++column) {
      // Bit 7 of each glyph row is the leftmost column, so 0x80 >> column walks the row left to
      // right; unset bits leave the black background.
      if (glyph[static_cast<std::size_t>(row)] & (0x80 >> column)) frame[FrameIndex(left + column, top + row)] = colour;
    }
  }
}

// Text beyond the 80 x 60 cells of the screen is not shown.
void RenderText(const Screen& screen, std::vector<Rgb>& frame) {
  for (std::size_t line = 0; line < screen.textLines.size() && line < kScreenHeight / kCellSize; ++line) {
    const std::string& text = screen.textLines[line];
    for (std::size_t column = 0; column < text.size() && column < kScreenWidth / kCellSize; ++column) {
      RenderCharacter(frame, static_cast<int>(column) * kCellSize, static_cast<int>(line) * kCellSize, text[column]);
    }
  }
}

}  // namespace

std::vector<Rgb> RenderFrame(const Screen& screen) {
  std::vector<Rgb> frame(static_cast<std::size_t>(kScreenWidth * kScreenHeight), Rgb{0, 0, 0});
  if (screen.graphicsMode) {
    RenderGraphics(screen, frame);
  } else {
    RenderText(screen, frame);
  }
  return frame;
}

}  // namespace tavolen
