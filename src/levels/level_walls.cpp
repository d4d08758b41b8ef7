/*
 * Loads the level file into the game's LevelTable and puts a level's walls and the exit gate into
 * both the field and the screen. LoadLevelTable reads the file's bytes and hands them to
 * ReadLevelTable, stopping the program on either failure. DrawLevelWalls and BlinkExitGate then
 * read the stored table, writing each cell's code before drawing its block.
 */
#include "levels/level_walls.h"

#include <algorithm>
#include <string>
#include <variant>

#include "game/game.h"
#include "levels/level_file.h"
#include "platform/dos.h"

namespace tavolen {
namespace {

const LevelWalls& WallsOfLevel(const LevelTable& table, int level) {
  static const LevelWalls kNoWalls;
  // Levels below 1 get no walls. Level 13 maps to (13 - 1) % 10 + 1 = 3.
  if (level < 1) return kNoWalls;
  return table.levels[static_cast<std::size_t>((level - 1) % kFileLevelCount + 1)];
}

// Entries past the count read as (0, 0).
WallEntry EntryOf(const LevelWalls& walls, int i) {
  if (i > walls.count || i > kMaxWallEntries) return {};
  return walls.entries[static_cast<std::size_t>(i - 1)];
}

void PutWallBlock(Game& game, int column, int row, PutMode mode) {
  PutImage(game.pc.screen, PixelOfCell(column), PixelOfCell(row), game.sprites.wallBlock, mode);
}

}  // namespace

void LoadLevelTable(Game& game) {
  const std::string path = game.programDirectory + "muros.fil";
  std::string bytes;
  if (const int error = ReadGameFile(game.pc, path, bytes)) FileError(FileAccess::Read, "read", path, error);
  LevelFileResult result = ReadLevelTable(bytes);
  if (const auto* bad = std::get_if<LevelFileError>(&result)) RuntimeError(bad->code, path + ", " + bad->text);
  game.levels = std::get<LevelTable>(result);
}

void DrawLevelWalls(Game& game, int level) {
  const LevelWalls& walls = WallsOfLevel(game.levels, level);
  // Entries come in triples: the first gives the top-left cell, the second's column the right edge
  // and the third's row the bottom edge. With a count of 7 the triples start at 1 and 4 only,
  // since 7 < 7 fails.
  for (int i = 1; i < walls.count; i += 3) {
    const WallEntry topLeft = EntryOf(walls, i);
    const WallEntry right = EntryOf(walls, i + 1);
    const WallEntry bottom = EntryOf(walls, i + 2);
    // Cells off the grid are skipped, so a wild entry costs no time either.
    for (int column = std::max<int>(topLeft.column, 0); column <= std::min<int>(right.column, kFieldColumns - 1);
         ++column) {
      for (int row = std::max<int>(topLeft.row, 0); row <= std::min<int>(bottom.row, kFieldRows - 1); ++row) {
        WriteCell(game.field, column, row, CellCode::Wall);
        PutWallBlock(game, column, row, PutMode::Copy);
      }
    }
  }
}

void BlinkExitGate(Game& game) {
  const LevelWalls& gate = game.levels.levels[0];
  for (int i = 1; i <= gate.count; ++i) {
    const WallEntry entry = EntryOf(gate, i);
    WriteCell(game.field, entry.column, entry.row, CellCode::Wall);
    PutWallBlock(game, entry.column, entry.row, PutMode::Xor);
  }
  WriteCell(game.field, kExitCell.column, kExitCell.row, CellCode::ExitCell);
}

}  // namespace tavolen
