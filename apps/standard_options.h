// The two options every program of the game answers the same way: --help
// (or -h) prints how to use it, --version its name and version; both to
// standard output, and the program then ends with exit code 0.
#pragma once

#include <iostream>
#include <optional>
#include <string_view>

namespace tavolen {

// The exit code when the arguments ask for help or the version, which are
// answered before anything else is looked at.
inline std::optional<int> AnswerStandardOptions(int argc, char** argv, std::string_view program,
                                                std::string_view usage) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      std::cout << usage;
      return 0;
    }
    if (argument == "--version") {
      std::cout << program << ' ' << TAVOLEN_VERSION << '\n';
      return 0;
    }
  }
  return std::nullopt;
}

}  // namespace tavolen
