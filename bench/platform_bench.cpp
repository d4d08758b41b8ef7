// Speed of the virtual PC's busiest services: putting the game's 11 x 11
// images, clearing the screen, drawing a line of text and making sound.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/screen.h"
#include "platform/synthesizer.h"

namespace tavolen {
namespace {

constexpr int kSpriteSize = 11;
constexpr int kFieldColumns = 63;
constexpr int kFieldRows = 46;

Sprite DrawnSprite(Screen& screen) {
  SetColor(screen, 14);
  Circle(screen, 5, 5, 5);
  Line(screen, 0, 0, 10, 10);
  return GetImage(screen, 0, 0, kSpriteSize - 1, kSpriteSize - 1);
}

void PutSprite(benchmark::State& state, PutMode mode) {
  Screen screen;
  InitGraph(screen);
  const Sprite sprite = DrawnSprite(screen);
  int cell = 0;
  for (auto _ : state) {
    // Walk over the play field's cells as the game does.
    PutImage(screen, 10 * (cell % kFieldColumns) + 5, 10 * (cell / kFieldColumns) + 5, sprite, mode);
    cell = (cell + 1) % (kFieldColumns * kFieldRows);
    benchmark::DoNotOptimize(screen.pixels.data());
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_PutImageCopy(benchmark::State& state) { PutSprite(state, PutMode::Copy); }
BENCHMARK(BM_PutImageCopy);

void BM_PutImageXor(benchmark::State& state) { PutSprite(state, PutMode::Xor); }
BENCHMARK(BM_PutImageXor);

void BM_ClearViewPort(benchmark::State& state) {
  Screen screen;
  InitGraph(screen);
  for (auto _ : state) {
    ClearViewPort(screen);
    benchmark::DoNotOptimize(screen.pixels.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClearViewPort);

void BM_OutTextXY(benchmark::State& state) {
  Screen screen;
  InitGraph(screen);
  const std::string line = "Score: 123  Lives: 3  Shots: 5  Level: 7";
  for (auto _ : state) {
    OutTextXY(screen, 160, 460, line);
    benchmark::DoNotOptimize(screen.pixels.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OutTextXY);

// One second of audio a round, with a pitch change every 50 ms as the music
// player makes them; the counter tells how many seconds of sound are made
// per second of work.
void BM_Synthesizer(benchmark::State& state) {
  constexpr int kRate = 44100;
  constexpr int kChunk = kRate / 20;
  Synthesizer synthesizer(kRate);
  std::vector<std::int16_t> chunk(kChunk);
  double hz = 220;
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) {
      synthesizer.SetFrequency(i % 5 == 4 ? 0 : hz);
      synthesizer.Render(chunk);
      hz = hz > 4000 ? 220 : hz * 1.06;
    }
    benchmark::DoNotOptimize(chunk.data());
  }
  state.counters["audio_seconds_per_second"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Synthesizer);

}  // namespace
}  // namespace tavolen
