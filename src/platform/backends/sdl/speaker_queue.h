// The speaker's changes on their way to the sound device. The game's thread
// and the timer tick's thread both write the speaker, and the tick must
// never wait for a lock, so the queue is a fixed ring that any number of
// threads push into without locking or allocating; the sound device's
// callback is its one reader.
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

  SpeakerQueue();
  SpeakerQueue(const SpeakerQueue&) = delete;
  SpeakerQueue& operator=(const SpeakerQueue&) = delete;

  // Any thread. False, and the event is dropped, when the ring is full.
  bool Push(const SpeakerEvent& event);
  // The reader only: the oldest event, if any.
  std::optional<SpeakerEvent> Pop();

 private:
  // A cell is free for the writer of position p when its sequence is p, and
  // holds the event of position p for the reader when it is p + 1.
  struct Cell {
    std::atomic<std::uint64_t> sequence{0};
    SpeakerEvent event;
  };

  std::array<Cell, kCapacity> cells_;
  alignas(64) std::atomic<std::uint64_t> writePosition_{0};
  alignas(64) std::uint64_t readPosition_ = 0;
};

}  // namespace tavolen
