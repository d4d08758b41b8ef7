#include "platform/run_tap.h"

#include <cstring>

#include "platform/virtual_pc.h"

namespace tavolen {

namespace {

// Fletcher sums in two lanes over 16 pixels at a time: the sums see every
// pixel and where it is, and stay in registers, so that the check costs
// little enough to take at every key of a replay.
struct PixelSums {
  std::uint64_t sum0 = 0, sum1 = 0, sumOfSums0 = 0, sumOfSums1 = 0;
};

PixelSums SumsOf(const Screen& screen) {
  PixelSums sums;
  const auto& pixels = screen.pixels;
  static_assert(sizeof pixels % 16 == 0);
  for (std::size_t i = 0; i < sizeof pixels; i += 16) {
    std::uint64_t word0 = 0, word1 = 0;
    std::memcpy(&word0, pixels.data() + i, 8);
    std::memcpy(&word1, pixels.data() + i + 8, 8);
    sums.sum0 += word0;
    sums.sum1 += word1;
    sums.sumOfSums0 += sums.sum0;
    sums.sumOfSums1 += sums.sum1;
  }
  return sums;
}

}  // namespace

std::uint64_t RunCheck(const VirtualPC& pc) {
  const PixelSums sums = SumsOf(pc.screen);
  constexpr std::uint64_t kPrime = 0x100000001B3ULL;
  std::uint64_t check = std::uint64_t{pc.random.State()} << 8 |
                        static_cast<std::uint64_t>(pc.screen.backgroundColour) << 1 | pc.screen.graphicsMode;
  for (const std::uint64_t value : {sums.sum0, sums.sum1, sums.sumOfSums0, sums.sumOfSums1}) {
    check = (check ^ value ^ (value >> 29)) * kPrime;
  }
  return check ^ (check >> 32);
}

}  // namespace tavolen
