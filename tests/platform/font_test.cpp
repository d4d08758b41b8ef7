#include "platform/font8x8.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavolen {
namespace {

using Glyph = std::array<std::uint8_t, 8>;

bool IsBlank(const Glyph& glyph) {
  return std::ranges::all_of(glyph, [](std::uint8_t row) { return row == 0; });
}

TEST(Font8x8, SpaceAndNulAreBlank) {
  EXPECT_TRUE(IsBlank(kFont8x8[' ']));
  EXPECT_TRUE(IsBlank(kFont8x8[0x00]));
}

TEST(Font8x8, PrintableAsciiHasPixels) {
  for (std::size_t code = '!'; code <= '~'; ++code) {
    EXPECT_FALSE(IsBlank(kFont8x8[code])) << "code " << code;
  }
}

TEST(Font8x8, LettersDiffer) {
  EXPECT_NE(kFont8x8['A'], kFont8x8['B']);
  EXPECT_NE(kFont8x8['O'], kFont8x8['0']);
}

// The block characters pin down the code page order and the bit order: the
// leftmost pixel is the most significant bit, row 0 is the top.
TEST(Font8x8, BlockCharacters) {
  struct Case {
    std::size_t code;
    Glyph rows;
  };
  const Case cases[] = {
      {0xDB, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},  // full block
      {0xDC, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},  // lower half
      {0xDD, {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0}},  // left half
      {0xDE, {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}},  // right half
      {0xDF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}},  // upper half
  };
  for (const Case& c : cases) EXPECT_EQ(kFont8x8[c.code], c.rows) << "code " << c.code;
}

}  // namespace
}  // namespace tavolen
