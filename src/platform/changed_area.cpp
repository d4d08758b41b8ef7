/*
 * Finds the smallest rectangle that covers the pixels differing between two screens, or nothing
 * when they match; in text mode only the text lines are compared.
 */
#include "platform/changed_area.h"

#include <algorithm>
#include <cstring>

namespace tavolen {
namespace {

const std::uint8_t* Row(const Screen& screen, int y) { return &screen.pixels[static_cast<std::size_t>(y * kScreenWidth)]; }

bool RowsDiffer(const Screen& before, const Screen& after, int y) {
  return std::memcmp(Row(before, y), Row(after, y), kScreenWidth) != 0;
}

}  // namespace

std::optional<PictureRect> ChangedArea(const Screen& before, const Screen& after) {
  const PictureRect whole{0, 0, kScreenWidth, kScreenHeight};
  if (before.graphicsMode != after.graphicsMode) return whole;
  if (!after.graphicsMode) {
    if (before.textLines == after.textLines) return std::nullopt;
    return whole;
  }
  if (before.backgroundColour != after.backgroundColour) return whole;
  int top = 0;
  while (top < kScreenHeight && !RowsDiffer(before, after, top)) ++top;
  if (top == kScreenHeight) return std::nullopt;
  int bottom = kScreenHeight - 1;
  while (!RowsDiffer(before, after, bottom)) --bottom;
  int left = kScreenWidth;
  int right = -1;
  for (int y = top; y <= bottom; ++y) {
    const std::uint8_t* was = Row(before, y);
    const std::uint8_t* is = Row(after, y);
    int x = 0;
    while (x < left && was[x] == is[x]) ++x;
    left = std::min(left, x);
    x = kScreenWidth - 1;
    while (x > right && was[x] == is[x]) --x;
    right = std::max(right, x);
  }
  return PictureRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace tavolen
