// tavolen-music: plays a music string on the virtual PC's ticks, from a
// PlayMusic at tick 0, and prints one line per step read: the tick, the
// note number (or "rest"), its sounding and silent ticks; then "end" and the
// tick at which the tune is over. For composing and checking tunes.
//
//   tavolen-music [--tune N | STRING | -] [--wav FILE]
//   tavolen-music --help | --version
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "failure_report.h"
#include "music/music_player.h"
#include "music/tunes.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/dos.h"
#include "platform/image_files.h"
#include "platform/quoted_input.h"
#include "platform/synthesizer.h"
#include "platform/virtual_pc.h"
#include "standard_options.h"

namespace {

using namespace tavolen;

constexpr int kUsageError = 64;
constexpr int kCannotCreate = 73;
constexpr int kSampleRate = 44100;
// A WAV holds at most the first ten minutes: a handful of dotted notes at
// the slowest tempo can ask for days.
constexpr std::int64_t kLongestWavTicks = static_cast<std::int64_t>(600 * kTicksPerSecond);

struct Options {
  std::optional<std::string> text;
  std::string wavPath;
};

const std::string kUsage = "usage: tavolen-music [--tune N | STRING | -] [--wav FILE]\n"
                           "Prints the tick schedule of a tune in the game's music language.\n"
                           "  --tune N    built-in tune N, 1 to " + std::to_string(kTuneCount) + "\n"
                           "  STRING      a music string\n"
                           "  -           a music string read from standard input\n"
                           "  --wav FILE  also write the sound as a WAV file\n";

int Usage(std::string_view problem) {
  std::cerr << "tavolen-music: " << problem << "\n" << kUsage;
  return kUsageError;
}

std::optional<int> TuneNumber(std::string_view value) {
  int tune = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), tune);
  if (error != std::errc{} || end != value.data() + value.size() || tune < 1 || tune > kTuneCount) return std::nullopt;
  return tune;
}

// The whole of standard input, without the line break that ends it; or
// why it cannot be read (more than any music string needs, say).
std::variant<std::string, std::string> ReadStandardInput() {
  std::string text;
  if (const int error = ReadAllFrom(0, text)) {
    return std::variant<std::string, std::string>(std::in_place_index<1>,
                                                  "cannot read standard input: " + SystemErrorText(error));
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return std::variant<std::string, std::string>(std::in_place_index<0>, std::move(text));
}

// The options, or the problem with the arguments.
std::variant<Options, std::string> ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool isSource = argument == "--tune" || argument == "-" || !argument.starts_with('-');
    if (isSource && options.text) return "more than one music string given";
    if ((argument == "--tune" || argument == "--wav") && i + 1 == argc) return std::string(argument) + " needs a value";
    if (argument == "--tune") {
      const std::optional<int> tune = TuneNumber(argv[++i]);
      if (!tune) return "--tune needs a number from 1 to " + std::to_string(kTuneCount);
      options.text = std::string(kTunes[static_cast<std::size_t>(*tune - 1)]);
    } else if (argument == "--wav") {
      options.wavPath = argv[++i];
    } else if (argument == "-") {
      auto input = ReadStandardInput();
      if (input.index() == 1) return std::get<1>(input);
      options.text = std::move(std::get<0>(input));
    } else if (isSource) {
      options.text = std::string(argument);
    } else {
      return "unknown option " + QuotedInput(argument);
    }
  }
  if (!options.text) return "no music string given";
  return options;
}

// Takes the player's place on the timer tick and runs MusicTick itself, so
// that it learns which step each tick read.
class ScheduleRecorder final : public TickHandler {
 public:
  ScheduleRecorder(MusicPlayer& player, const HeadlessBackend& backend) : player_(player), backend_(backend) {}

  void OnTick() override {
    const std::optional<MusicStep> step = MusicTick(player_);
    if (!step) return;
    std::cout << backend_.TicksFired() << ' ';
    if (step->noteNumber) {
      std::cout << *step->noteNumber;
    } else {
      std::cout << "rest";
    }
    std::cout << ' ' << step->soundTicks << ' ' << step->gapTicks << '\n';
  }

 private:
  MusicPlayer& player_;
  const HeadlessBackend& backend_;
};

bool WriteSound(const HeadlessBackend& backend, std::int64_t endTick, const std::string& path) {
  if (endTick > kLongestWavTicks) std::cerr << "tavolen-music: the WAV holds only the first ten minutes\n";
  const std::int64_t endNs = TickTimeNs(std::min(endTick, kLongestWavTicks));
  const std::vector<std::int16_t> samples = RenderTimeline(backend.SpeakerTimeline(), endNs, kSampleRate);
  std::string error;
  if (WriteWav(path, samples, kSampleRate, error)) return true;
  std::cerr << "tavolen-music: " << error << "\n";
  return false;
}

int Run(int argc, char** argv) {
  if (const auto answered = AnswerStandardOptions(argc, argv, "tavolen-music", kUsage)) return *answered;
  const std::variant<Options, std::string> parsed = ParseArguments(argc, argv);
  if (const auto* problem = std::get_if<std::string>(&parsed)) return Usage(*problem);
  const Options& options = std::get<Options>(parsed);
  if (options.text->size() > kMusicStringMax) {
    std::cerr << "tavolen-music: the string has " << options.text->size() << " characters; only the first "
              << kMusicStringMax << " are played\n";
  }

  HeadlessBackend backend;
  VirtualPC pc(backend);
  MusicPlayer player;
  InstallMusicPlayer(player, pc);
  ScheduleRecorder recorder(player, backend);
  pc.timer.SetTickVector(&recorder);

  PlayMusic(player, *options.text);
  while (MusicPlaying(player)) backend.Wait(pc, TickTimeNs(backend.TicksFired() + 1) - backend.NowNs());
  const std::int64_t endTick = backend.TicksFired();
  std::cout << "end " << endTick << '\n';

  if (!options.wavPath.empty() && !WriteSound(backend, endTick, options.wavPath)) return kCannotCreate;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return ReportingFailures("tavolen-music", [&] { return Run(argc, argv); });
}
