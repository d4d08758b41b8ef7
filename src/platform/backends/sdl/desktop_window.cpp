/*
 * Keeps one streaming texture holding the 640 x 480 picture and draws it into the window. Show
 * finds the rectangle that differs from the last painted screen and repaints just that part of the
 * texture. A software renderer with an unchanged output size and an exact whole scale then gets
 * only that rectangle copied to the window; otherwise Redraw clears and copies the whole picture.
 * Between whole scales, an enlarged target texture, refreshed whenever enlargedFresh_ is false, is
 * stretched smoothly to the area.
 */
#include "platform/backends/sdl/desktop_window.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/changed_area.h"
#include "platform/picture_area.h"
#include "platform/render_frame.h"

namespace tavolen {
namespace {

constexpr int kDefaultRefreshRate = 60;
constexpr const char* kTitle = "Tavolen !";

// SDL_GetError is appended so the exception carries SDL's own reason.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// The texture's rows, 0x00RRGGBB.
std::uint32_t Packed(Rgb colour) { return std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b; }

// Pitch counts bytes per row and can exceed the row's pixels, so the step is made in bytes before
// the row is read as 32-bit pixels.
std::uint32_t* Row(void* pixels, int pitch, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
}

// The rectangle of the graphics screen through its palette, into the
// texture's rows from the rectangle's top-left corner: this runs for every
// frame of play.
void PaintGraphics(const Screen& screen, const PictureRect& rect, void* pixels, int pitch) {
  // The palette is resolved once per call, so each pixel costs one table lookup instead of a
  // ShownColour call.
  std::array<std::uint32_t, kMaxColour + 1> palette{};
  for (int index = 0; index <= kMaxColour; ++index) {
    palette[static_cast<std::size_t>(index)] = Packed(ShownColour(screen, index));
  }
  for (int y = 0; y < rect.height; ++y) {
    std::uint32_t* row = Row(pixels, pitch, y);
    for (int x = 0; x < rect.width; ++x) row[x] = palette[screen.At(rect.x + x, rect.y + y) & kMaxColour];
  }
}

// The frame covers the whole screen, kScreenWidth per row; e.g. for a rectangle at x 8, y 2, its
// first pixel is frame[2 * kScreenWidth + 8].
void PaintFrame(const std::vector<Rgb>& frame, const PictureRect& rect, void* pixels, int pitch) {
  for (int y = 0; y < rect.height; ++y) {
    std::uint32_t* row = Row(pixels, pitch, y);
    for (int x = 0; x < rect.width; ++x) {
      row[x] = Packed(frame[static_cast<std::size_t>((rect.y + y) * kScreenWidth + rect.x + x)]);
    }
  }
}

// False when SDL cannot describe the renderer, so every picture is then drawn whole.
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Scale 1, the minimum window size, when the desktop's usable size cannot be read.
int WindowScale() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1;
  return OpeningScale(desktop.w, desktop.h);
}

}  // namespace

DesktopWindow::DesktopWindow() {
  // Set before any texture is created, since SDL applies this hint to textures as they are made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // When SDL draws in software, its picture goes to the window as it is,
  // not through a second, OpenGL renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int scale = WindowScale();
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                             kScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) Fail("cannot open the window");
  // Smaller, the picture would lose pixels and its text would blur.
  SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
  // Without vsync: the display loop paces the pictures itself, so showing
  // one never holds up the keyboard.
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) Fail("cannot draw in the window");
  texture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
  if (texture_ == nullptr) Fail("cannot make the picture");
  drawsInSoftware_ = DrawsInSoftware(renderer_);
  // With painted_ still empty this paints the whole texture and draws it, so the window starts
  // with a defined picture.
  Show(Screen{});
}

