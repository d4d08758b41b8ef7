/*
 * Keeps an RGBA copy of the screen that is repainted only in changed rows: Update asks ChangedArea
 * what differs from the last painted screen, PaintRows converts those rows, and the screen is
 * stored for the next comparison. Alpha is filled with 0xFF once at construction and is never
 * written again.
 */
#include "platform/backends/web/page_picture.h"

#include <array>
#include <cstddef>

#include "platform/changed_area.h"
#include "platform/render_frame.h"

namespace tavolen {
namespace {

void PutRgba(std::uint8_t* out, const Rgb& colour) {
  out[0] = colour.r;
  out[1] = colour.g;
  out[2] = colour.b;
}

}  // namespace

PagePicture::PagePicture() : rgba_(static_cast<std::size_t>(kScreenWidth * kScreenHeight * 4), 0xFF) {}

void PagePicture::PaintRows(const Screen& screen, const Rows& rows) {
  const auto first = static_cast<std::size_t>(rows.top * kScreenWidth);
  const auto end = static_cast<std::size_t>(rows.bottom * kScreenWidth);
  if (!screen.graphicsMode) {
    const std::vector<Rgb> frame = RenderFrame(screen);
    for (std::size_t i = first; i < end; ++i) PutRgba(&rgba_[i * 4], frame[i]);
    return;
  }
  // In graphics mode each palette colour is resolved once, then looked up for each pixel.
  std::array<Rgb, kMaxColour + 1> shown{};
  for (int index = 0; index <= kMaxColour; ++index) shown[static_cast<std::size_t>(index)] = ShownColour(screen, index);
  for (std::size_t i = first; i < end; ++i) PutRgba(&rgba_[i * 4], shown[screen.pixels[i] & kMaxColour]);
}

PagePicture::Rows PagePicture::Update(const Screen& screen) {
  // Before the first paint the whole screen counts as changed.
  const std::optional<PictureRect> changed =
      painted_ ? ChangedArea(*painted_, screen) : PictureRect{0, 0, kScreenWidth, kScreenHeight};
  if (!changed) return {};
  const Rows rows{changed->y, changed->y + changed->height};
  PaintRows(screen, rows);
  painted_ = screen;
  return rows;
}

}  // namespace tavolen
