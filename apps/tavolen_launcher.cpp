// The `tavolen` players start: prepares the player's game directory and
// runs the game there. It finds the game and the shipped files relative to
// its own place, so an installed tree can be moved.
#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "launcher/game_directory.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCannotPrepare = 1;
constexpr int kCannotStart = 127;

bool StartedFromDesktop() {
  const char* value = std::getenv("TAVOLEN_FROM_DESKTOP");
  return value != nullptr && std::string_view(value) == "1";
}

// On standard error, and in a message box for a player who started the game
// from the desktop menu and sees no terminal.
void ReportFailure(const std::string& text) {
  std::cerr << "tavolen: " << text << std::endl;
  if (StartedFromDesktop()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tavolen !", text.c_str(), nullptr);
}

fs::path GameDirectory(const fs::path& shipped_directory) {
  const fs::path directory = tavolen::GameDirectoryPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  for (const std::string& warning : tavolen::PrepareGameDirectory(directory, shipped_directory)) {
    std::cerr << "tavolen: " << warning << std::endl;
  }
  return directory;
}

}  // namespace

int main(int argc, char** argv) {
  std::error_code error;
  const fs::path here = fs::read_symlink("/proc/self/exe", error).parent_path();
  const std::string program = (here / TAVOLEN_PROGRAM_FROM_BIN).lexically_normal().string();
  // With arguments the game only answers --help or --version, or refuses
  // them; that needs no game directory.
  if (argc == 1) {
    try {
      const fs::path directory = GameDirectory((here / TAVOLEN_DATA_FROM_BIN).lexically_normal());
      if (chdir(directory.c_str()) != 0) {
        throw tavolen::GameDirectoryError("cannot enter the game directory \"" + directory.string() +
                                          "\": " + std::strerror(errno));
      }
    } catch (const tavolen::GameDirectoryError& failure) {
      ReportFailure(failure.what());
      return kCannotPrepare;
    }
  }
  argv[0] = const_cast<char*>(program.c_str());
  execv(program.c_str(), argv);
  ReportFailure("cannot start the game \"" + program + "\": " + std::strerror(errno));
  return kCannotStart;
}
