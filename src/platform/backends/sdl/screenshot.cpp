/*
 * Saves a PNG of the screen into the player's XDG pictures folder. PicturesFolder reads
 * user-dirs.dirs from XDG_CONFIG_HOME, or from home's .config, and passes its text to
 * PicturesFolderOf. That picks the folder from the last valid XDG_PICTURES_DIR line and falls back
 * to home. SaveScreenshot then creates the folder, FreeName finds an unused timestamped name, and
 * WritePng writes the file.
 */
#include "platform/backends/sdl/screenshot.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/dos.h"
#include "platform/image_files.h"
#include "platform/local_time_stamp.h"

namespace tavolen {
namespace {

constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR=";
constexpr std::string_view kHomePrefix = "$HOME";

std::string EnvironmentOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  // Only absolute values are taken: an unset or relative variable gives the fallback, so an unset
  // HOME yields "/".
  return value != nullptr && value[0] == '/' ? value : fallback;
}

// The value of a line KEY="VALUE" after its key, without the quotes.
std::string_view QuotedValue(std::string_view rest) {
  if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') return {};
  return rest.substr(1, rest.size() - 2);
}

std::string PicturesFolder() {
  const std::string home = EnvironmentOr("HOME", "/");
  std::string userDirs;
  ReadWholeFile(EnvironmentOr("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs", userDirs);
  return PicturesFolderOf(userDirs, home);
}

std::filesystem::path FreeName(const std::filesystem::path& folder) {
  const std::string stem = "tavolen-" + LocalTimeStamp();
  std::filesystem::path path = folder / (stem + ".png");
  // If "tavolen-STAMP.png" exists, "tavolen-STAMP-2.png" is tried, then "-3", and so on until a
  // name is free.
  for (int count = 2; std::filesystem::exists(path); ++count) {
    path = folder / (stem + "-" + std::to_string(count) + ".png");
  }
  return path;
}

}  // namespace

std::string PicturesFolderOf(std::string_view userDirs, const std::string& home) {
  std::string folder = home;
  while (!userDirs.empty()) {
    const std::size_t end = userDirs.find('\n');
    std::string_view line = userDirs.substr(0, end);
    // A last line without a newline is still read: npos takes the rest and empties userDirs, which
    // ends the loop.
    userDirs = end == std::string_view::npos ? std::string_view{} : userDirs.substr(end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    if (!line.starts_with(kPicturesKey)) continue;
    const std::string_view value = QuotedValue(line.substr(kPicturesKey.size()));
    // With home "/home/p" and value "$HOME/Pictures" the folder becomes "/home/p/Pictures". An
    // unquoted value comes back empty, and a relative one matches neither branch, so each leaves
    // the earlier folder in place.
    if (value.starts_with(kHomePrefix)) {
      folder = home + std::string(value.substr(kHomePrefix.size()));
    } else if (value.starts_with('/')) {
      folder = value;
    }
  }
  return folder;
}

std::string SaveScreenshot(const Screen& screen, std::string& error) {
  const std::filesystem::path folder = PicturesFolder();
  std::error_code made;
  // An existing folder is not an error; made is set only when creation fails.
  std::filesystem::create_directories(folder, made);
  if (made) {
    error = "cannot make " + folder.string() + ": " + made.message();
    return {};
  }
  const std::string path = FreeName(folder).string();
  return WritePng(path, screen, error) ? path : std::string{};
}

}  // namespace tavolen
