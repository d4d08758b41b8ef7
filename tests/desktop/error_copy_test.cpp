/*
 * Checks how ShortMessage trims an error text for a message box: the last three non-empty lines,
 * at most 160 bytes followed by "...", whole characters only and escaped control bytes.
 */
#include "platform/backends/sdl/error_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace tavolen {
namespace {

TEST(ErrorCopyTest, AMessageBoxShowsTheLastLinesCutShortAndEscaped) {
  const std::string longLine(10'000, 'x');
  // The two-byte character takes bytes 160 and 161, across the 160-byte limit, so the cut comes
  // before it.
  const std::string accents = std::string(159, 'a') + "\xC3\xA9" + "tail";
  struct Case {
    const char* what;
    std::string written;
    std::string shown;
  } cases[] = {
      {"one line", "Runtime error 2: cannot open muros.fil\n", "Runtime error 2: cannot open muros.fil"},
      {"the last three lines", "1\n2\n\n3\n4\n", "2\n3\n4"},
      {"a huge line", longLine + "\n", std::string(160, 'x') + "..."},
      {"a cut between whole characters", accents, std::string(159, 'a') + "..."},
      {"control characters", "bad \x1B[31m\tname", "bad \\x1B[31m\\x09name"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortMessage(c.written), c.shown) << c.what;
}

}  // namespace
}  // namespace tavolen
