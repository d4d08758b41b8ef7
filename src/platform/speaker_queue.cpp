/*
 * Push and Pop share one ring indexed by two counters that only grow; their difference is the
 * number of waiting events, so a full ring and an empty one never look alike.
 */
#include "platform/speaker_queue.h"

namespace tavolen {
namespace {

constexpr std::uint64_t kIndexMask = SpeakerQueue::kCapacity - 1;
static_assert((SpeakerQueue::kCapacity & kIndexMask) == 0, "the capacity must be a power of two");

}  // namespace

bool SpeakerQueue::Push(const SpeakerEvent& event) {
  const std::uint64_t written = written_.load(std::memory_order_relaxed);
  // The acquire load pairs with the reader's release store, so the slot about to be overwritten
  // has already been copied out by Pop.
  if (written - read_.load(std::memory_order_acquire) == kCapacity) return false;
  events_[written & kIndexMask] = event;
  written_.store(written + 1, std::memory_order_release);
  return true;
}

std::optional<SpeakerEvent> SpeakerQueue::Pop() {
  const std::uint64_t read = read_.load(std::memory_order_relaxed);
  if (read == written_.load(std::memory_order_acquire)) return std::nullopt;
  const SpeakerEvent event = events_[read & kIndexMask];
  read_.store(read + 1, std::memory_order_release);
  return event;
}

}  // namespace tavolen
