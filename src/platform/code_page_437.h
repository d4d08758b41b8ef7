// Typed text arrives as UTF-8; the game knows the characters of code page
// 437, the character set of its font.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tavolen {

// The code page 437 code of a printable character, or nothing when the
// character has no place there (control characters have none either).
std::optional<unsigned char> CodePage437Of(char32_t character);
// The characters of a UTF-8 text; malformed bytes are skipped.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace tavolen
