/*
 * CodePage437Of maps a Unicode character to its code page 437 byte, or to nullopt when it has
 * none. DecodeUtf8 turns a UTF-8 string into code points and drops bytes that do not form a
 * well-formed sequence.
 */
#include "platform/code_page_437.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavolen {
namespace {

TEST(CodePage437Test, MapsPrintableCharactersToTheirCodes) {
  struct Case {
    char32_t character;
    std::optional<unsigned char> code;
  };
  // Control characters, DEL and characters outside the code page all give nullopt.
  const Case cases[] = {
      {U' ', 0x20},
      {U'A', 0x41},
      {U'~', 0x7E},
      {U'\u00C7', 0x80},
      {U'\u00E4', 0x84},
      {U'\u00DF', 0xE1},
      {U'\u25A0', 0xFE},
      {U'\u00A0', 0xFF},
      {U'\u20AC', std::nullopt},
      {U'\n', std::nullopt},
      {U'\x1B', std::nullopt},
      {U'\x7F', std::nullopt},
      {U'\U0001F600', std::nullopt},
  };
  for (const Case& c : cases) {
    // On failure, the character's code point is printed in hex.
    EXPECT_EQ(CodePage437Of(c.character), c.code) << std::hex << static_cast<std::uint32_t>(c.character);
  }
}

TEST(CodePage437Test, DecodesUtf8AndSkipsMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"),
            (std::vector<char32_t>{U'a', U'\u00E4', U'\u20AC', U'\U0001F600'}));
  // The literal is split because a hex escape takes every hex digit after it, so "\xFFb" would be
  // a single escape.
  EXPECT_EQ(DecodeUtf8(std::string("\xFF") + "b\xC3"), (std::vector<char32_t>{U'b'}));
  // A lead byte followed by a byte that cannot continue it is dropped, and the following byte is
  // still decoded.
  EXPECT_EQ(DecodeUtf8("\xC3(c"), (std::vector<char32_t>{U'(', U'c'}));
}

}  // namespace
}  // namespace tavolen
