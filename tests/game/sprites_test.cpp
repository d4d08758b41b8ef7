// The item, wall-block and worm images: their pixels, their colours and
// what their builds leave on the screen.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/start_up_images.h"
#include "game_fixture.h"
#include "sprites/item_sprites.h"
#include "sprites/worm_sprites.h"

namespace tavolen::testing {
namespace {

// Side of the square images read here, in pixels; pixel (column, row) of an image sits at index
// row * kSide + column of its pixel vector.
constexpr int kSide = 11;

// Rows of an image, "X" for a pixel in the given colour, "." for colour 0.
using Picture = std::vector<std::string>;

// Flattens the rows in row order, the same order as a Sprite's pixels; any character other than
// 'X' gives 0, so ".X." in colour 15 becomes 0, 15, 0.
std::vector<std::uint8_t> PixelsOf(const Picture& picture, int colour) {
  std::vector<std::uint8_t> pixels;
  for (const std::string& row : picture)
    for (char c : row) pixels.push_back(c == 'X' ? static_cast<std::uint8_t>(colour) : 0);
  return pixels;
}

// Rows first..last of an image.
std::vector<std::uint8_t> Rows(const Sprite& image, int first, int last) {
  // Slices whole rows with no bounds check, so last must be below kSide; rows 5..10, for example,
  // are indices 55 up to 121, which is 66 pixels.
  return {image.pixels.begin() + first * kSide, image.pixels.begin() + (last + 1) * kSide};
}

// For example, (10, 9) reads index 9 * 11 + 10 = 109.
std::uint8_t PixelOf(const Sprite& image, int column, int row) {
  return image.pixels[static_cast<std::size_t>(row * kSide + column)];
}

class SpritesTest : public GameTest {
 protected:
  // Colours run 1..15 and never 0, so any pixel found at 0 afterwards was written by the code
  // under test. For example, (314, 240) gives 1 + 2918 % 15 = 9.
  void FillScreenWithAPattern() {
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x) PutPixel(screen(), x, y, 1 + (7 * x + 3 * y) % 15);
  }

