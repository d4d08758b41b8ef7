// The worm: its segment positions, its start layout, the step that moves it
// one cell and redraws only what changed, and what its head runs into.
#pragma once

#include <array>
#include <cstdint>

namespace tavolen {

struct Game;

// The top-left corner of an 11 x 11 image, always of the form 10k - 5.
struct PixelPosition {
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool operator==(const PixelPosition&) const = default;
};

inline constexpr int kMaxWormLength = 300;

enum class Direction : std::int16_t { Up = 1, Left = 2, Down = 3, Right = 4 };

enum class HeadContact { None = 0, Fatal = 1, Food = 2, ShotBonus = 3, Exit = 4 };

// Entries 1..300; entry 1 is the head, entry wormLength the tail.
struct WormBody {
  std::array<PixelPosition, kMaxWormLength> entries{};
  PixelPosition& Entry(int i) { return entries[static_cast<std::size_t>(i - 1)]; }
  const PixelPosition& Entry(int i) const { return entries[static_cast<std::size_t>(i - 1)]; }
};

struct Worm {
  WormBody body;
  std::int16_t stepX = 0;
  std::int16_t stepY = -10;
  Direction direction = Direction::Up;
  // Chooses the head's animation frame; runs on across lives and games.
  std::int16_t headFrameCounter = 0;
  // The next step leaves the last entry's image and cell alone.
  bool skipTailErase = false;
};

void InitWormBody(Game& game, int centreX, int centreY, int halfSize);
// Moves the worm one step and acts on what the head met. Eating at the full
// length of 300 still scores and lays the mine, but the worm grows no more.
void StepWorm(Game& game, int dx, int dy);
HeadContact ClassifyHead(const Game& game);
// The noise and scattering of the body after a fatal contact; records the
// greatest length.
void PlayDeathAnimation(Game& game);

// The head drawing rules, at the head's position.
void HeadXorStep(Game& game);
void HeadDrawRuleA(Game& game);
void HeadDrawRuleB(Game& game);

}  // namespace tavolen
