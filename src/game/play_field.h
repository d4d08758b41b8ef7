// The play field: the game's one model of what lies where. Every object is
// a one-letter code in a cell of a 65 x 47 grid; every collision is the
// lookup of one cell. Whoever changes a cell also draws or erases its image.
#pragma once

#include <array>
#include <cstdint>

namespace tavolen {

struct Game;

enum class CellCode : char {
  None = 0,  // a border cell nothing wrote, or a position off the grid
  Empty = 'e',
  Wall = 'u',
  WormBody = 'w',
  Food = 'c',
  Mine = 'm',
  ShotBonus = 's',
  ExitCell = 'x',
};

inline constexpr int kFieldColumns = 65;  // 0..64, the border ring 0 and 64
inline constexpr int kFieldRows = 47;     // 0..46, the border ring 0 and 46

struct PlayField {
  std::array<std::array<CellCode, kFieldRows>, kFieldColumns> cells{};
};

struct CellPosition {
  int column = 0;
  int row = 0;
};

// The pixel of a cell's image corner: 10c - 5, for a column or a row.
constexpr int PixelOfCell(int cell) { return 10 * cell - 5; }
// The cell of such a pixel: (p + 5) / 10, truncating toward zero.
constexpr int CellOfPixel(int pixel) { return (pixel + 5) / 10; }

// Any position off the grid reads as no code; writing there does nothing.
CellCode ReadCell(const PlayField& field, int column, int row);
void WriteCell(PlayField& field, int column, int row, CellCode code);

// Every cell of the inner area (columns 1..63, rows 1..45) becomes empty;
// the border ring keeps what it holds.
void ClearPlayField(PlayField& field);

// Puts food, or the shot bonus, on a random empty cell of the placement
// area (columns 3..60, rows 3..42) and draws it; the shot bonus's cell
// becomes the bonusCell. When the placement area has no empty cell left,
// nothing is placed (the draws could never end), and the game goes on.
void PlaceItem(Game& game, bool shotBonus);

}  // namespace tavolen
