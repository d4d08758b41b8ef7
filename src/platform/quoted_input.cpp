/*
 * Builds a short, escaped quotation of raw input, in which printable bytes pass through and every
 * other byte becomes two uppercase hex digits.
 */
#include "platform/quoted_input.h"

namespace tavolen {

std::string QuotedInput(std::string_view input) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string text = "\"";
  for (const char c : input.substr(0, kLongestQuote)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte <= 0x7E && c != '\\' && c != '"') {
      text += c;
    } else {
      text += "\\x";
      text += kHexDigits[byte >> 4];
      text += kHexDigits[byte & 0x0F];
    }
  }
  text += '"';
  // The ellipsis depends on the full input's length, so an input of exactly 40 bytes gets none.
  if (input.size() > kLongestQuote) text += "...";
  return text;
}

}  // namespace tavolen
