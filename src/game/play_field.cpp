/*
 * Keeps the grid of cell codes that every collision reads. Reads and writes are bounds-checked: an
 * off-grid position reads as None and is never written. Clearing empties only the inner area.
 * Placing an item draws random cells until one is empty and inside the placement area, then draws
 * the image and writes its code.
 */
#include "game/play_field.h"

#include "game/game.h"

namespace tavolen {
namespace {

constexpr int kPlacementFirstColumn = 3;
constexpr int kPlacementLastColumn = 60;
constexpr int kPlacementFirstRow = 3;
constexpr int kPlacementLastRow = 42;

bool OnGrid(int column, int row) { return column >= 0 && column < kFieldColumns && row >= 0 && row < kFieldRows; }

bool InPlacementArea(int column, int row) {
  return column >= kPlacementFirstColumn && column <= kPlacementLastColumn && row >= kPlacementFirstRow &&
         row <= kPlacementLastRow;
}

// Scans every cell of the placement area. PlaceItem asks this first because its draw loop can only
// end on an empty cell inside this area.
bool PlacementAreaHasRoom(const PlayField& field) {
  for (int column = kPlacementFirstColumn; column <= kPlacementLastColumn; ++column) {
    for (int row = kPlacementFirstRow; row <= kPlacementLastRow; ++row) {
      if (ReadCell(field, column, row) == CellCode::Empty) return true;
    }
  }
  return false;
}

}  // namespace

CellCode ReadCell(const PlayField& field, int column, int row) {
  if (!OnGrid(column, row)) return CellCode::None;
  return field.cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

void WriteCell(PlayField& field, int column, int row, CellCode code) {
  if (OnGrid(column, row)) field.cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = code;
}

void ClearPlayField(PlayField& field) {
  for (int column = 1; column < kFieldColumns - 1; ++column) {
    for (int row = 1; row < kFieldRows - 1; ++row) WriteCell(field, column, row, CellCode::Empty);
  }
}

void PlaceItem(Game& game, bool shotBonus) {
  if (!PlacementAreaHasRoom(game.field)) return;
  int column = 0;
  int row = 0;
  do {
    column = Random(game.pc, 63);
    row = Random(game.pc, 45);
  } while (ReadCell(game.field, column, row) != CellCode::Empty || !InPlacementArea(column, row));
  const Sprite& image = shotBonus ? game.sprites.shotBonus : game.sprites.food;
  // PixelOfCell gives the image corner, so column 3, row 3 is drawn at pixel 25, 25.
  PutImage(game.pc.screen, PixelOfCell(column), PixelOfCell(row), image, PutMode::Copy);
  if (shotBonus) {
    WriteCell(game.field, column, row, CellCode::ShotBonus);
    // bonusCell lets the bonus timer blink this cell and later empty it.
    game.bonusCell = {column, row};
  } else {
    WriteCell(game.field, column, row, CellCode::Food);
  }
}

}  // namespace tavolen
