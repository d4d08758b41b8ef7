// The death of the worm: a noise while its body flies apart, alternate
// segments towards the upper right and the lower left.
#include "game/game.h"
#include "game/tones.h"

namespace tavolen {
namespace {

constexpr int kScatterBodyImage = 12;
// The animation runs 69 - length times: a long worm dies quickly.
constexpr int kAnimationLengthLimit = 69;

bool InsideBounds(PixelPosition at, int bottomBound) { return at.x > 10 && at.x < 620 && at.y > 10 && at.y < bottomBound; }

}  // namespace

void PlayDeathAnimation(Game& game) {
  GameCounters& counters = game.counters;
  if (counters.wormLength > counters.greatestLength) counters.greatestLength = counters.wormLength;
  const Sprite& segment = game.sprites.body[kScatterBodyImage];
  bool upRight = true;
  for (int repetition = counters.wormLength; repetition < kAnimationLengthLimit; ++repetition) {
    for (int j = 2; j <= counters.wormLength - 1; ++j) {
      PlayTone(game.pc, Random(game.pc, 300), 3);
      PixelPosition& entry = game.worm.body.Entry(j);
      if (InsideBounds(entry, 430)) PutImage(game.pc.screen, entry.x, entry.y, segment, PutMode::Xor);
      const int step = upRight ? 10 : -10;
      entry = {static_cast<std::int16_t>(entry.x + step), static_cast<std::int16_t>(entry.y - step)};
      if (InsideBounds(entry, upRight ? 430 : 440)) PutImage(game.pc.screen, entry.x, entry.y, segment, PutMode::Copy);
      upRight = !upRight;
    }
  }
}

}  // namespace tavolen
