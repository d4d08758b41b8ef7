// The speaker's changes on their way to the sound device: the game's thread
// writes them, the sound device's callback reads them. The callback must
// never wait for a lock, so the queue is a fixed ring with one writer and
// one reader that neither locks nor allocates.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/synthesizer.h"

namespace tavolen {

class SpeakerQueue {
 public:
  // Room for far more changes than the game makes between two reads of the
  // sound device (the 2 ms tones of a mine hit come 5 to a 10 ms buffer).
  static constexpr std::size_t kCapacity = 4096;

  // The writer only. False, and the event is dropped, when the ring is full.
  bool Push(const SpeakerEvent& event);
  // The reader only: the oldest event, if any.
  std::optional<SpeakerEvent> Pop();

 private:
  std::array<SpeakerEvent, kCapacity> events_{};
  // Counts of events written and read; each is stored by its own side only.
  alignas(64) std::atomic<std::uint64_t> written_{0};
  alignas(64) std::atomic<std::uint64_t> read_{0};
};

}  // namespace tavolen
