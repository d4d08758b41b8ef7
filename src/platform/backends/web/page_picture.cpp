#include "platform/backends/web/page_picture.h"

#include <cstddef>
#include <cstring>

#include "platform/render_frame.h"

namespace tavolen {
namespace {

constexpr std::size_t kRowPixels = kScreenWidth;

}  // namespace

PagePicture::PagePicture() : rgba_(static_cast<std::size_t>(kScreenWidth * kScreenHeight * 4), 0xFF) {}

void PagePicture::PaintRow(int y, const std::array<Rgb, kMaxColour + 1>& shown) {
  const std::size_t start = static_cast<std::size_t>(y) * kRowPixels;
  std::uint8_t* out = rgba_.data() + start * 4;
  for (std::size_t x = 0; x < kRowPixels; ++x) {
    const Rgb& colour = shown[indices_[start + x] & kMaxColour];
    *out++ = colour.r;
    *out++ = colour.g;
    *out++ = colour.b;
    *out++ = 0xFF;
  }
}

PagePicture::Rows PagePicture::Update(const Screen& screen) {
  if (!screen.graphicsMode) {
    std::size_t i = 0;
    for (const Rgb& pixel : RenderFrame(screen)) {
      rgba_[i] = pixel.r;
      rgba_[i + 1] = pixel.g;
      rgba_[i + 2] = pixel.b;
      i += 4;
    }
    graphics_ = false;
    painted_ = true;
    return {0, kScreenHeight};
  }
  std::array<Rgb, kMaxColour + 1> shown{};
  for (int index = 0; index <= kMaxColour; ++index) shown[static_cast<std::size_t>(index)] = ShownColour(screen, index);
  const bool everything = !painted_ || !graphics_ || shown != palette_;
  palette_ = shown;
  graphics_ = true;
  painted_ = true;
  Rows rows{kScreenHeight, 0};
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::size_t start = static_cast<std::size_t>(y) * kRowPixels;
    if (!everything && std::memcmp(&indices_[start], &screen.pixels[start], kRowPixels) == 0) continue;
    std::memcpy(&indices_[start], &screen.pixels[start], kRowPixels);
    PaintRow(y, shown);
    if (rows.top > y) rows.top = y;
    rows.bottom = y + 1;
  }
  return rows.top < rows.bottom ? rows : Rows{};
}

}  // namespace tavolen
