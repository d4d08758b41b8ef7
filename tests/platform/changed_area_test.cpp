/*
 * ChangedArea compares two Screen values and returns the PictureRect that bounds what they show
 * differently, or nullopt when they show the same. Each case copies a freshly initialised screen
 * and applies one change to the copy, so the change is the only difference between the two.
 */
#include "platform/changed_area.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace tavolen {

// Lets gtest print a PictureRect in failure messages.
void PrintTo(const PictureRect& rect, std::ostream* out);

namespace {

TEST(ChangedAreaTest, BoundsWhatTheScreenShowsDifferently) {
  const struct {
    const char* change;
    std::function<void(Screen&)> make;
    // The rectangle reads as x, y, width, height. For example, the pixels at (300,100) and
    // (100,200) span x 100 to 300 and y 100 to 200, giving width 201 and height 101.
    std::optional<PictureRect> area;
  } cases[] = {
      {"nothing", [](Screen&) {}, std::nullopt},
      {"a pixel drawn in the colour it had", [](Screen& s) { PutPixel(s, 5, 5, 0); }, std::nullopt},
      {"one pixel", [](Screen& s) { PutPixel(s, 10, 20, 4); }, PictureRect{10, 20, 1, 1}},
      {"the corners", [](Screen& s) { PutPixel(s, 639, 0, 4); PutPixel(s, 0, 479, 4); },
       PictureRect{0, 0, 640, 480}},
      {"two pixels apart", [](Screen& s) { PutPixel(s, 300, 100, 4); PutPixel(s, 100, 200, 2); },
       PictureRect{100, 100, 201, 101}},
      {"the background colour", [](Screen& s) { SetBkColor(s, 3); }, PictureRect{0, 0, 640, 480}},
      {"the mode", [](Screen& s) { CloseGraph(s); }, PictureRect{0, 0, 640, 480}},
  };
  for (const auto& c : cases) {
    Screen before;
    InitGraph(before);
    // Copying after InitGraph leaves both screens in the same mode, with the same pixels.
    Screen after = before;
    c.make(after);
    EXPECT_EQ(ChangedArea(before, after), c.area) << c.change;
  }
}

// The screens here never enter graphics mode. Two equal copies give nullopt, and one extra text
// line marks the whole 640 x 480 screen.
TEST(ChangedAreaTest, TextModeChangesWithItsText) {
  Screen before;
  Screen after = before;
  EXPECT_EQ(ChangedArea(before, after), std::nullopt);
  after.textLines.push_back("Runtime error 2");
  EXPECT_EQ(ChangedArea(before, after), (PictureRect{0, 0, 640, 480}));
}

}  // namespace
}  // namespace tavolen
