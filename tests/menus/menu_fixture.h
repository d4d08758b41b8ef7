// A game on the headless backend for driving the menu screens by keys.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "game/game_fixture.h"
#include "platform/font8x8.h"

namespace tavolen::testing {

// Keys that no menu screen gives a meaning to.
inline constexpr KeyCode kKeyF5 = 0x3F00;
inline constexpr KeyCode kKeyF9 = 0x4300;
inline constexpr KeyCode kKeyA = 0x1E61;
inline constexpr KeyCode kKeyShiftA = 0x1E41;

class MenuTest : public GameTest {
 protected:
  // The menus show the music switch as a player finds it at start-up.
  MenuTest() { game().settings.musicOn = true; }

  // Queues keys for the screen about to run; the last one must leave it.
  // They must fit into the keyboard buffer; longer runs are typed at a pace.
  void Press(std::initializer_list<KeyCode> keys) {
    for (const KeyCode key : keys) ASSERT_TRUE(game().pc.keyboard.Push(key)) << "the keyboard buffer is full";
  }

  // Types keys one a millisecond from startNs on (from now when not
  // given), so that a run longer than the keyboard buffer loses none while
  // the screen reads them.
  void TypeAtPace(const std::vector<KeyCode>& keys, std::int64_t startNs = -1) {
    if (startNs < 0) startNs = backend.NowNs();
    for (std::size_t i = 0; i < keys.size(); ++i) {
      backend.At(startNs + static_cast<std::int64_t>(i + 1) * 1'000'000,
                 [this, key = keys[i]] { game().pc.keyboard.Push(key); });
    }
  }

  // Once the running screen has taken every queued key and waits idle, runs
  // look (which sees the screen as the player does) and then presses key.
  void LookThenPress(std::function<void()> look, KeyCode key) {
    backend.At(backend.NowNs() + 5'000'000, [this, look = std::move(look), key] {
      look();
      game().pc.keyboard.Push(key);
    });
  }

  // The text's 8 x 8 cells hold exactly its glyphs: their pixels in colour,
  // every other pixel of the cells 0.
  ::testing::AssertionResult ShowsText(int x, int y, std::string_view text, int colour = 15) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto& glyph = kFont8x8[static_cast<unsigned char>(text[i])];
      for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
          const int px = x + 8 * static_cast<int>(i) + column;
          const bool set = (glyph[static_cast<std::size_t>(row)] >> (7 - column)) & 1;
          if (screen().At(px, y + row) != (set ? colour : 0)) {
            return ::testing::AssertionFailure()
                   << "\"" << text << "\" at (" << x << ", " << y << "): pixel (" << px << ", " << y + row
                   << ") is " << int{screen().At(px, y + row)};
          }
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  bool ScreenIsBlank() {
    const auto& pixels = screen().pixels;
    return std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 0; });
  }
};

}  // namespace tavolen::testing
