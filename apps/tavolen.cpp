// The desktop game: SDL2's window, keyboard and sound around the virtual PC.
#include <iostream>
#include <string_view>

#include "game/game.h"
#include "game/program_flow.h"
#include "platform/backends/sdl/run_desktop.h"
#include "failure_report.h"
#include "platform/dos.h"
#include "platform/quoted_input.h"
#include "recording/kept_recordings.h"
#include "standard_options.h"

namespace {

// Returned when any argument other than --help, -h or --version is given.
constexpr int kUsageError = 64;

constexpr std::string_view kUsage =
    "usage: tavolen [--help | --version]\n"
    "The worm game in a window. Its level file and score files are kept in\n"
    "$XDG_DATA_HOME/tavolen (~/.local/share/tavolen), with the recordings of the\n"
    "last game and of each game that entered a best-score table. See tavolen(6).\n";

int Run(int argc, char** argv) {
  // The help and version options are looked for among all arguments first, so "tavolen --foo
  // --help" still prints the usage. Only argv[1] is named in the error.
  if (const auto answered = tavolen::AnswerStandardOptions(argc, argv, "tavolen", kUsage)) return *answered;
  if (argc > 1) {
    std::cerr << "tavolen: unexpected argument " << tavolen::QuotedInput(argv[1]) << "\n" << kUsage;
    return kUsageError;
  }
  // Declared in this order so they are destroyed in reverse: the recordings first, then the game,
  // then the backend the game was built on.
  tavolen::SdlBackend backend;
  tavolen::Game game(backend);
  const tavolen::KeptRecordings recordings(game, std::cerr);
  // The game runs as a callback inside the desktop loop, and its result becomes the exit code.
  return tavolen::RunDesktop(backend,
                             [&] { return tavolen::RunTavolen(game, tavolen::CurrentProgramDirectory()); });
}

}  // namespace

int main(int argc, char** argv) {
  return tavolen::ReportingFailures("tavolen", [&] { return Run(argc, argv); });
}
