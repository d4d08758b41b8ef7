// The game's random numbers: a small generator of our own (xorshift32 with a
// splitmix seed), giving the same numbers on every compiler and platform.
#pragma once

#include <cstdint>

namespace tavolen {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  // 0 .. n - 1; 0 when n is 0 or less.
  int Below(int n);
  std::uint32_t State() const { return state_; }

 private:
  std::uint32_t state_ = 1;
};

}  // namespace tavolen
