// The game's random numbers: the same for a seed on every platform, and
// every value of the range reachable.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/random.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

std::vector<int> Draw(RandomGenerator& generator, int n, int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(generator.Below(n));
  return values;
}

// Pinned: a recorded game or a golden picture depends on these numbers.
TEST(Random, FirstNumbersOfASeed) {
  RandomGenerator one(1);
  EXPECT_EQ(Draw(one, 1000, 8), (std::vector<int>{569, 184, 853, 972, 337, 452, 749, 890}));
  RandomGenerator other(2024);
  EXPECT_EQ(Draw(other, 15, 8), (std::vector<int>{7, 12, 4, 2, 13, 11, 9, 0}));
}

TEST(Random, SameSeedSameNumbers) {
  RandomGenerator a(99);
  RandomGenerator b(7);
  b.Seed(99);
  EXPECT_EQ(Draw(a, 640, 1000), Draw(b, 640, 1000));
  RandomGenerator c(100);
  b.Seed(99);
  EXPECT_NE(Draw(c, 640, 1000), Draw(b, 640, 1000));
}

TEST(Random, EveryValueOfTheRangeAndNoOther) {
  RandomGenerator generator(5);
  for (const int n : {1, 2, 15, 47, 65, 640}) {
    std::set<int> seen;
    for (const int value : Draw(generator, n, 100 * n)) {
      ASSERT_GE(value, 0) << n;
      ASSERT_LT(value, n) << n;
      seen.insert(value);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(n)) << n;
  }
}

TEST(Random, EmptyRangeGivesZero) {
  HeadlessBackend backend;
  VirtualPC pc(backend);
  EXPECT_EQ(Random(pc, 0), 0);
  EXPECT_EQ(Random(pc, -3), 0);
}

// Randomize takes its seed from the time of day, which a headless run
// derives from its own seed and virtual time.
TEST(Random, RandomizeIsReproducibleHeadless) {
  const auto numbersAfterRandomize = [](std::uint64_t seed, int msFirst) {
    HeadlessBackend backend(seed);
    VirtualPC pc(backend);
    Delay(pc, msFirst);
    Randomize(pc);
    std::vector<int> values;
    for (int i = 0; i < 20; ++i) values.push_back(Random(pc, 1000));
    return values;
  };
  EXPECT_EQ(numbersAfterRandomize(3, 0), numbersAfterRandomize(3, 0));
  EXPECT_NE(numbersAfterRandomize(3, 0), numbersAfterRandomize(4, 0));
  EXPECT_NE(numbersAfterRandomize(3, 0), numbersAfterRandomize(3, 1));
}

}  // namespace
}  // namespace tavolen
