#include "platform/picture_area.h"

#include <algorithm>

#include "platform/screen.h"

namespace tavolen {
namespace {

// The share of the usable desktop a new window may fill; the rest is left
// for its title bar and frame.
constexpr double kDesktopShare = 0.95;

}  // namespace

PictureRect PictureArea(int outputWidth, int outputHeight) {
  const int width = std::max(0, std::min(outputWidth, outputHeight * kScreenWidth / kScreenHeight));
  const int height = width * kScreenHeight / kScreenWidth;
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

int WholeScale(const PictureRect& area) { return std::max(1, area.width / kScreenWidth); }

int OpeningScale(int desktopWidth, int desktopHeight) {
  const int byWidth = static_cast<int>(desktopWidth * kDesktopShare) / kScreenWidth;
  const int byHeight = static_cast<int>(desktopHeight * kDesktopShare) / kScreenHeight;
  return std::max(1, std::min(byWidth, byHeight));
}

}  // namespace tavolen
