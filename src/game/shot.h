// The worm's one shot: it flies two cells a tick straight ahead, destroys
// the first mine it meets and stops at walls, the body, food and the edge.
#pragma once

#include <cstdint>

namespace tavolen {

struct Game;

struct Shot {
  bool inFlight = false;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t dx = 0;
  std::int16_t dy = 0;
};

void FireShot(Game& game);
void MoveShot(Game& game);

}  // namespace tavolen
