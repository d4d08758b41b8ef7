// A game on the headless backend, in graphics mode with every image built,
// the exit gate in the level table and the music player installed but
// switched off (so only the game's own tones are heard), ready for a life.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/game.h"
#include "game/start_up_images.h"
#include "platform/backends/headless/headless_backend.h"

namespace tavolen::testing {

class GameTest : public ::testing::Test {
 protected:
  GameTest() : game_(std::make_unique<Game>(backend)) {
    InstallMusicPlayer(game().music, game().pc);
    game().settings.musicOn = false;
    Screen& screen = game().pc.screen;
    InitGraph(screen);
    SetBkColor(screen, game().settings.backgroundColour);
    SetColor(screen, game().settings.foregroundColour);
    BuildStartUpImages(game());
    FillExitGate(game().levels);
  }

  Game& game() { return *game_; }
  Screen& screen() { return game_->pc.screen; }
  PixelPosition Head() { return game_->worm.body.Entry(1); }
  CellCode Cell(int column, int row) { return ReadCell(game_->field, column, row); }
  void SetCell(int column, int row, CellCode code) { WriteCell(game_->field, column, row, code); }

  // Sets up a life and runs its first tick with the fire key waiting, which
  // ends the ready phase; the worm then takes its first step up.
  void StartLife() {
    SetUpLife(game());
    game().pc.keyboard.Push(game().settings.keyBindings.fire);
    RunTick(game());
  }

  // Runs one tick with this key waiting (0: none).
  void Tick(KeyCode key = 0) {
    if (key != 0) game().pc.keyboard.Push(key);
    RunTick(game());
  }

  // Removes every food from the field, so that random placement cannot
  // interfere with a scenario.
  void RemoveFood() {
    for (int c = 0; c < kFieldColumns; ++c)
      for (int r = 0; r < kFieldRows; ++r)
        if (Cell(c, r) == CellCode::Food) SetCell(c, r, CellCode::Empty);
  }

  // The tones heard since the given moment: (hz, duration ms) pairs.
  std::vector<std::pair<double, double>> TonesSince(std::int64_t fromNs) {
    std::vector<std::pair<double, double>> tones;
    const auto& timeline = backend.SpeakerTimeline();
    for (std::size_t i = 0; i < timeline.size(); ++i) {
      if (timeline[i].timeNs < fromNs || timeline[i].hz == 0) continue;
      const std::int64_t end = i + 1 < timeline.size() ? timeline[i + 1].timeNs : backend.NowNs();
      tones.emplace_back(timeline[i].hz, double(end - timeline[i].timeNs) / 1e6);
    }
    return tones;
  }

  HeadlessBackend backend;

 private:
  std::unique_ptr<Game> game_;
};

}  // namespace tavolen::testing
