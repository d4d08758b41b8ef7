// The browser game: the game on the page's virtual PC. Its directory is the
// page's /game/, which the page keeps in the browser's IndexedDB, with the
// recordings of the last game and of each game that entered a table.
//
//   tavolen.js [--seed N]   (index.html?seed=N passes it)
//
// With a seed the game's random numbers are those of tavolen-replay --seed N.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string_view>

#include "game/game.h"
#include "game/program_flow.h"
#include "platform/backends/web/page_bridge.h"
#include "platform/backends/web/web_backend.h"
#include "recording/kept_recordings.h"

namespace {

std::uint64_t SeedOf(int argc, char** argv) {
  std::uint64_t seed = 0;
  if (argc == 3 && std::string_view(argv[1]) == "--seed") {
    const std::string_view value = argv[2];
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
    if (error == std::errc{} && end == value.data() + value.size()) return seed;
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace

int main(int argc, char** argv) {
  tavolen::WebBackend backend(SeedOf(argc, argv));
  const auto game = std::make_unique<tavolen::Game>(backend);
  const tavolen::KeptRecordings recordings(*game, std::cerr);
  const int code = tavolen::RunTavolen(*game, "/game/");
  tavolen::page::ShowEnd(code);
  return code;
}