DesktopWindow::~DesktopWindow() {
  if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void DesktopWindow::Show(const Screen& screen) {
  // The first picture counts as changed everywhere; an unchanged screen returns here and draws
  // nothing.
  const std::optional<PictureRect> changed =
      painted_ ? ChangedArea(*painted_, screen) : PictureRect{0, 0, kScreenWidth, kScreenHeight};
  if (!changed) return;
  Paint(screen, *changed);
  painted_ = screen;
  // The enlarged copy no longer matches the texture.
  enlargedFresh_ = false;
  if (!DrawChanged(*changed)) Redraw();
}

void DesktopWindow::Paint(const Screen& screen, const PictureRect& rect) {
  const SDL_Rect place{rect.x, rect.y, rect.width, rect.height};
  void* pixels = nullptr;
  int pitch = 0;
  // Locked this way, pixels starts at the rectangle's corner, so the painters count rows and
  // columns from 0.
  if (SDL_LockTexture(texture_, &place, &pixels, &pitch) != 0) return;
  if (screen.graphicsMode) {
    PaintGraphics(screen, rect, pixels, pitch);
  } else {
    PaintFrame(RenderFrame(screen), rect, pixels, pitch);
  }
  SDL_UnlockTexture(texture_);
}

// Partial drawing needs the window to still hold the rest: a software renderer, the same output
// size as at the last whole draw, and a whole-number fit. E.g. at scale 2 a 5 x 5 change at (10,
// 20) goes to (area.x + 20, area.y + 40), 10 x 10.
bool DesktopWindow::DrawChanged(const PictureRect& changed) {
  if (!drawsInSoftware_ || OutputSize() != drawnOutput_) return false;
  const PictureRect area = PictureArea(drawnOutput_.first, drawnOutput_.second);
  const int scale = WholeScale(area);
  if (area.width != scale * kScreenWidth) return false;
  const SDL_Rect from{changed.x, changed.y, changed.width, changed.height};
  const SDL_Rect to{area.x + changed.x * scale, area.y + changed.y * scale, changed.width * scale,
                    changed.height * scale};
  // SharpPicture may have left the texture set to linear scaling.
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  SDL_RenderCopy(renderer_, texture_, &from, &to);
  SDL_RenderPresent(renderer_);
  return true;
}

void DesktopWindow::Redraw() {
  // Remembered so DrawChanged can tell whether the window was resized since.
  drawnOutput_ = OutputSize();
  const PictureRect area = PictureArea(drawnOutput_.first, drawnOutput_.second);
  const SDL_Rect target{area.x, area.y, area.width, area.height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, SharpPicture(area), nullptr, &target);
  SDL_RenderPresent(renderer_);
}

std::pair<int, int> DesktopWindow::OutputSize() const {
  std::pair<int, int> size;
  SDL_GetRendererOutputSize(renderer_, &size.first, &size.second);
  return size;
}

void DesktopWindow::TargetsLost() { enlargedFresh_ = false; }

SDL_Texture* DesktopWindow::SharpPicture(const PictureRect& area) {
  // An exact whole fit draws the texture with nearest sampling; scale 1, or an enlarged copy that
  // cannot be had, stretches the texture smoothly; otherwise the copy at the whole scale, e.g.
  // 1280 x 960 at scale 2, is stretched smoothly the rest of the way.
  const int scale = WholeScale(area);
  const bool exact = area.width == scale * kScreenWidth;
  if (scale == 1 || exact || !Enlarge(scale)) {
    SDL_SetTextureScaleMode(texture_, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return texture_;
  }
  return enlarged_;
}

bool DesktopWindow::Enlarge(int scale) {
  // A new scale needs a new target texture; if it cannot be made, enlargedScale_ stays as it was
  // so the next call tries again.
  if (enlargedScale_ != scale) {
    if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
    enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, kScreenWidth * scale,
                                  kScreenHeight * scale);
    if (enlarged_ == nullptr) return false;
    SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
    enlargedScale_ = scale;
    enlargedFresh_ = false;
  }
  if (!enlargedFresh_) {
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    SDL_SetRenderTarget(renderer_, enlarged_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    // Back to the window, so Redraw's copy lands on screen.
    SDL_SetRenderTarget(renderer_, nullptr);
    enlargedFresh_ = true;
  }
  return true;
}

void DesktopWindow::ToggleFullScreen() { SDL_SetWindowFullscreen(window_, FullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP); }

bool DesktopWindow::FullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void DesktopWindow::ShowMessage(const std::string& message) {
  // The joined string lives until the end of the full expression, so its c_str stays valid for the
  // call.
  SDL_SetWindowTitle(window_, message.empty() ? kTitle : (std::string(kTitle) + " - " + message).c_str());
}

void DesktopWindow::Hide() { SDL_HideWindow(window_); }

int DesktopWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return kDefaultRefreshRate;
  return mode.refresh_rate;
}

}  // namespace tavolen
