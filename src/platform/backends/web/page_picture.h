// The picture the page shows, kept as RGBA in the game's memory for the
// canvas to take. Only the rows that changed since the last picture are
// painted again, and the canvas draws only those.
#pragma once

#include <array>
#include <cstdint>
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
  void PaintRow(int y, const std::array<Rgb, kMaxColour + 1>& shown);

  std::vector<std::uint8_t> rgba_;
  std::array<std::uint8_t, kScreenWidth * kScreenHeight> indices_{};
  std::array<Rgb, kMaxColour + 1> palette_{};
  bool graphics_ = false;
  bool painted_ = false;
};

}  // namespace tavolen
