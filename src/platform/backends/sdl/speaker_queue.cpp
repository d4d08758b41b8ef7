/*
 * A bounded ring with many writers and one reader, coordinated by a sequence number in each cell.
 * Writers claim positions with a compare-exchange on writePosition_. The reader alone advances
 * readPosition_, and it frees each cell for the writer one lap ahead.
 */
#include "platform/backends/sdl/speaker_queue.h"

namespace tavolen {
namespace {

constexpr std::uint64_t kIndexMask = SpeakerQueue::kCapacity - 1;
static_assert((SpeakerQueue::kCapacity & kIndexMask) == 0, "the capacity must be a power of two");

}  // namespace

SpeakerQueue::SpeakerQueue() {
  // Cell i starts out free for the writer of position i.
  for (std::size_t i = 0; i < kCapacity; ++i) cells_[i].sequence.store(i, std::memory_order_relaxed);
}

bool SpeakerQueue::Push(const SpeakerEvent& event) {
  std::uint64_t position = writePosition_.load(std::memory_order_relaxed);
  for (;;) {
    Cell& cell = cells_[position & kIndexMask];
    const std::uint64_t sequence = cell.sequence.load(std::memory_order_acquire);
    if (sequence == position) {
      // A failed weak exchange reloads position with the current value, and the loop retries
      // there.
      if (writePosition_.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
        cell.event = event;
        cell.sequence.store(position + 1, std::memory_order_release);
        return true;
      }
    } else if (sequence < position) {
      return false;  // the reader has not freed this cell yet: full
    } else {
      position = writePosition_.load(std::memory_order_relaxed);
    }
  }
}

std::optional<SpeakerEvent> SpeakerQueue::Pop() {
  Cell& cell = cells_[readPosition_ & kIndexMask];
  if (cell.sequence.load(std::memory_order_acquire) != readPosition_ + 1) return std::nullopt;
  const SpeakerEvent event = cell.event;
  // Freeing position 5 sets its sequence to 4101, the next position to land in the same cell.
  cell.sequence.store(readPosition_ + kCapacity, std::memory_order_release);
  ++readPosition_;
  return event;
}

}  // namespace tavolen
