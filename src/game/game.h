// The state of one running program together with its virtual PC. Each
// subsystem's state is a plain member; the operations are free functions
// that take the Game.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/game_counters.h"
#include "game/game_settings.h"
#include "game/play_field.h"
#include "game/play_loop.h"
#include "game/shot.h"
#include "game/worm.h"
#include "levels/level_table.h"
#include "music/music_player.h"
#include "platform/virtual_pc.h"
#include "sprites/sprite_set.h"

namespace tavolen {

struct Game {
  explicit Game(Backend& backend) : pc(backend) {
    pc.padKeys = [this] {
      const KeyBindings& keys = settings.keyBindings;
      return PadKeys{keys.up, keys.down, keys.left, keys.right, keys.fire};
    };
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  VirtualPC pc;
  GameSettings settings;
  GameCounters counters;
  PlayField field;
  CellPosition bonusCell;
  Worm worm;
  Shot shot;
  LifeState life;
  SpriteSet sprites;
  LevelTable levels;
  MusicPlayer music;
  // The tunes the play loop picks from at random.
  std::array<std::string, 3> tunes;
  int tuneCount = 0;
  // The directory of every file the game opens and every program it runs,
  // ending in "/".
  std::string programDirectory;
  bool programRunning = false;
  // Told when a game is over and its result has been through the best-score
  // screen: the counters it ended with, and whether it entered a table.
  std::function<void(const GameCounters& result, bool enteredTable)> gameOver;
};

}  // namespace tavolen
