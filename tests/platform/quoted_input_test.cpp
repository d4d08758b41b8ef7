// Quoting input in messages: short, escaped, marked when cut.
#include "platform/quoted_input.h"

#include <gtest/gtest.h>

#include <string>

namespace tavolen {
namespace {

TEST(QuotedInput, ShortEscapedAndMarkedWhenCut) {
  struct Case {
    std::string input;
    std::string quoted;
  };
  // Bytes outside printable ASCII, the quote and the backslash become \xHH in capitals; input
  // beyond 40 characters is cut, with ... after the closing quote.
  const Case cases[] = {
      {"5,6", "\"5,6\""},
      {"", "\"\""},
      {"\x1B[2J", "\"\\x1B[2J\""},
      {"caf\xC3\xA9", "\"caf\\xC3\\xA9\""},
      {"a\"b\\c\x7F", "\"a\\x22b\\x5Cc\\x7F\""},
      {std::string(40, 'x'), "\"" + std::string(40, 'x') + "\""},
      {std::string(10'000'000, 'x'), "\"" + std::string(40, 'x') + "\"..."},
  };
  // Failures are labelled with the short expected quoting, not the raw input.
  for (const Case& c : cases) EXPECT_EQ(QuotedInput(c.input), c.quoted) << c.quoted;
}

}  // namespace
}  // namespace tavolen
