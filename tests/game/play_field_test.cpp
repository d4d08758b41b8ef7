// The play field: pixels and cells, the border ring, and where items go.
#include <array>
#include <cstdint>
#include <vector>

#include "game_fixture.h"
#include "readable_name.h"

namespace tavolen::testing {
namespace {

struct PixelCell {
  int pixel;
  int cell;
};

class PixelCellTest : public ::testing::TestWithParam<PixelCell> {};

// The table fits pixel = 10 * cell - 5 both ways: cell 32 is pixel 315, and cell -1 is pixel -15.
TEST_P(PixelCellTest, PixelsAndCellsConvertBothWays) {
  EXPECT_EQ(CellOfPixel(GetParam().pixel), GetParam().cell);
  EXPECT_EQ(PixelOfCell(GetParam().cell), GetParam().pixel);
}

INSTANTIATE_TEST_SUITE_P(Corners, PixelCellTest,
                         ::testing::Values(PixelCell{-15, -1}, PixelCell{-5, 0}, PixelCell{5, 1}, PixelCell{315, 32},
                                           PixelCell{635, 64}, PixelCell{645, 65}),
                         [](const ::testing::TestParamInfo<PixelCell>& test) {
                           return "Pixel" + ReadableName(test.param.pixel);
                         });

void Fill(PlayField& field, CellCode code) {
  for (int c = 0; c < kFieldColumns; ++c)
    for (int r = 0; r < kFieldRows; ++r) WriteCell(field, c, r, code);
}

// True for the ring of cells in the first and last column and the first and last row.
bool OnBorder(int column, int row) {
  return column == 0 || column == kFieldColumns - 1 || row == 0 || row == kFieldRows - 1;
}

// Columns 0..64 and rows 0..46 are the grid; any position past them reads as None, and writing
// there changes no cell inside it.
TEST(PlayFieldTest, PositionsOffTheGridReadAsNoCodeAndTakeNone) {
  PlayField field;
  Fill(field, CellCode::Wall);
  const std::vector<CellPosition> offGrid = {{65, 0}, {0, 47}, {-1, 5}, {5, -1}, {65, 46}, {-1, -1}, {32767, 0}};
  for (const CellPosition& at : offGrid) {
    EXPECT_EQ(ReadCell(field, at.column, at.row), CellCode::None) << at.column << "," << at.row;
    WriteCell(field, at.column, at.row, CellCode::Mine);
  }
  for (int c = 0; c < kFieldColumns; ++c)
    for (int r = 0; r < kFieldRows; ++r) ASSERT_EQ(ReadCell(field, c, r), CellCode::Wall) << c << "," << r;
}

// After clearing, the border ring keeps its earlier Wall code and each inner cell reads Empty.
TEST(PlayFieldTest, ClearingEmptiesTheInnerAreaAndKeepsTheBorderRing) {
  PlayField field;
  Fill(field, CellCode::Wall);
  ClearPlayField(field);
  for (int c = 0; c < kFieldColumns; ++c) {
    for (int r = 0; r < kFieldRows; ++r) {
      EXPECT_EQ(ReadCell(field, c, r), OnBorder(c, r) ? CellCode::Wall : CellCode::Empty) << c << "," << r;
    }
  }
}

// Columns 3..60 by rows 3..42, 58 by 40 or 2320 cells, the only ones PlaceItem may use.
bool InPlacementArea(int column, int row) { return column >= 3 && column <= 60 && row >= 3 && row <= 42; }

class PlaceItemTest : public GameTest {
 protected:
  // Every code all over the grid, empty cells in and outside the placement
  // area among them.
  void FillWithAPattern() {
    constexpr std::array<CellCode, 8> kCodes = {
        CellCode::Empty, CellCode::Wall,      CellCode::WormBody, CellCode::Food,
        CellCode::Mine,  CellCode::ShotBonus, CellCode::ExitCell, CellCode::None,
    };
    // Since 3 and 8 share no factor, each row steps through all eight codes, spreading Empty cells
    // both inside and outside the placement area.
    for (int c = 0; c < kFieldColumns; ++c)
      for (int r = 0; r < kFieldRows; ++r) SetCell(c, r, kCodes[static_cast<std::size_t>((3 * c + 5 * r) % 8)]);
  }

  std::vector<CellPosition> ChangedCells(const PlayField& before) {
    std::vector<CellPosition> changed;
    for (int c = 0; c < kFieldColumns; ++c)
      for (int r = 0; r < kFieldRows; ++r)
        if (Cell(c, r) != ReadCell(before, c, r)) changed.push_back({c, r});
    return changed;
  }

  int EmptyCells(bool inPlacementArea) {
    int count = 0;
    for (int c = 0; c < kFieldColumns; ++c)
      for (int r = 0; r < kFieldRows; ++r)
        count += Cell(c, r) == CellCode::Empty && InPlacementArea(c, r) == inPlacementArea;
    return count;
  }
};

// Placing until the placement area is full: each item takes one empty cell
// of the area and shows its image there; a full area places nothing.
TEST_F(PlaceItemTest, ItemsGoOnlyOnEmptyCellsOfThePlacementArea) {
  // A blank screen means the block read back at the placed cell holds only what PlaceItem drew.
  ClearViewPort(screen());
  FillWithAPattern();
  const int roomInTheArea = EmptyCells(true);
  const int emptyOutside = EmptyCells(false);
  // The pattern must leave enough empty cells on both sides for the loop and the final count to
  // mean something.
  ASSERT_GT(roomInTheArea, 200);
  ASSERT_GT(emptyOutside, 50);

  // Exactly as many items as there are empty cells in the area are placed, alternating food and
  // shot bonus, and each must fill one of those cells.
  for (int placed = 0; placed < roomInTheArea; ++placed) {
    const bool shotBonus = placed % 2 == 1;
    const PlayField before = game().field;
    PlaceItem(game(), shotBonus);
    const std::vector<CellPosition> changed = ChangedCells(before);
    ASSERT_EQ(changed.size(), 1u) << placed;
    const auto [c, r] = changed.front();
    ASSERT_TRUE(InPlacementArea(c, r)) << c << "," << r;
    ASSERT_EQ(ReadCell(before, c, r), CellCode::Empty);
    ASSERT_EQ(Cell(c, r), shotBonus ? CellCode::ShotBonus : CellCode::Food);
    const Sprite& image = shotBonus ? game().sprites.shotBonus : game().sprites.food;
    ASSERT_EQ(GetImage(screen(), PixelOfCell(c), PixelOfCell(r), PixelOfCell(c) + 10, PixelOfCell(r) + 10).pixels,
              image.pixels);
    if (shotBonus) {
      ASSERT_EQ(game().bonusCell.column, c);
      ASSERT_EQ(game().bonusCell.row, r);
    }
  }
  EXPECT_EQ(EmptyCells(true), 0);
  EXPECT_EQ(EmptyCells(false), emptyOutside);

  // With the area full, both kinds of placement must change no cell, and the unchanged revision
  // counter shows that nothing was drawn either.
  const PlayField full = game().field;
  const std::uint64_t revision = screen().revision;
  PlaceItem(game(), false);
  PlaceItem(game(), true);
  EXPECT_TRUE(ChangedCells(full).empty());
  EXPECT_EQ(screen().revision, revision) << "nothing is drawn";
}

}  // namespace
}  // namespace tavolen::testing
