// Cost of the music player's tick: most ticks only count a note down; once a
// note, the tick reads commands up to the next note and sets the speaker.
#include <benchmark/benchmark.h>

#include <string>

#include "music/music_player.h"
#include "platform/backends/still_backend.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

void BM_MusicTickCounting(benchmark::State& state) {
  StillBackend backend;
  VirtualPC pc(backend);
  MusicPlayer player;
  InstallMusicPlayer(player, pc);
  PlayMusic(player, "T32L1C");
  MusicTick(player);
  for (auto _ : state) {
    if (player.soundTicks < 2) player.soundTicks = 60000;
    benchmark::DoNotOptimize(MusicTick(player));
  }
}
BENCHMARK(BM_MusicTickCounting);

void BM_MusicTickReadingANote(benchmark::State& state) {
  StillBackend backend;
  VirtualPC pc(backend);
  MusicPlayer player;
  InstallMusicPlayer(player, pc);
  // Notes of no ticks at all: every tick reads the next one, with its sharp,
  // length and dot. A restart once in 50 ticks is part of the cost.
  std::string tune = "T255L64";
  while (tune.size() + 5 <= kMusicStringMax) tune += "C#64.";
  for (auto _ : state) {
    if (!MusicPlaying(player)) PlayMusic(player, tune);
    benchmark::DoNotOptimize(MusicTick(player));
  }
}
BENCHMARK(BM_MusicTickReadingANote);

}  // namespace
}  // namespace tavolen
