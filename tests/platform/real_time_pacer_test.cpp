/*
 * Tests RealTimePacer against the real clock. SleepUntil takes a deadline in nanoseconds on the
 * pacer's timeline and a wake condition, and returns true when the condition ends the sleep and
 * false at the deadline. DueNs reports how far that timeline has come, SetPaused freezes it, and
 * Wake lets another thread end a sleep.
 */
#include "platform/real_time_pacer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace tavolen {
namespace {

// Nanoseconds per millisecond.
constexpr std::int64_t kMs = 1'000'000;
const auto kNeverWoken = [] { return false; };

void SleepRealMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

TEST(RealTimePacerTest, SleepsUntilTheMomentIsDueAndNeverLess) {
  RealTimePacer pacer;
  EXPECT_FALSE(pacer.SleepUntil(20 * kMs, kNeverWoken));
  EXPECT_GE(pacer.DueNs(), 20 * kMs);
}

TEST(RealTimePacerTest, AWakeEndsTheSleepOnceTheConditionHolds) {
  RealTimePacer pacer;
  std::atomic<bool> keyArrived{false};
  std::thread typist([&] {
    SleepRealMs(5);
    keyArrived = true;
    pacer.Wake();
  });
  // An hour-long deadline, so only the Wake with the condition true can end this sleep in time.
  EXPECT_TRUE(pacer.SleepUntil(3'600'000 * kMs, [&] { return keyArrived.load(); }));
  typist.join();
}

// A game that finds itself far behind (a stopped process, a suspended
// machine) goes on at its pace instead of racing through the lost time.
TEST(RealTimePacerTest, AStallIsForgivenNotCaughtUp) {
  RealTimePacer pacer;
  SleepRealMs(400);
  pacer.SleepUntil(10 * kMs, kNeverWoken);
  const auto start = RealTimePacer::Clock::now();
  // Deadlines run from 60 to 330 ms. Had the 400 ms stall been caught up, all of them would
  // already be past, yet the steps still take at least 250 ms.
  for (int step = 2; step <= 11; ++step) pacer.SleepUntil(step * 30 * kMs, kNeverWoken);
  EXPECT_GE(RealTimePacer::Clock::now() - start, std::chrono::milliseconds(250));
}

TEST(RealTimePacerTest, NothingBecomesDueWhilePausedAndThePauseIsForgiven) {
  RealTimePacer pacer;
  pacer.SetPaused(true);
  const std::int64_t frozen = pacer.DueNs();
  std::atomic<bool> returned{false};
  std::thread game([&] {
    pacer.SleepUntil(frozen + kMs, kNeverWoken);
    returned = true;
  });
  SleepRealMs(50);
  EXPECT_EQ(pacer.DueNs(), frozen);
  EXPECT_FALSE(returned.load());
  pacer.SetPaused(false);
  game.join();
  // The 50 ms pause does not count, so the timeline ends well under 40 ms past the frozen point.
  EXPECT_LT(pacer.DueNs(), frozen + 40 * kMs);
}

}  // namespace
}  // namespace tavolen
