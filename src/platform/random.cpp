#include "platform/random.h"

namespace tavolen {

void RandomGenerator::Seed(std::uint64_t seed) {
  // One splitmix64 step spreads any seed over the state; xorshift needs a
  // state other than 0.
  std::uint64_t mixed = seed + 0x9E3779B97F4A7C15ULL;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
  mixed ^= mixed >> 31;
  state_ = static_cast<std::uint32_t>(mixed) | 1;
}

int RandomGenerator::Below(int n) {
  if (n <= 0) return 0;
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<int>((std::uint64_t{state_} * static_cast<std::uint64_t>(n)) >> 32);
}

}  // namespace tavolen
