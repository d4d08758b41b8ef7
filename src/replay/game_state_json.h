// The state of a running game as JSON, for replays and their checks.
#pragma once

#include <cstdint>
#include <string>

namespace tavolen {

struct Game;

std::string GameStateJson(const Game& game, std::int64_t timeMs);

}  // namespace tavolen
