// The counters of one game; reset when a game starts.
#pragma once

#include <cstdint>

namespace tavolen {

struct GameCounters {
  std::int16_t level = 1;
  std::int16_t score = 0;
  std::int16_t lives = 5;
  std::int16_t shots = 10;
  std::int16_t greatestLength = 0;
  bool gateOpen = false;
  std::int16_t foodsEaten = 0;
  // Set to 6 by every life.
  std::int16_t wormLength = 6;
};

}  // namespace tavolen