  // Sets the game's settings and the screen's own colours together, so code that reads either one
  // sees the same pair.
  void UseColours(int background, int foreground) {
    game().settings.backgroundColour = static_cast<std::int16_t>(background);
    game().settings.foregroundColour = static_cast<std::int16_t>(foreground);
    SetBkColor(screen(), background);
    SetColor(screen(), foreground);
  }
};

// The name becomes the test's name; every call below passes 320, 240, 5 to build.
struct ItemBuilder {
  const char* item;
  void (*build)(Game&, int, int, int);
};

class ItemBuildTest : public SpritesTest, public ::testing::WithParamInterface<ItemBuilder> {};

TEST_P(ItemBuildTest, LeavesItsRectangleAtColourZero) {
  FillScreenWithAPattern();
  // After this build the 11 by 11 square from 315..325 and 235..245 must be at colour 0, and the
  // pixel just left of it must still hold the pattern.
  GetParam().build(game(), 320, 240, 5);
  for (int y = 235; y <= 245; ++y)
    for (int x = 315; x <= 325; ++x) EXPECT_EQ(screen().At(x, y), 0) << x << "," << y;
  EXPECT_EQ(screen().At(314, 240), 1 + (7 * 314 + 3 * 240) % 15) << "and nothing outside it";
}

// The generator names each instance by its item, as in
// Items/ItemBuildTest.LeavesItsRectangleAtColourZero/Food.
INSTANTIATE_TEST_SUITE_P(Items, ItemBuildTest,
                         ::testing::Values(ItemBuilder{"Food", &BuildFoodImage},
                                           ItemBuilder{"WallBlock", &BuildWallBlockImage},
                                           ItemBuilder{"Mine", &BuildMineImage},
                                           ItemBuilder{"ShotBonus", &BuildShotBonusImage}),
                         [](const ::testing::TestParamInfo<ItemBuilder>& test) { return test.param.item; });

TEST_F(SpritesTest, TheFoodsStemAndTheCapsLowerEdgeArePixelExact) {
  const Sprite& food = game().sprites.food;
  // Rows 0..4 hold the arc of the cap; its pixels are the library's.
  const Picture lowerPart = {
      ".XXX...XXX.",  // 5
      "..X.....X..",  // 6
      "..X.....X..",  // 7
      "..X.....X..",  // 8
      "..XXXXXXX..",  // 9
      "...........",  // 10
  };
  // Rows 5..10 must match exactly, in colour 15.
  EXPECT_EQ(Rows(food, 5, 10), PixelsOf(lowerPart, 15));
  // The cap rows 0..4 are checked only at the edges: all of row 0 and all of columns 0 and 10 stay
  // at colour 0.
  for (int i = 0; i < kSide; ++i) {
    EXPECT_EQ(PixelOf(food, i, 0), 0) << i;
    EXPECT_EQ(PixelOf(food, 0, i), 0) << i;
    EXPECT_EQ(PixelOf(food, 10, i), 0) << i;
  }
}

// The head line sets, rows 0..9; row 10 also holds the first body segment.
const std::array<std::array<Picture, 2>, 4> kHeads = {{
    {{{"...........", ".X.......X.", ".X.......X.", ".XX.....XX.", "..X.....X..", "..XX...XX..", "..XX...XX..",
       "...X...X...", "...XXXXX...", "....XXX...."},
      {"...........", "....XXX....", "....XXX....", "....XXX....", "....XXX....", "...XXXXX...", "..XXXXXXX..",
       "...XXXXX...", "...XXXXX...", "....XXX...."}}},
    {{{"...........", ".XX........", "...XXX.....", "....XXXX...", ".......XXX.", ".......XXX.", ".......XXX.",
       "....XXXX...", "...XXX.....", ".XX........"},
      {"...........", "...........", "....XXX....", "...XXXXXX..", ".XXXXXXXXX.", ".XXXXXXXXX.", ".XXXXXXXXX.",
       "...XXXXXX..", "....XXX....", "..........."}}},
    {{{"...........", "....XXX....", "....XXX....", "...XXXXX...", "...X...X...", "..XX...XX..", "..XX...XX..",
       "..X.....X..", ".X.......X.", ".X.......X."},
      {"...........", "....XXX....", "...XXXXX...", "...XXXXX...", "..XXXXXXX..", "..XXXXXXX..", "..XXXXXXX..",
       "...XXXXX...", "....XXX....", "....XXX...."}}},
    {{{"...........", "........XX.", ".....XXX...", "...XXXX....", ".XXX.......", ".XXX.......", ".XXX.......",
       "...XXXX....", ".....XXX...", "........XX."},
      {"...........", "...........", "....XXX....", "..XXXXXX...", ".XXXXXXXXX.", ".XXXXXXXXX.", ".XXXXXXXXX.",
       "..XXXXXX...", "....XXX....", "..........."}}},
}};

TEST_F(SpritesTest, EveryHeadImageShowsItsLineSet) {
  for (std::size_t d = 0; d < 4; ++d) {
    for (std::size_t f = 0; f < 2; ++f) {
      // Only rows 0..9 are compared. The message counts directions and frames from 1, while the
      // arrays count from 0.
      EXPECT_EQ(Rows(game().sprites.head[d][f], 0, 9), PixelsOf(kHeads[d][f], 15))
          << "direction " << d + 1 << ", frame " << f + 1;
    }
  }
}

TEST_F(SpritesTest, TheLifeIconIsTheUpwardHeadOfFrameOne) {
  // Clears the screen first, so the cut-out holds only what DrawLifeIcon draws.
  ClearViewPort(screen());
  DrawLifeIcon(game(), 2);
  // With argument 2 the icon is expected at x 308..318, y 463..473.
  const Sprite icon = GetImage(screen(), 278 + 30, 463, 278 + 30 + 10, 463 + 10);
  EXPECT_EQ(Rows(icon, 0, 9), PixelsOf(kHeads[0][0], 15));
}

class RandomColoursTest : public SpritesTest, public ::testing::WithParamInterface<int> {};

// Over many builds the lines and segments take every colour 0..14 but the
// background; colour 15 is only the fill, seen inside a body segment's
// outline between its rings.
TEST_P(RandomColoursTest, NeverTheBackgroundNorFifteen) {
  const int background = GetParam();
  // The foreground is fixed at 15, so a line or outline that took 15 would be indistinguishable
  // from the fill.
  UseColours(background, 15);
  std::set<int> lineColours;
  std::set<int> segmentColours;
  // The images are rebuilt 60 times so that each allowed colour has the chance to appear in the
  // sets collected below.
  for (int build = 0; build < 60; ++build) {
    BuildWallBlockImage(game(), 320, 240, 5);
    const Sprite& block = game().sprites.wallBlock;
    // No pixel of a wall block may take the background colour, whatever its colour was picked as.
    for (std::uint8_t pixel : block.pixels) ASSERT_NE(pixel, background);
    // Checks the five lines that start at odd columns 1, 3, 5, 7 and 9 of row 1.
    for (int i = 1; i <= 9; i += 2) {
      // Line i runs from (i, 1) to (10 - i, 9); no other line ends there.
      const int top = PixelOf(block, i, 1);
      EXPECT_EQ(PixelOf(block, 10 - i, 9), top);
      EXPECT_NE(top, 15);
      lineColours.insert(top);
    }

    BuildWormImages(game(), 320, 240, 5);
    for (const Sprite& body : game().sprites.body) {
      ASSERT_EQ(PixelOf(body, 5, 5), 15) << "the segment is filled";
      for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
          const int pixel = PixelOf(body, column, row);
          ASSERT_NE(pixel, background);
          // Inside means strictly within radius 5 of the centre (5, 5). For example, (2, 2) gives
          // 18 and is inside, while (5, 0) and (1, 2) both give 25 and must not be 15.
          const bool inside = (column - 5) * (column - 5) + (row - 5) * (row - 5) < 25;
          ASSERT_TRUE(pixel != 15 || inside) << column << "," << row;
        }
      }
      // Pixel (5, 0) lies on the segment's outline, so the set collects outline colours rather
      // than the fill.
      segmentColours.insert(PixelOf(body, 5, 0));
    }
  }
  // With background 12 the expected set is {0..11, 13, 14}, 14 colours. Colour 0 is included.
  std::set<int> expected;
  for (int colour = 0; colour <= 14; ++colour)
    if (colour != background) expected.insert(colour);
  EXPECT_EQ(lineColours, expected);
  EXPECT_EQ(segmentColours, expected);
}

