#include "platform/picture_area.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tavolen {

void PrintTo(const PictureRect& rect, std::ostream* out) {
  *out << rect.width << "x" << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}

namespace {

TEST(PictureAreaTest, UsesTheLargestWholeScaleCentred) {
  struct Case {
    int width, height;
    PictureRect area;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},         {1280, 960, {0, 0, 1280, 960}}, {1920, 1080, {320, 60, 1280, 960}},
      {1300, 1000, {10, 20, 1280, 960}},    {800, 480, {80, 0, 640, 480}},  {1279, 959, {319, 239, 640, 480}},
      {3840, 2160, {640, 120, 2560, 1920}},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureArea(c.width, c.height), c.area) << c.width << "x" << c.height;
}

TEST(PictureAreaTest, ShrinksToFitAnOutputSmallerThanThePicture) {
  EXPECT_EQ(PictureArea(320, 240), (PictureRect{0, 0, 320, 240}));
  EXPECT_EQ(PictureArea(400, 240), (PictureRect{40, 0, 320, 240}));
  EXPECT_EQ(PictureArea(320, 400), (PictureRect{0, 80, 320, 240}));
}

TEST(PictureAreaTest, OpensAtTheLargestScaleThatFitsTheDesktopComfortably) {
  EXPECT_EQ(OpeningScale(1920, 1050), 2);
  EXPECT_EQ(OpeningScale(1366, 740), 1);
  EXPECT_EQ(OpeningScale(2560, 1410), 2);
  EXPECT_EQ(OpeningScale(3840, 2130), 4);
  EXPECT_EQ(OpeningScale(1280, 960), 1);
  EXPECT_EQ(OpeningScale(600, 400), 1);
}

}  // namespace
}  // namespace tavolen
