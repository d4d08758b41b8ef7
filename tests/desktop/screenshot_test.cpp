/*
 * Checks PicturesFolderOf against user-dirs file texts with home /home/ann. A quoted
 * XDG_PICTURES_DIR gives its folder with $HOME expanded, and commented lines and CRLF endings are
 * handled. Empty, unquoted or relative entries fall back to home.
 */
#include "platform/backends/sdl/screenshot.h"

#include <gtest/gtest.h>

namespace tavolen {
namespace {

TEST(ScreenshotTest, PicturesFolderFollowsTheUserDirectories) {
  struct Case {
    const char* userDirs;
    const char* folder;
  };
  const Case cases[] = {
      {"", "/home/ann"},
      {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ann/Pictures"},
      {"# XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\r\n", "/home/ann/Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/photos\"", "/srv/photos"},
      {"XDG_PICTURES_DIR=$HOME/Unquoted\n", "/home/ann"},
      {"XDG_PICTURES_DIR=\"relative/path\"\n", "/home/ann"},
  };
  for (const Case& c : cases) EXPECT_EQ(PicturesFolderOf(c.userDirs, "/home/ann"), c.folder) << c.userDirs;
}

}  // namespace
}  // namespace tavolen
