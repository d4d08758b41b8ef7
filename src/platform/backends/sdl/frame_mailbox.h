// The newest picture of the game, handed from the game's thread to the
// thread that shows it. Only the newest counts: a picture the display had
// no time for is replaced, never queued.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>

#include "platform/screen.h"

namespace tavolen {

class FrameMailbox {
 public:
  FrameMailbox();

  // Game thread: leaves a copy of the screen when it changed since the last
  // one left. True when the display should be told: the mailbox held no
  // picture yet to be taken.
  bool Offer(const Screen& screen);
  // Display thread: swaps the newest picture into shown, when one came
  // since the last take.
  bool TakeNewest(std::unique_ptr<Screen>& shown);

 private:
  std::mutex mutex_;
  std::unique_ptr<Screen> waiting_;
  bool fresh_ = false;
  std::uint64_t offeredRevision_ = std::numeric_limits<std::uint64_t>::max();  // game thread only
};

}  // namespace tavolen
