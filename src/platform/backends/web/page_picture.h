// The picture the page shows, kept as RGBA in the game's memory for the
// canvas to take. Only the rows that changed since the last picture are
// painted again, and the canvas draws only those.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/screen.h"

namespace tavolen {

class PagePicture {
 public:
  struct Rows {
    int top = 0;
    int bottom = 0;  // one past the last changed row; top == bottom: none
  };

  PagePicture();
  // Brings the picture up to the screen; returns the rows that changed.
  Rows Update(const Screen& screen);
  const std::uint8_t* Rgba() const { return rgba_.data(); }

 private:
  void PaintRows(const Screen& screen, const Rows& rows);

  std::vector<std::uint8_t> rgba_;
  // The screen the picture shows, once painted.
  std::optional<Screen> painted_;
};

}  // namespace tavolen
