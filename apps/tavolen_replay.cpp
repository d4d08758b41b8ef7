// tavolen-replay: runs the whole game on the headless backend, driven by a
// script of keys, waits and snapshots; deterministic for a given seed.
//
//   tavolen-replay [--dir DIR] [--seed N] SCRIPT
//   tavolen-replay --help | --version
#include <charconv>
#include <cstring>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <variant>

#include "platform/dos.h"
#include "standard_options.h"
#include "replay/replay_runner.h"
#include "replay/replay_script.h"

namespace {

constexpr int kUsageError = 64;
constexpr int kInputError = 66;

constexpr std::string_view kUsage =
    "usage: tavolen-replay [--dir DIR] [--seed N] SCRIPT\n"
    "Runs the whole game without a window, driven by the script's keys and waits.\n"
    "  --dir DIR   the game's directory with its level and score files (default: .)\n"
    "  --seed N    the seed of the game's random numbers (default: 1)\n"
    "See tavolen-replay(1) for the script's commands.\n";

int Usage(std::string_view problem) {
  std::cerr << "tavolen-replay: " << problem << "\n" << kUsage;
  return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = tavolen::AnswerStandardOptions(argc, argv, "tavolen-replay", kUsage)) return *answered;
  tavolen::ReplayOptions options{tavolen::CurrentProgramDirectory(), 1};
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if ((argument == "--dir" || argument == "--seed") && i + 1 == argc) return Usage(std::string(argument) + " needs a value");
    if (argument == "--dir") {
      options.programDirectory = argv[++i];
      if (!options.programDirectory.ends_with('/')) options.programDirectory += '/';
    } else if (argument == "--seed") {
      const std::string_view value = argv[++i];
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
      if (error != std::errc{} || end != value.data() + value.size()) return Usage("--seed needs a whole number");
    } else if (argument.starts_with("--") || !scriptPath.empty()) {
      return Usage("unexpected argument " + std::string(argument));
    } else {
      scriptPath = argument;
    }
  }
  if (scriptPath.empty()) return Usage("no script given");

  std::string text;
  if (const int error = tavolen::ReadWholeFile(scriptPath, text)) {
    std::cerr << "tavolen-replay: cannot read " << scriptPath << ": " << std::strerror(error) << "\n";
    return kInputError;
  }
  const tavolen::ReplayScript script = tavolen::ParseReplayScript(text);
  if (const auto* bad = std::get_if<tavolen::ReplayScriptError>(&script)) {
    std::cerr << scriptPath << ":" << bad->line << ": " << bad->message << "\n";
    return kUsageError;
  }
  return tavolen::RunReplay(std::get<std::vector<tavolen::ReplayCommand>>(script), options, std::cout, std::cerr);
}
