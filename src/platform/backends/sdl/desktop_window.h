// The game's window, titled "Tavolen !": the 640 x 480 picture enlarged
// sharply (nearest neighbour, whole-number scale where the window allows,
// 4:3 with black bars), resizable, with a desktop full-screen mode. On a
// high-DPI display the picture is drawn in the display's own pixels.
#pragma once

#include <SDL.h>

#include "platform/screen.h"

namespace tavolen {

class DesktopWindow {
 public:
  // Opens at the largest whole-number scale that fits the desktop. Throws
  // std::runtime_error when no window can be had.
  DesktopWindow();
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Shows a new picture: the graphics screen, or the console text on black
  // in text mode.
  void Show(const Screen& screen);
  // Shows the last picture again, fitted to the window's present size.
  void Redraw();
  void ToggleFullScreen();
  void Hide();
  // The display's refresh rate, 60 when it does not say.
  int RefreshRate() const;
  SDL_Window* Handle() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

}  // namespace tavolen
