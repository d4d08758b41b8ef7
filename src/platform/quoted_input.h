// Quoting what a file or a player gave in a message: a short excerpt in
// double quotes, so that a huge token cannot flood a terminal or a message
// box, and control characters and bytes above 0x7E cannot act on the
// terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavolen {

// The longest part of the input a message quotes.
inline constexpr std::size_t kLongestQuote = 40;

// The input in double quotes: its first 40 bytes, each byte below 0x20 or
// above 0x7E (and a backslash or a double quote) written as \xNN, and "..."
// after the closing quote when the input is longer.
std::string QuotedInput(std::string_view input);

}  // namespace tavolen
