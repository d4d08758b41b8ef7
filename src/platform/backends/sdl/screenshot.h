// F12's picture: the screen as the window shows it, exactly 640 x 480, as a
// PNG in the player's pictures folder, named after the moment it was taken
// ("tavolen-20250131-235959.png", with "-2", "-3", ... when one of that
// name is there already).
#pragma once

#include <string>
#include <string_view>

#include "platform/screen.h"

namespace tavolen {

// The pictures folder of the XDG user directories, from the text of
// user-dirs.dirs: its XDG_PICTURES_DIR ("$HOME/..." or an absolute path),
// else the home folder itself.
std::string PicturesFolderOf(std::string_view userDirs, const std::string& home);

// Writes the picture into the player's pictures folder, making the folder
// when it is missing. Returns the file's path, or sets error and returns
// an empty string.
std::string SaveScreenshot(const Screen& screen, std::string& error);

}  // namespace tavolen
