// The result of a game as a recording states it.
#pragma once

#include "game/game_counters.h"
#include "recording/recording.h"

namespace tavolen {

inline GameEntry GameResultOf(const GameCounters& counters) {
  return {counters.score, counters.greatestLength, counters.level, counters.lives};
}

}  // namespace tavolen
