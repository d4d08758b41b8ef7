// The player's game directory, where the desktop game runs: the level file
// and the two score files, first copied from the shipped ones.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavolen {

// The game cannot be played: there is no game directory, or it lacks a
// file that could not be put there. what() says why, for the player.
class GameDirectoryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// $XDG_DATA_HOME/tavolen when XDG_DATA_HOME is an absolute path, otherwise
// $HOME/.local/share/tavolen. Either may be null (unset). Throws
// GameDirectoryError when HOME is needed but unset or not an absolute path.
std::filesystem::path GameDirectoryPath(const char* xdg_data_home, const char* home);

// The name of the file in the game directory that records which shipped
// level file was copied there last.
inline constexpr const char* kShippedLevelRecord = ".muros.fil.shipped";

// Makes the game directory and puts the shipped files into it:
//  - a missing level or score file is copied from shipped_directory; a
//    file that appears meanwhile (another start) is never replaced;
//  - a level file that is still the copy of an earlier shipped one is
//    replaced by the shipped one; a level file the player changed is kept;
//  - existing score files are never touched.
// New files are written under unique names and then linked or renamed into
// place, so starts at the same time do not disturb each other.
//
// Returns warnings for writes that failed while the files needed for play
// are in place (an older level file kept on a full disk, say); throws
// GameDirectoryError when the directory cannot be made or a needed file is
// missing and cannot be written.
std::vector<std::string> PrepareGameDirectory(const std::filesystem::path& game_directory,
                                              const std::filesystem::path& shipped_directory);

}  // namespace tavolen
