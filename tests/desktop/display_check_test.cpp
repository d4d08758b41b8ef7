// Whether the desktop game finds a display to open its window on.
#include "platform/backends/sdl/display_check.h"

#include <gtest/gtest.h>

namespace tavolen {
namespace {

TEST(DisplayCheck, ANamedDisplayOrAChosenDriverOpensTheWindow) {
  struct Case {
    const char* videoDriver;
    const char* display;
    const char* waylandDisplay;
    bool opens;
  };
  // Only all-null or all-empty values give a missing display; a display, a Wayland display or a
  // chosen video driver opens the window, and a named driver does so even beside an empty display.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, false}, {"", "", "", false},
      {nullptr, ":0", nullptr, true},     {nullptr, nullptr, "wayland-0", true},
      {"offscreen", nullptr, nullptr, true}, {"x11", "", nullptr, true},
  };
  for (const Case& c : cases) {
    const auto missing = MissingDisplay(c.videoDriver, c.display, c.waylandDisplay);
    // Null values print as "-", so a failure shows which case failed.
    EXPECT_EQ(!missing.has_value(), c.opens) << (c.videoDriver ? c.videoDriver : "-") << " "
                                             << (c.display ? c.display : "-") << " "
                                             << (c.waylandDisplay ? c.waylandDisplay : "-");
  }
  // The message for no display at all must name DISPLAY.
  EXPECT_NE(MissingDisplay(nullptr, nullptr, nullptr)->find("DISPLAY"), std::string::npos);
}

}  // namespace
}  // namespace tavolen
