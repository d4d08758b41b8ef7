// A level's walls on the field and on the screen, and the blinking exit gate.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "levels/level_walls.h"
#include "game_fixture.h"
#include "readable_name.h"

namespace tavolen::testing {
namespace {

using Cells = std::set<std::pair<int, int>>;

// Columns c1..c2 of rows r1..r2.
Cells Rectangle(int c1, int r1, int c2, int r2) {
  // Both bounds are inclusive, so Rectangle(5, 5, 20, 6) holds 16 columns by 2 rows, 32 cells; a
  // reversed range on either axis yields an empty set.
  Cells cells;
  for (int c = c1; c <= c2; ++c)
    for (int r = r1; r <= r2; ++r) cells.insert({c, r});
  return cells;
}

// Each test starts from a cleared screen and field, so the blank-screen check and WallCells see
// only what the call under test changed.
class LevelWallsTest : public GameTest {
 protected:
  void SetUp() override {
    ClearViewPort(screen());
    ClearPlayField(game().field);
  }

  // Stores the entries, also those past the count, in a level of the table.
  void SetLevel(int level, std::int16_t count, const std::vector<WallEntry>& stored) {
    LevelWalls& walls = game().levels.levels[static_cast<std::size_t>(level)];
    // Resetting the level first zeroes the count and every entry, so entries after the stored ones
    // read as (0, 0), which the corner and bottom-row-zero cases depend on.
    walls = {};
    // The count is set apart from the stored list, so entries past the count can be present and
    // shown to be ignored.
    walls.count = count;
    for (std::size_t i = 0; i < stored.size(); ++i) walls.entries[i] = stored[i];
  }

  Cells WallCells() {
    Cells cells;
    for (int c = 0; c < kFieldColumns; ++c)
      for (int r = 0; r < kFieldRows; ++r)
        if (Cell(c, r) == CellCode::Wall) cells.insert({c, r});
    return cells;
  }

  // Copies the pixel block of a cell, x and y bounds inclusive: cell 10 starts at PixelOfCell(10)
  // = 95, so the block spans pixels 95..105 on both axes.
  Sprite ImageAtCell(int column, int row) {
    return GetImage(screen(), PixelOfCell(column), PixelOfCell(row), PixelOfCell(column) + 10, PixelOfCell(row) + 10);
  }

