// The walls of every level: levels 1..10 come from the level file, level 0
// holds the exit gate.
#pragma once

#include <array>
#include <cstdint>

namespace tavolen {

// One cell of a level's wall list, in PlayField coordinates.
struct WallEntry {
  int16_t column = 0;
  int16_t row = 0;

  friend bool operator==(const WallEntry&, const WallEntry&) = default;
};

// Levels the level file can fill (1..10); the table also holds level 0.
inline constexpr int kFileLevelCount = 10;
inline constexpr int kLevelSlots = kFileLevelCount + 1;
// Wall entries one level can hold.
inline constexpr int kMaxWallEntries = 40;

// The wall list of one level. entries[0] is the level's first entry. Only
// the first `count` entries are meaningful; the rest stay (0, 0), which is
// what the drawing reads for entries past the count. The reader keeps
// `count` within 0..kMaxWallEntries, so nothing ever reads past the list.
struct LevelWalls {
  int16_t count = 0;
  std::array<WallEntry, kMaxWallEntries> entries{};

  friend bool operator==(const LevelWalls&, const LevelWalls&) = default;
};

// All zero when made; levels[0] is the exit gate once the table is loaded.
struct LevelTable {
  std::array<LevelWalls, kLevelSlots> levels{};

  friend bool operator==(const LevelTable&, const LevelTable&) = default;
};

// The exit gate: an arch of eleven blocks around the field's centre, open at
// the bottom. Entry 1 is the top of the arch, then column 31 and column 33,
// rows 20..24 each.
inline constexpr LevelWalls kExitGate = [] {
  LevelWalls gate;
  gate.count = 11;
  gate.entries[0] = {32, 20};
  for (int16_t k = 1; k <= 5; ++k) {
    gate.entries[k] = {31, static_cast<int16_t>(k + 19)};
    gate.entries[k + 5] = {33, static_cast<int16_t>(k + 19)};
  }
  return gate;
}();

// The cell below the top of the arch; it leads to the next level.
inline constexpr WallEntry kExitCell{kExitGate.entries[0].column,
                                     static_cast<int16_t>(kExitGate.entries[0].row + 1)};

// Puts the exit gate into level 0 of the table.
inline void FillExitGate(LevelTable& table) { table.levels[0] = kExitGate; }

}  // namespace tavolen
