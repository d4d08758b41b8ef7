// Reading the virtual screen back in the tests: the set of pixels that are
// not colour 0, as points relative to an origin.
#pragma once

#include <set>
#include <utility>

#include "platform/screen.h"

namespace tavolen {

using Point = std::pair<int, int>;
using PointSet = std::set<Point>;

inline PointSet LitPixels(const Screen& screen, int originX = 0, int originY = 0) {
  PointSet lit;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (screen.At(x, y) != 0) lit.insert({x - originX, y - originY});
    }
  }
  return lit;
}

// A fresh screen in graphics mode with its defaults.
inline Screen GraphicsScreen() {
  Screen screen;
  InitGraph(screen);
  return screen;
}

}  // namespace tavolen
