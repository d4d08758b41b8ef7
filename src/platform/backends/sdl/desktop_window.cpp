#include "platform/backends/sdl/desktop_window.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/picture_area.h"
#include "platform/image_files.h"

namespace tavolen {
namespace {

constexpr int kDefaultRefreshRate = 60;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// The texture's rows, 0x00RRGGBB.
std::uint32_t Packed(Rgb colour) { return std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b; }

std::uint32_t* Row(void* pixels, int pitch, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
}

// The graphics screen through its palette, straight into the texture: this
// runs for every frame of play.
void PaintGraphics(const Screen& screen, void* pixels, int pitch) {
  std::array<std::uint32_t, kMaxColour + 1> palette{};
  for (int index = 0; index <= kMaxColour; ++index) {
    palette[static_cast<std::size_t>(index)] = Packed(ShownColour(screen, index));
  }
  for (int y = 0; y < kScreenHeight; ++y) {
    std::uint32_t* row = Row(pixels, pitch, y);
    for (int x = 0; x < kScreenWidth; ++x) row[x] = palette[screen.At(x, y) & kMaxColour];
  }
}

void PaintFrame(const std::vector<Rgb>& frame, void* pixels, int pitch) {
  for (int y = 0; y < kScreenHeight; ++y) {
    std::uint32_t* row = Row(pixels, pitch, y);
    for (int x = 0; x < kScreenWidth; ++x) row[x] = Packed(frame[static_cast<std::size_t>(y * kScreenWidth + x)]);
  }
}

int WindowScale() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1;
  return OpeningScale(desktop.w, desktop.h);
}

}  // namespace

DesktopWindow::DesktopWindow() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  // When SDL draws in software, its picture goes to the window as it is,
  // not through a second, OpenGL renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int scale = WindowScale();
  window_ = SDL_CreateWindow("Tavolen !", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenWidth * scale,
                             kScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) Fail("cannot open the window");
  SDL_SetWindowMinimumSize(window_, kScreenWidth / 2, kScreenHeight / 2);
  // Without vsync: the display loop paces the pictures itself, so showing
  // one never holds up the keyboard.
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) Fail("cannot draw in the window");
  texture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
  if (texture_ == nullptr) Fail("cannot make the picture");
  Show(Screen{});
}

DesktopWindow::~DesktopWindow() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void DesktopWindow::Show(const Screen& screen) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  if (screen.graphicsMode) {
    PaintGraphics(screen, pixels, pitch);
  } else {
    PaintFrame(RenderFrame(screen), pixels, pitch);
  }
  SDL_UnlockTexture(texture_);
  Redraw();
}

void DesktopWindow::Redraw() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const PictureRect area = PictureArea(width, height);
  const SDL_Rect target{area.x, area.y, area.width, area.height};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

void DesktopWindow::ToggleFullScreen() {
  const bool fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void DesktopWindow::Hide() { SDL_HideWindow(window_); }

int DesktopWindow::RefreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return kDefaultRefreshRate;
  return mode.refresh_rate;
}

}  // namespace tavolen
