// One life of the worm: set-up of the field and status bar, the ready phase
// until the fire key, then one tick per worm step until a death, a level
// exit or Esc.
#pragma once

#include <cstdint>
#include <string>

namespace tavolen {

struct Game;

struct LifeState {
  bool lifeRunning = false;
  bool waitingForFire = false;
  std::int16_t bonusTimer = 0;
  // The status bar's numbers as last drawn, so they can be drawn over.
  std::string levelText;
  std::string scoreText;
  std::string shotsText;
};

inline constexpr int kScoreTextX = 195;
inline constexpr int kShotsTextX = 410;

// RunLife is the set-up followed by ticks while the life runs.
void RunLife(Game& game);
void SetUpLife(Game& game);
void RunTick(Game& game);

// Redraws a status-bar number: the old text in the background colour, then
// the new one in the foreground colour.
void UpdateStatusNumber(Game& game, int x, std::string& text, int newValue);
// The life icon i of the status bar.
void DrawLifeIcon(Game& game, int i);

}  // namespace tavolen
