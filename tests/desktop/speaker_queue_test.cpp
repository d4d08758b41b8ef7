/*
 * Checks SpeakerQueue as a bounded FIFO. Pop gives nothing when the queue is empty, and Push fails
 * once kCapacity events are held, succeeding again after a Pop. With one writer thread and one
 * reader, no event is lost or repeated.
 */
#include "platform/speaker_queue.h"

#include <gtest/gtest.h>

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
  // The rejected push overwrote nothing: the oldest event is still first out.
  EXPECT_EQ(queue.Pop()->timeNs, 0);
  EXPECT_TRUE(queue.Push({-2, 1}));
  for (std::size_t i = 1; i < SpeakerQueue::kCapacity; ++i) {
    ASSERT_EQ(queue.Pop()->timeNs, static_cast<std::int64_t>(i));
  }
  EXPECT_EQ(queue.Pop()->timeNs, -2);
}

// The game writes while the sound device reads: every event arrives once,
// in order.
TEST(SpeakerQueueTest, AWriterAndAReaderAtOnceLoseNothing) {
  SpeakerQueue queue;
  constexpr std::int64_t kEvents = 400'000;
  // The writer retries each rejected Push, so all 400,000 events go in even when the ring fills.
  std::thread writer([&] {
    for (std::int64_t i = 0; i < kEvents; ++i) {
      while (!queue.Push({i, 1})) std::this_thread::yield();
    }
  });
  // next advances only when an event is popped, and ASSERT_EQ stops at the first event out of
  // order.
  for (std::int64_t next = 0; next < kEvents;) {
    if (const auto event = queue.Pop()) {
      ASSERT_EQ(event->timeNs, next++);
    }
  }
  writer.join();
  EXPECT_FALSE(queue.Pop());
}

}  // namespace
}  // namespace tavolen
