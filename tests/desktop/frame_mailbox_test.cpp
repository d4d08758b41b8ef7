#include "platform/backends/sdl/frame_mailbox.h"

#include <gtest/gtest.h>

#include <memory>

namespace tavolen {
namespace {

TEST(FrameMailboxTest, HandsOverOnlyChangedPicturesAndOnlyTheNewest) {
  FrameMailbox mailbox;
  Screen screen;
  std::unique_ptr<Screen> shown;
  EXPECT_FALSE(mailbox.TakeNewest(shown));

  EXPECT_TRUE(mailbox.Offer(screen));   // the first picture: tell the display
  EXPECT_FALSE(mailbox.Offer(screen));  // unchanged: nothing new
  PutPixel(screen, 3, 4, 9);
  EXPECT_FALSE(mailbox.Offer(screen));  // the display was told already
  ASSERT_TRUE(mailbox.TakeNewest(shown));
  EXPECT_EQ(shown->At(3, 4), 9);
  EXPECT_FALSE(mailbox.TakeNewest(shown));

  SetBkColor(screen, 4);
  EXPECT_TRUE(mailbox.Offer(screen));
  ASSERT_TRUE(mailbox.TakeNewest(shown));
  EXPECT_EQ(shown->backgroundColour, 4);
  EXPECT_EQ(shown->At(3, 4), 9);
}

}  // namespace
}  // namespace tavolen
