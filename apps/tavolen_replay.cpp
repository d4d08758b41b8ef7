// tavolen-replay: runs the whole game on the headless backend, driven by a
// script of keys, waits and snapshots (deterministic for a given seed), or
// by a recording of a game played, which it checks.
//
//   tavolen-replay [--dir DIR] [--seed N] [--record FILE] SCRIPT
//   tavolen-replay --recording FILE [--video OUT.webm|OUT.mp4] [SCRIPT]
//   tavolen-replay --help | --version
//
// --record writes a recording of the scripted run, stopping where it stops.
// A script beside a recording takes snapshots only (screenshot, state,
// speaker, audio, and wait between them), timed from the start of the run.
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "failure_report.h"
#include "platform/dos.h"
#include "recording/recording.h"
#include "replay/recording_replay.h"
#include "replay/replay_runner.h"
#include "replay/replay_script.h"
#include "standard_options.h"

namespace {

constexpr int kUsageError = 64;
constexpr int kInputError = 66;

constexpr std::string_view kUsage =
    "usage: tavolen-replay [--dir DIR] [--seed N] [--record FILE] SCRIPT\n"
    "       tavolen-replay --recording FILE [--video OUT.webm|OUT.mp4] [SCRIPT]\n"
    "Runs the whole game without a window, driven by the script's keys and waits,\n"
    "or by a recording of a game, which it checks.\n"
    "  --dir DIR          the game's directory with its level and score files (default: .)\n"
    "  --seed N           the seed of the game's random numbers (default: 1)\n"
    "  --record FILE      also write a recording of the script's run\n"
    "  --recording FILE   replay this recording; a script beside it takes snapshots only\n"
    "  --video OUT        render the recording to a video with its sound (needs ffmpeg)\n"
    "See tavolen-replay(1) for the script's commands.\n";

int Usage(std::string_view problem) {
  std::cerr << "tavolen-replay: " << problem << "\n" << kUsage;
  return kUsageError;
}

struct Arguments {
  tavolen::ReplayOptions options{tavolen::CurrentProgramDirectory(), 1, {}};
  std::string scriptPath;
  std::string recordingPath;
  std::string videoPath;
};

// The arguments, or the exit code of a usage error already reported.
std::variant<Arguments, int> ParseArguments(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool takesValue =
        argument == "--dir" || argument == "--seed" || argument == "--recording" || argument == "--record" ||
                            argument == "--video";
    if (takesValue && i + 1 == argc) return Usage(std::string(argument) + " needs a value");
    if (argument == "--dir") {
      arguments.options.programDirectory = argv[++i];
      if (!arguments.options.programDirectory.ends_with('/')) arguments.options.programDirectory += '/';
    } else if (argument == "--seed") {
      const std::string_view value = argv[++i];
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), arguments.options.seed);
      if (error != std::errc{} || end != value.data() + value.size()) return Usage("--seed needs a whole number");
    } else if (argument == "--record") {
      arguments.options.recordTo = argv[++i];
    } else if (argument == "--video") {
      arguments.videoPath = argv[++i];
    } else if (argument == "--recording") {
      arguments.recordingPath = argv[++i];
    } else if (argument.starts_with("--") || !arguments.scriptPath.empty()) {
      return Usage("unexpected argument " + std::string(argument));
    } else {
      arguments.scriptPath = argument;
    }
  }
  if (arguments.scriptPath.empty() && arguments.recordingPath.empty()) return Usage("no script given");
  if (!arguments.recordingPath.empty() && !arguments.options.recordTo.empty()) {
    return Usage("--record makes a recording of a script's run, not of a recording's");
  }
  if (!arguments.videoPath.empty() && arguments.recordingPath.empty()) return Usage("--video needs --recording");
  if (!arguments.videoPath.empty() && !arguments.videoPath.ends_with(".webm") && !arguments.videoPath.ends_with(".mp4")) {
    return Usage("--video makes a .webm or an .mp4 file");
  }
  return arguments;
}

// The file's text, or the exit code of a refusal already reported: a file
// too large to be a script or a recording, or a FIFO or a device, is
// malformed input.
std::variant<std::string, int> ReadInput(const std::string& path) {
  std::string text;
  if (const int error = tavolen::ReadWholeFile(path, text)) {
    std::cerr << "tavolen-replay: cannot read " << path << ": " << tavolen::SystemErrorText(error) << "\n";
    return error == EFBIG || error == tavolen::kNotARegularFile ? kUsageError : kInputError;
  }
  return text;
}

// The script's commands, or the exit code of a refusal already reported.
std::variant<std::vector<tavolen::ReplayCommand>, int> ReadScript(const std::string& path, bool besideRecording,
                                                                  bool recorded) {
  if (path.empty()) return std::vector<tavolen::ReplayCommand>{};
  const auto input = ReadInput(path);
  if (const int* refused = std::get_if<int>(&input)) return *refused;
  tavolen::ReplayScript script = tavolen::ParseReplayScript(std::get<std::string>(input));
  if (const auto* bad = std::get_if<tavolen::ReplayScriptError>(&script)) {
    std::cerr << path << ":" << bad->line << ": " << bad->message << "\n";
    return kUsageError;
  }
  auto& commands = std::get<std::vector<tavolen::ReplayCommand>>(script);
  for (const tavolen::ReplayCommand& command : commands) {
    const bool changesRun = command.action == tavolen::ReplayAction::Set ||
                            (besideRecording && command.action == tavolen::ReplayAction::Keys);
    if (changesRun && (besideRecording || recorded)) {
      std::cerr << path << ":" << command.line << ": "
                << (besideRecording ? "beside a recording a script only takes snapshots"
                                    : "a recorded run cannot set values")
                << "\n";
      return kUsageError;
    }
  }
  return std::move(commands);
}

int ReplayRecordingFile(const std::string& path, const std::vector<tavolen::ReplayCommand>& snapshots,
                        const std::string& videoPath) {
  const auto input = ReadInput(path);
  if (const int* refused = std::get_if<int>(&input)) return *refused;
  const tavolen::RecordingReading reading = tavolen::ReadRecording(std::get<std::string>(input));
  if (const auto* bad = std::get_if<tavolen::RecordingError>(&reading)) {
    std::cerr << path << ":" << bad->line << ": " << bad->message << "\n";
    return tavolen::kRecordingMalformed;
  }
  // An ffmpeg that fails must not end the tool before it can say so.
  if (!videoPath.empty()) std::signal(SIGPIPE, SIG_IGN);
  return tavolen::ReplayRecording(std::get<tavolen::Recording>(reading), snapshots, videoPath, std::cout, std::cerr);
}

int Run(int argc, char** argv) {
  if (const auto answered = tavolen::AnswerStandardOptions(argc, argv, "tavolen-replay", kUsage)) return *answered;
  const auto parsed = ParseArguments(argc, argv);
  if (const int* code = std::get_if<int>(&parsed)) return *code;
  const Arguments& arguments = std::get<Arguments>(parsed);
  const bool withRecording = !arguments.recordingPath.empty();
  const auto script = ReadScript(arguments.scriptPath, withRecording, !arguments.options.recordTo.empty());
  if (const int* code = std::get_if<int>(&script)) return *code;
  const auto& commands = std::get<std::vector<tavolen::ReplayCommand>>(script);
  if (withRecording) return ReplayRecordingFile(arguments.recordingPath, commands, arguments.videoPath);
  return tavolen::RunReplay(commands, arguments.options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  return tavolen::ReportingFailures("tavolen-replay", [&] { return Run(argc, argv); });
}
