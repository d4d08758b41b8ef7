// The counters of one game; reset when a game starts.
#pragma once

#include <cstdint>

namespace tavolen {

// One more on a counter that stops at the largest 16-bit number instead of
// wrapping to a negative one.
inline std::int16_t OneMore(std::int16_t counter) {
  return counter == INT16_MAX ? counter : static_cast<std::int16_t>(counter + 1);
}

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
