#include "platform/run_tap.h"

#include <cstring>

#include "platform/virtual_pc.h"

namespace tavolen {

std::uint64_t RunCheck(const VirtualPC& pc) {
  // Four independent multiply-xor lanes over the pixels, eight at a time:
  // cheap enough to take at every key of a replay.
  constexpr std::uint64_t kPrime = 0x100000001B3ULL;
  std::uint64_t lanes[4] = {0xCBF29CE484222325ULL, 1, 2, 3};
  const auto& pixels = pc.screen.pixels;
  static_assert(sizeof pixels % 32 == 0);
  for (std::size_t i = 0; i < sizeof pixels; i += 32) {
    for (std::size_t lane = 0; lane < 4; ++lane) {
      std::uint64_t word = 0;
      std::memcpy(&word, pixels.data() + i + 8 * lane, 8);
      lanes[lane] = (lanes[lane] ^ word) * kPrime;
    }
  }
  std::uint64_t check = pc.random.State();
  check = check << 8 | static_cast<std::uint64_t>(pc.screen.backgroundColour) << 1 | pc.screen.graphicsMode;
  for (const std::uint64_t lane : lanes) check = (check ^ lane ^ (lane >> 29)) * kPrime;
  return check ^ (check >> 32);
}

}  // namespace tavolen
