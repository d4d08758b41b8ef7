// The level file shipped with the game: ten fair levels.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "levels/level_file.h"

namespace tavolen {
namespace {

constexpr int kColumns = 65;
constexpr int kRows = 47;

struct Cell {
  int column;
  int row;
};

using WallGrid = std::array<std::array<bool, kRows>, kColumns>;

bool InArea(Cell cell, int left, int top, int right, int bottom) {
  return cell.column >= left && cell.column <= right && cell.row >= top && cell.row <= bottom;
}

bool InInnerArea(Cell cell) { return InArea(cell, 1, 1, 63, 45); }

// The worm's start, the exit gate, room to turn around them and the way
// straight up from the start.
bool InStartAndGateArea(Cell cell) {
  return InArea(cell, 29, 18, 35, 31) || InArea(cell, 30, 8, 34, 17);
}

// The wall cells of a level: each triple of entries is a filled rectangle
// from the first entry's column and row to the second entry's column and
// the third entry's row.
std::vector<Cell> WallCells(const LevelWalls& walls) {
  std::vector<Cell> cells;
  for (int i = 0; i + 2 < walls.count; i += 3) {
    const WallEntry topLeft = walls.entries[i];
    for (int column = topLeft.column; column <= walls.entries[i + 1].column; ++column) {
      for (int row = topLeft.row; row <= walls.entries[i + 2].row; ++row) cells.push_back({column, row});
    }
  }
  return cells;
}

WallGrid GridOf(const std::vector<Cell>& cells) {
  WallGrid grid{};
  for (const Cell cell : cells) {
    if (InArea(cell, 0, 0, kColumns - 1, kRows - 1)) grid[cell.column][cell.row] = true;
  }
  return grid;
}

std::vector<Cell> NeighboursInInnerArea(Cell cell) {
  std::vector<Cell> neighbours;
  for (const Cell next : {Cell{cell.column - 1, cell.row}, Cell{cell.column + 1, cell.row},
                          Cell{cell.column, cell.row - 1}, Cell{cell.column, cell.row + 1}}) {
    if (InInnerArea(next)) neighbours.push_back(next);
  }
  return neighbours;
}

int FreeCellCount(const WallGrid& walls) {
  int count = 0;
  for (int column = 1; column <= 63; ++column) {
    for (int row = 1; row <= 45; ++row) count += walls[column][row] ? 0 : 1;
  }
  return count;
}

int ReachableCellCount(const WallGrid& walls, Cell start) {
  WallGrid seen{};
  std::vector<Cell> todo{start};
  seen[start.column][start.row] = true;
  int count = 0;
  while (!todo.empty()) {
    const Cell cell = todo.back();
    todo.pop_back();
    ++count;
    for (const Cell next : NeighboursInInnerArea(cell)) {
      if (walls[next.column][next.row] || seen[next.column][next.row]) continue;
      seen[next.column][next.row] = true;
      todo.push_back(next);
    }
  }
  return count;
}

// A free cell with one free neighbour or none is the end of a corridor one
// cell wide: a worm that goes in cannot turn.
int DeadEndCount(const WallGrid& walls) {
  int count = 0;
  for (int column = 1; column <= 63; ++column) {
    for (int row = 1; row <= 45; ++row) {
      if (walls[column][row]) continue;
      int freeNeighbours = 0;
      for (const Cell next : NeighboursInInnerArea({column, row})) {
        freeNeighbours += walls[next.column][next.row] ? 0 : 1;
      }
      count += freeNeighbours < 2 ? 1 : 0;
    }
  }
  return count;
}

LevelTable ShippedLevelTable() {
  std::ifstream file(std::string(TAVOLEN_SOURCE_DIR) + "/data/muros.fil", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const LevelFileResult result = ReadLevelTable(bytes);
  if (const auto* error = std::get_if<LevelFileError>(&result)) ADD_FAILURE() << error->text;
  return std::holds_alternative<LevelTable>(result) ? std::get<LevelTable>(result) : LevelTable{};
}

TEST(ShippedLevelFile, HoldsTenFairLevels) {
  const LevelTable table = ShippedLevelTable();
  for (int level = 1; level <= kFileLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const LevelWalls& walls = table.levels[level];
    EXPECT_GT(walls.count, 0);
    EXPECT_LE(walls.count, kMaxWallEntries);
    EXPECT_EQ(walls.count % 3, 0);

    const std::vector<Cell> cells = WallCells(walls);
    for (const Cell cell : cells) {
      EXPECT_TRUE(InInnerArea(cell)) << cell.column << "," << cell.row;
      EXPECT_FALSE(InStartAndGateArea(cell)) << cell.column << "," << cell.row;
    }
    const WallGrid grid = GridOf(cells);
    EXPECT_EQ(ReachableCellCount(grid, {32, 24}), FreeCellCount(grid));
    EXPECT_EQ(DeadEndCount(grid), 0);
  }
}

}  // namespace
}  // namespace tavolen
