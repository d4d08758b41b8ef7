// Every image the game moves about, each 11 x 11 pixels, drawn with lines
// and circles and captured from the screen. A rebuild replaces an image and
// releases the old one.
#pragma once

#include <array>

#include "platform/screen.h"

namespace tavolen {

struct SpriteSet {
  Sprite food;
  Sprite wallBlock;
  Sprite mine;
  Sprite shotBonus;
  // head[direction - 1][frame - 1]; head[0][0] (up, frame 1) is also the
  // life icon.
  std::array<std::array<Sprite, 2>, 4> head;
  std::array<Sprite, 16> body;
  Sprite tail;
};

}  // namespace tavolen
