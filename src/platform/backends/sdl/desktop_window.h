// The game's window, titled "Tavolen !": the 640 x 480 picture filling the
// window or the screen, 4:3 with black bars, its pixels kept sharp (see
// platform/picture_area.h); resizable down to 640 x 480, with a desktop
// full-screen mode. On a high-DPI display the picture is drawn in the
// display's own pixels.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/picture_area.h"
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
  // in text mode. When SDL draws in software, only what changed is drawn
  // again.
  void Show(const Screen& screen);
  // Shows the last picture again, fitted to the window's present size.
  void Redraw();
  // The renderer dropped the contents of its drawing targets.
  void TargetsLost();
  void ToggleFullScreen();
  bool FullScreen() const;
  // Adds a message to the window's title; an empty one takes it away.
  void ShowMessage(const std::string& message);
  void Hide();
  // The display's refresh rate, 60 when it does not say.
  int RefreshRate() const;
  SDL_Window* Handle() const { return window_; }

 private:
  // Puts the rectangle of the screen into the texture.
  void Paint(const Screen& screen, const PictureRect& rect);
  // Draws only the changed rectangle into the window, when the window still
  // holds the rest of the picture: false when it has to be drawn whole.
  bool DrawChanged(const PictureRect& changed);
  std::pair<int, int> OutputSize() const;
  // The picture at the area's whole-number scale, each pixel a square, set
  // to be stretched smoothly the rest of the way when the area needs it.
  SDL_Texture* SharpPicture(const PictureRect& area);
  // Brings the enlarged copy up to date at this scale; false when the
  // renderer cannot draw into a texture.
  bool Enlarge(int scale);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Texture* enlarged_ = nullptr;
  int enlargedScale_ = 0;
  bool enlargedFresh_ = false;
  bool drawsInSoftware_ = false;
  // The last picture put into the texture.
  std::optional<Screen> painted_;
  // The output's size when the window was last drawn whole.
  std::pair<int, int> drawnOutput_;
};

}  // namespace tavolen
