/*
 * Checks how a four-by-three picture is placed on an output of any size and at what scale it
 * opens. PictureArea gives the largest centred four-by-three rectangle, WholeScale a whole-number
 * scale for it, and OpeningScale the scale for a desktop of a given size.
 */
#include "platform/picture_area.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tavolen {

// Lets gtest print a PictureRect in failure messages as width x height at (x, y).
void PrintTo(const PictureRect& rect, std::ostream* out) {
  *out << rect.width << "x" << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

namespace {

TEST(PictureAreaTest, FillsTheOutputWithTheLargestCentredFourByThree) {
  struct Case {
    int width, height;
    PictureRect area;
    int wholeScale;
  };
  // For 1920 x 1080 the height limits: 1080 * 4 / 3 = 1440 wide, centred at (1920 - 1440) / 2 =
  // 240, and 1440 holds 640 twice, so scale 2. An empty output still expects scale 1.
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}, 1},          {1280, 960, {0, 0, 1280, 960}, 2},
      {1366, 768, {171, 0, 1024, 768}, 1},      {1920, 1080, {240, 0, 1440, 1080}, 2},
      {1300, 1000, {0, 12, 1300, 975}, 2},      {800, 480, {80, 0, 640, 480}, 1},
      {1279, 959, {0, 0, 1278, 958}, 1},        {3840, 2160, {480, 0, 2880, 2160}, 4},
      {320, 240, {0, 0, 320, 240}, 1},          {320, 400, {0, 80, 320, 240}, 1},
      {0, 0, {0, 0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    const PictureRect area = PictureArea(c.width, c.height);
    EXPECT_EQ(area, c.area) << c.width << "x" << c.height;
    EXPECT_EQ(WholeScale(area), c.wholeScale) << c.width << "x" << c.height;
  }
}

TEST(PictureAreaTest, OpensAtTheLargestScaleThatFitsTheDesktopComfortably) {
  EXPECT_EQ(OpeningScale(1920, 1050), 2);
  EXPECT_EQ(OpeningScale(1366, 740), 1);
  EXPECT_EQ(OpeningScale(2560, 1410), 2);
  EXPECT_EQ(OpeningScale(3840, 2130), 4);
  // An exact fit of twice 640 x 480 expects 1, and so does a desktop smaller than 640 x 480.
  EXPECT_EQ(OpeningScale(1280, 960), 1);
  EXPECT_EQ(OpeningScale(600, 400), 1);
}

}  // namespace
}  // namespace tavolen
