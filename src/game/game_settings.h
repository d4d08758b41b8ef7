// What the player sets in the menus; lives for the run, never saved.
#pragma once

#include <cstdint>

#include "platform/key_table.h"

namespace tavolen {

struct KeyBindings {
  KeyCode up = kKeyUp;
  KeyCode left = kKeyLeft;
  KeyCode down = kKeyDown;
  KeyCode right = kKeyRight;
  KeyCode fire = kKeySpace;
};

inline constexpr std::int16_t kSlowestSpeed = 900;
inline constexpr std::int16_t kFastestSpeed = 1000;

struct GameSettings {
  // 900..1000 in steps of 5; a tick waits 1000 - speed ms. Screens and score
  // files show speed - 900.
  std::int16_t speed = 970;
  std::int16_t backgroundColour = 12;
  std::int16_t foregroundColour = 15;
  KeyBindings keyBindings;
  bool musicOn = true;
};

}  // namespace tavolen