// The instances are named 12 and 3 by their backgrounds.
INSTANTIATE_TEST_SUITE_P(Backgrounds, RandomColoursTest, ::testing::Values(12, 3),
                         ::testing::PrintToStringParamName());

TEST_F(SpritesTest, TwoWallBlockBuildsDiffer) {
  // Seeding makes the two builds repeatable from run to run. They still must differ, because the
  // second build draws later values from the same generator.
  game().pc.random.Seed(2024);
  BuildWallBlockImage(game(), 320, 240, 5);
  const Sprite first = game().sprites.wallBlock;
  BuildWallBlockImage(game(), 320, 240, 5);
  EXPECT_NE(game().sprites.wallBlock.pixels, first.pixels);
}

TEST_F(SpritesTest, TheTailIsAllForeground) {
  UseColours(12, 14);
  for (int build = 0; build < 20; ++build) {
    BuildWormImages(game(), 320, 240, 5);
    const Sprite& tail = game().sprites.tail;
    // With background 12 and foreground 14, a tail pixel is either 0 or 14, never any other
    // colour.
    for (std::uint8_t pixel : tail.pixels) ASSERT_TRUE(pixel == 0 || pixel == 14) << int(pixel);
    EXPECT_EQ(PixelOf(tail, 5, 0), 14) << "its outer circle covers the last segment's edge";
  }
}

TEST_F(SpritesTest, BuildingTheWormImagesLeavesOnlyTheStartWormOnTheScreen) {
  FillScreenWithAPattern();
  BuildWormImages(game(), 320, 240, 5);
  // The head cell shows the last head drawn, right frame 2, under up frame 1.
  const std::vector<std::uint8_t> up1 = PixelsOf(kHeads[0][0], 15);
  const std::vector<std::uint8_t> right2 = PixelsOf(kHeads[3][1], 15);
  std::vector<std::uint8_t> bothHeads(up1.size());
  for (std::size_t i = 0; i < up1.size(); ++i) bothHeads[i] = up1[i] | right2[i];
  // Rows 0..9 only, because row 10 of the head cell also holds the first body segment.
  EXPECT_EQ(Rows(GetImage(screen(), 315, 235, 325, 245), 0, 9), bothHeads);
  EXPECT_EQ(GetImage(screen(), 315, 255, 325, 265).pixels, game().sprites.body[15].pixels);
  EXPECT_EQ(GetImage(screen(), 315, 285, 325, 295).pixels, game().sprites.tail.pixels);
  // Pixels (320, 250), (320, 260), (320, 270) and (320, 280) must hold the fill colour 15.
  for (int y = 250; y <= 280; y += 10) EXPECT_EQ(screen().At(320, y), 15) << "segment centred at y = " << y;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      // Skips the strip x 315..325, y 235..295 that holds the start worm; every other pixel,
      // including the earlier pattern, must now be 0.
      if (x >= 315 && x <= 325 && y >= 235 && y <= 295) continue;
      ASSERT_EQ(screen().At(x, y), 0) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace tavolen::testing
