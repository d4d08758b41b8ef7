// The mouse cursor over the game's window: the game has no use for it, so
// it stays hidden in full screen, and in a window it shows only while the
// mouse moves, and for a moment after.
#pragma once

#include <chrono>
#include <optional>

namespace tavolen {

class MouseCursor {
 public:
  using Clock = std::chrono::steady_clock;

  // Hides the cursor.
  MouseCursor();
  void Moved(Clock::time_point now);
  // Shows or hides the cursor as it should be at now.
  void Update(Clock::time_point now, bool fullScreen);
  // When the cursor shown now is to be hidden.
  std::optional<Clock::time_point> HideAt() const;

 private:
  std::optional<Clock::time_point> lastMoved_;
  bool shown_ = false;
};

}  // namespace tavolen
