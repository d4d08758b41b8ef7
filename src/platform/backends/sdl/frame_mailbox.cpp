/*
 * Offer copies a changed screen into waiting_ under the lock; TakeNewest swaps that buffer into
 * shown and hands the old shown buffer back as the next waiting_, so the display thread takes a
 * picture without copying it.
 */
#include "platform/backends/sdl/frame_mailbox.h"

#include <utility>

namespace tavolen {

FrameMailbox::FrameMailbox() : waiting_(std::make_unique<Screen>()) {}

bool FrameMailbox::Offer(const Screen& screen) {
  if (screen.revision == offeredRevision_) return false;
  offeredRevision_ = screen.revision;
  const std::lock_guard lock(mutex_);
  *waiting_ = screen;
  // True only on the change from no picture waiting to one.
  return !std::exchange(fresh_, true);
}

bool FrameMailbox::TakeNewest(std::unique_ptr<Screen>& shown) {
  const std::lock_guard lock(mutex_);
  if (!fresh_) return false;
  fresh_ = false;
  if (!shown) shown = std::make_unique<Screen>();
  std::swap(shown, waiting_);
  return true;
}

}  // namespace tavolen
