/*
 * Update shows the cursor only out of full screen and within two seconds of the last move, calling
 * SDL only when that changes; HideAt gives that deadline while shown so the loop wakes to hide it.
 */
#include "platform/backends/sdl/mouse_cursor.h"

#include <SDL.h>

namespace tavolen {
namespace {

constexpr auto kShownAfterMoving = std::chrono::seconds(2);

}  // namespace

MouseCursor::MouseCursor() { SDL_ShowCursor(SDL_DISABLE); }

void MouseCursor::Moved(Clock::time_point now) { lastMoved_ = now; }

void MouseCursor::Update(Clock::time_point now, bool fullScreen) {
  const bool show = !fullScreen && lastMoved_ && now < *lastMoved_ + kShownAfterMoving;
  if (show != shown_) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
  shown_ = show;
}

std::optional<MouseCursor::Clock::time_point> MouseCursor::HideAt() const {
  if (!shown_) return std::nullopt;
  return *lastMoved_ + kShownAfterMoving;
}

}  // namespace tavolen
