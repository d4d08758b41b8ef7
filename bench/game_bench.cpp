// Cost of the worm's step at the shortest and the longest length (a step
// draws only what moved, so both cost about the same), of a whole tick of
// play on the headless backend without its wait, and of building the images.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "game/game.h"
#include "game/start_up_images.h"
#include "platform/backends/headless/headless_backend.h"

namespace tavolen {
namespace {

// A game in graphics mode with every image built, music off.
struct BenchGame {
  BenchGame() : game(std::make_unique<Game>(backend)) {
    game->settings.musicOn = false;
    Screen& screen = game->pc.screen;
    InitGraph(screen);
    SetBkColor(screen, game->settings.backgroundColour);
    SetColor(screen, game->settings.foregroundColour);
    BuildStartUpImages(*game);
    FillExitGate(game->levels);
  }

  HeadlessBackend backend;
  std::unique_ptr<Game> game;
};

// The head at (1, 40) heading up, the body folded back and forth through
// rows 41..45 below it: every segment on the screen, 39 free cells ahead.
constexpr int kStepsToTheTop = 39;

void LayFoldedWorm(Game& game, int length) {
  std::vector<CellPosition> cells = {{1, 40}};
  for (int row = 41; static_cast<int>(cells.size()) < length; ++row) {
    for (int i = 1; i <= 63 && static_cast<int>(cells.size()) < length; ++i) {
      cells.push_back({row % 2 == 1 ? i : 64 - i, row});
    }
  }
  ClearPlayField(game.field);
  game.counters.wormLength = static_cast<std::int16_t>(length);
  for (int i = 1; i <= length; ++i) {
    const CellPosition cell = cells[static_cast<std::size_t>(i - 1)];
    game.worm.body.Entry(i) = {static_cast<std::int16_t>(PixelOfCell(cell.column)),
                               static_cast<std::int16_t>(PixelOfCell(cell.row))};
    WriteCell(game.field, cell.column, cell.row, CellCode::WormBody);
  }
  game.worm.skipTailErase = false;
  game.life.lifeRunning = true;
}

void BM_StepWorm(benchmark::State& state) {
  BenchGame bench;
  Game& game = *bench.game;
  const auto length = static_cast<int>(state.range(0));
  LayFoldedWorm(game, length);
  int steps = 0;
  for (auto _ : state) {
    if (steps == kStepsToTheTop) {
      state.PauseTiming();
      LayFoldedWorm(game, length);
      steps = 0;
      state.ResumeTiming();
    }
    StepWorm(game, 0, -10);
    ++steps;
  }
  if (!game.life.lifeRunning) state.SkipWithError("the worm ran into something");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepWorm)->Arg(6)->Arg(kMaxWormLength);

// The worm circles a square of ten cells a side on an empty level; with
// every food taken away it never grows, so it never meets a mine.
void BM_RunTick(benchmark::State& state) {
  BenchGame bench;
  Game& game = *bench.game;
  game.settings.speed = kFastestSpeed;
  SetUpLife(game);
  for (int c = 0; c < kFieldColumns; ++c)
    for (int r = 0; r < kFieldRows; ++r)
      if (ReadCell(game.field, c, r) == CellCode::Food) WriteCell(game.field, c, r, CellCode::Empty);
  game.pc.keyboard.Push(game.settings.keyBindings.fire);
  RunTick(game);

  constexpr std::array<KeyCode, 4> kTurns = {kKeyRight, kKeyDown, kKeyLeft, kKeyUp};
  int tick = 0;
  for (auto _ : state) {
    if (tick % 10 == 9) game.pc.keyboard.Push(kTurns[static_cast<std::size_t>(tick / 10 % 4)]);
    RunTick(game);
    ++tick;
  }
  if (!game.life.lifeRunning) state.SkipWithError("the worm ran into something");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RunTick);

std::size_t HeldImageBytes(const SpriteSet& sprites) {
  std::size_t bytes = 0;
  const auto add = [&](const Sprite& image) { bytes += image.pixels.capacity(); };
  for (const Sprite* image : {&sprites.food, &sprites.wallBlock, &sprites.mine, &sprites.shotBonus, &sprites.tail}) {
    add(*image);
  }
  for (const auto& frames : sprites.head)
    for (const Sprite& head : frames) add(head);
  for (const Sprite& body : sprites.body) add(body);
  return bytes;
}

// Building every image anew, as the colour screen does for the worm's when
// it is left. The counters tell the image memory held after one build and
// after every round: a rebuild releases what it replaces, so they are equal.
void BM_BuildStartUpImages(benchmark::State& state) {
  BenchGame bench;
  const auto once = static_cast<double>(HeldImageBytes(bench.game->sprites));
  for (auto _ : state) BuildStartUpImages(*bench.game);
  state.counters["heldBytesOnce"] = once;
  state.counters["heldBytesAfter"] = static_cast<double>(HeldImageBytes(bench.game->sprites));
}
BENCHMARK(BM_BuildStartUpImages);

}  // namespace
}  // namespace tavolen