  // The colour varies with x and y over all sixteen values, so a sprite XORed over it leaves a
  // result that differs from a plain copy.
  void FillScreenWithAPattern() {
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) PutPixel(screen(), x, y, (7 * x + 3 * y) % 16);
  }
};

// One level's stored entries, its count, and the exact set of Wall cells that drawing it must
// leave in the field.
struct WallsCase {
  const char* name;
  std::int16_t count;
  std::vector<WallEntry> stored;
  Cells walls;
};

std::string NameOfWallsCase(const ::testing::TestParamInfo<WallsCase>& wallsCase) { return wallsCase.param.name; }

class WallTriplesTest : public LevelWallsTest, public ::testing::WithParamInterface<WallsCase> {};

TEST_P(WallTriplesTest, EachTripleIsAFilledRectangle) {
  const WallsCase& w = GetParam();
  SetLevel(1, w.count, w.stored);
  // Level 1 is used since level 0 of the table holds the exit gate rather than a level's walls.
  DrawLevelWalls(game(), 1);
  EXPECT_EQ(WallCells(), w.walls);
}

// Takes the first set by value so the caller's set is left unchanged.
Cells Union(Cells a, const Cells& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Stored past the count: a second triple that must never be read.
const std::vector<WallEntry> kSixEntries = {{5, 5}, {6, 44}, {44, 6}, {40, 30}, {45, 0}, {0, 35}};
// An entry above and left of the grid: taken as a triple's first entry, even
// with (0, 0) after it, it walls the corner cell (0, 0).
const std::vector<WallEntry> kFourthInTheCorner = {{5, 5}, {6, 44}, {44, 6}, {-2, -2}};
// With a count of 1 or below no triple is read, so this corner entry must not wall (0, 0).
const std::vector<WallEntry> kFirstInTheCorner = {{-2, -2}, {6, 44}, {44, 6}};

// A triple's first entry gives the left column and top row, the second entry's column the right
// column and the third entry's row the bottom row: {5, 5}, {20, 44}, {44, 6} walls columns 5..20,
// rows 5..6. A count of 4 runs one triple, a count of 5 runs a second one whose bottom row reads
// as 0, and the grid is columns 0..64, rows 0..46, which clips each rectangle.
INSTANTIATE_TEST_SUITE_P(
    Levels, WallTriplesTest,
    ::testing::Values(
        // The second entry's row and the third entry's column are not used.
        WallsCase{"LeftTopThenRightThenBottom", 3, {{5, 5}, {20, 44}, {44, 6}}, Rectangle(5, 5, 20, 6)},
        WallsCase{"CountFourLeavesTheFourthUnused", 4, kFourthInTheCorner, Rectangle(5, 5, 6, 6)},
        WallsCase{"CountFiveGivesTheSecondTripleBottomRowZero", 5, kSixEntries, Rectangle(5, 5, 6, 6)},
        WallsCase{"BottomRowZeroStillDrawsRowZero", 5, {{5, 5}, {6, 44}, {44, 6}, {40, 0}, {41, 9}, {0, 35}},
                  Union(Rectangle(5, 5, 6, 6), Rectangle(40, 0, 41, 0))},
        WallsCase{"CountOneDrawsNothing", 1, kFirstInTheCorner, {}},
        WallsCase{"NegativeCountDrawsNothing", -3, kFirstInTheCorner, {}},
        WallsCase{"RightToLeftDrawsNothing", 3, {{20, 5}, {5, 5}, {0, 6}}, {}},
        WallsCase{"BottomToTopDrawsNothing", 3, {{5, 6}, {20, 5}, {0, 5}}, {}},
        WallsCase{"ColumnsPastTheGridAreSkipped", 3, {{100, 5}, {110, 0}, {0, 6}}, {}},
        WallsCase{"RowsAboveTheGridAreSkipped", 3, {{5, -3}, {6, 0}, {0, -1}}, {}},
        WallsCase{"ARectangleOverTheEdgeIsCutAtTheGrid", 3, {{62, -3}, {100, 0}, {0, 1}}, Rectangle(62, 0, 64, 1)},
        WallsCase{"TheLargestColumnIsSkipped", 3, {{32767, 5}, {32767, 0}, {0, 6}}, {}},
        WallsCase{"TheWidestRectangleCoversTheGridOnly", 3, {{-32768, -32768}, {32767, 0}, {0, 32767}},
                  Rectangle(0, 0, 64, 46)}),
    NameOfWallsCase);

TEST_F(LevelWallsTest, WallsAreDrawnExceptPastTheLeftAndTopEdges) {
  // Column 0, row 0, column 64, an inner cell and row 46, one cell each.
  SetLevel(1, 15,
           {{0, 5}, {0, 0}, {0, 5}, {5, 0}, {5, 0}, {0, 0}, {64, 5}, {64, 0}, {0, 5}, {10, 10}, {10, 0}, {0, 10},
            {10, 46}, {10, 0}, {0, 46}});
  DrawLevelWalls(game(), 1);
  EXPECT_EQ(WallCells(), (Cells{{0, 5}, {5, 0}, {64, 5}, {10, 10}, {10, 46}}));
  EXPECT_EQ(ImageAtCell(10, 10).pixels, game().sprites.wallBlock.pixels);
  EXPECT_EQ(ImageAtCell(10, 46).pixels, game().sprites.wallBlock.pixels);
  // Taking those two away leaves a blank screen.
  PutImage(screen(), PixelOfCell(10), PixelOfCell(10), game().sprites.wallBlock, PutMode::Xor);
  PutImage(screen(), PixelOfCell(10), PixelOfCell(46), game().sprites.wallBlock, PutMode::Xor);
  // The screen is blank once the two XORed images are taken away, so cells (0, 5), (5, 0) and (64,
  // 5) were walled in the field yet left no pixel on the screen.
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(screen().At(x, y), 0) << x << "," << y;
}

TEST_F(LevelWallsTest, WallsOverTheWormsStartCellsReplaceItsCode) {
  // Length 6 at pixel (320, 240) lays the body in column 32, rows 24..29, as the loop below
  // expects.
  game().counters.wormLength = 6;
  InitWormBody(game(), 320, 240, 5);
  // Columns 30..34 of rows 26..27 cross the body at two cells, which turn into Wall while rows 24,
  // 25, 28 and 29 keep WormBody.
  SetLevel(1, 3, {{30, 26}, {34, 0}, {0, 27}});
  DrawLevelWalls(game(), 1);
  for (int row = 24; row <= 29; ++row) {
    EXPECT_EQ(Cell(32, row), row == 26 || row == 27 ? CellCode::Wall : CellCode::WormBody) << row;
  }
}

struct LevelChoice {
  int level;
  int tableLevel;  // 0: no walls
};

class LevelChoiceTest : public LevelWallsTest, public ::testing::WithParamInterface<LevelChoice> {};

// Level numbers past 10 wrap to the table's levels 1..10: 11 gives 1, 20 gives 10, and 32767 =
// 3276 * 10 + 7 gives 7; zero and negative numbers draw no walls.
TEST_P(LevelChoiceTest, LevelsPastTheTenthStartAgainAtTheFirst) {
  // Level k of the table walls the one cell (k + 2, 3).
  for (std::int16_t k = 1; k <= 10; ++k) {
    // Level k walls column k + 2, so each table level leaves a different single cell and the test
    // can tell which level was drawn.
    const auto column = static_cast<std::int16_t>(k + 2);
    SetLevel(k, 3, {{column, 3}, {column, 0}, {0, 3}});
  }
  const LevelChoice& choice = GetParam();
  DrawLevelWalls(game(), choice.level);
  const Cells expected = choice.tableLevel == 0 ? Cells{} : Cells{{choice.tableLevel + 2, 3}};
  EXPECT_EQ(WallCells(), expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, LevelChoiceTest,
                         ::testing::Values(LevelChoice{1, 1}, LevelChoice{10, 10}, LevelChoice{11, 1},
                                           LevelChoice{20, 10}, LevelChoice{21, 1}, LevelChoice{32767, 7},
                                           // Level 0 of the table is the exit gate, not a level's walls.
                                           LevelChoice{0, 0}, LevelChoice{-1, 0}, LevelChoice{-32768, 0}),
                         [](const ::testing::TestParamInfo<LevelChoice>& test) {
                           return "Level" + ReadableName(test.param.level);
                         });

// The gate is a bar over columns 31..33 of row 20 with posts in columns 31 and 33 down to row 24,
// eleven cells; (32, 21) between the posts is the exit cell.
const Cells kGateCells = Union(Rectangle(31, 20, 33, 20), Union(Rectangle(31, 21, 31, 24), Rectangle(33, 21, 33, 24)));

// Blinking XORs the wall block over whatever the screen shows at each gate cell and writes the
// gate's codes into the field, Food at the exit cell included; a second blink restores the pixels
// but keeps the codes.
TEST_F(LevelWallsTest, TheGateBlinksOverWhatTheScreenShows) {
  FillScreenWithAPattern();
  const auto before = std::make_unique<Screen>(screen());
  SetCell(32, 21, CellCode::Food);
  const PlayField fieldBefore = game().field;

  BlinkExitGate(game());
  EXPECT_EQ(WallCells(), kGateCells);
  EXPECT_EQ(Cell(32, 21), CellCode::ExitCell);
  for (int c = 0; c < kFieldColumns; ++c) {
    for (int r = 0; r < kFieldRows; ++r) {
      // The gate's cells and the exit cell are skipped; every other cell must keep the code it had
      // before blinking.
      if (kGateCells.contains({c, r}) || (c == 32 && r == 21)) continue;
      EXPECT_EQ(Cell(c, r), ReadCell(fieldBefore, c, r)) << c << "," << r;
    }
  }
  const std::vector<std::uint8_t>& block = game().sprites.wallBlock.pixels;
  for (const auto& [c, r] : kGateCells) {
    const Sprite shown = ImageAtCell(c, r);
    const Sprite pattern = GetImage(*before, PixelOfCell(c), PixelOfCell(r), PixelOfCell(c) + 10, PixelOfCell(r) + 10);
    for (std::size_t i = 0; i < block.size(); ++i) {
      // Each gate pixel must be the earlier pattern pixel XOR the wall block pixel, so the blink
      // never copies over what was shown.
      ASSERT_EQ(shown.pixels[i], pattern.pixels[i] ^ block[i]) << c << "," << r;
    }
  }
  EXPECT_EQ(ImageAtCell(32, 21).pixels,
            GetImage(*before, PixelOfCell(32), PixelOfCell(21), PixelOfCell(32) + 10, PixelOfCell(21) + 10).pixels)
      << "nothing is drawn for the exit cell";

  BlinkExitGate(game());
  // Two XORs of the same block cancel, so the whole screen equals the snapshot again, while the
  // field still holds the gate.
  EXPECT_EQ(screen().pixels, before->pixels);
  EXPECT_EQ(WallCells(), kGateCells);
  EXPECT_EQ(Cell(32, 21), CellCode::ExitCell);
}

TEST_F(LevelWallsTest, TheGateOpeningOverAMineMakesItAWall) {
  // A mine under a gate post shows how the gate treats an occupied cell: its code becomes Wall,
  // while its image stays under the XORed block.
  SetCell(31, 22, CellCode::Mine);
  PutImage(screen(), PixelOfCell(31), PixelOfCell(22), game().sprites.mine, PutMode::Copy);
  BlinkExitGate(game());
  EXPECT_EQ(Cell(31, 22), CellCode::Wall);
  const Sprite shown = ImageAtCell(31, 22);
  for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
    EXPECT_EQ(shown.pixels[i], game().sprites.mine.pixels[i] ^ game().sprites.wallBlock.pixels[i]) << i;
  }
  BlinkExitGate(game());
  EXPECT_EQ(ImageAtCell(31, 22).pixels, game().sprites.mine.pixels) << "the mine's image stays under the gate";
  EXPECT_EQ(Cell(31, 22), CellCode::Wall);
}

}  // namespace
}  // namespace tavolen::testing
