#include "platform/backends/sdl/speaker_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace tavolen {
namespace {

TEST(SpeakerQueueTest, GivesEventsInTheOrderPushed) {
  SpeakerQueue queue;
  EXPECT_FALSE(queue.Pop());
  queue.Push({1, 440});
  queue.Push({2, 0});
  EXPECT_EQ(queue.Pop()->hz, 440);
  EXPECT_EQ(queue.Pop()->timeNs, 2);
  EXPECT_FALSE(queue.Pop());
}

TEST(SpeakerQueueTest, DropsWhatAFullRingCannotHoldAndTakesMoreOnceRead) {
  SpeakerQueue queue;
  for (std::size_t i = 0; i < SpeakerQueue::kCapacity; ++i) ASSERT_TRUE(queue.Push({static_cast<std::int64_t>(i), 1}));
  EXPECT_FALSE(queue.Push({-1, 1}));
  EXPECT_EQ(queue.Pop()->timeNs, 0);
  EXPECT_TRUE(queue.Push({-2, 1}));
  for (std::size_t i = 1; i < SpeakerQueue::kCapacity; ++i) {
    ASSERT_EQ(queue.Pop()->timeNs, static_cast<std::int64_t>(i));
  }
  EXPECT_EQ(queue.Pop()->timeNs, -2);
}

// Two writers (the game and the tick) and the reader at once: every event
// arrives once, and each writer's events keep their order.
TEST(SpeakerQueueTest, TwoWritersAndAReaderAtOnceLoseNothing) {
  SpeakerQueue queue;
  constexpr std::int64_t kPerWriter = 200'000;
  const auto write = [&](double writer) {
    for (std::int64_t i = 0; i < kPerWriter; ++i) {
      while (!queue.Push({i, writer})) std::this_thread::yield();
    }
  };
  std::thread first(write, 1.0);
  std::thread second(write, 2.0);
  std::int64_t next[3] = {0, 0, 0};
  for (std::int64_t received = 0; received < 2 * kPerWriter;) {
    const auto event = queue.Pop();
    if (!event) continue;
    const auto writer = static_cast<std::size_t>(event->hz);
    ASSERT_EQ(event->timeNs, next[writer]++);
    ++received;
  }
  first.join();
  second.join();
  EXPECT_FALSE(queue.Pop());
}

}  // namespace
}  // namespace tavolen
