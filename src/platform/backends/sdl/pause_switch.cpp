/*
 * Follow keeps three reasons to pause: the Pause key, which each first press toggles, the window's
 * focus, and whether it is minimised or hidden; it reports whether Paused() changed across the
 * event, so callers act only on a change.
 */
#include "platform/backends/sdl/pause_switch.h"

namespace tavolen {

// Key up matches too, so neither half of a press reaches the game.
bool IsPauseKey(const SDL_Event& event) {
  return (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_PAUSE;
}

bool PauseSwitch::Follow(const SDL_Event& event) {
  const bool wasPaused = Paused();
  if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && IsPauseKey(event)) byKey_ = !byKey_;
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST: unfocused_ = true; break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
      default: break;
    }
  }
  return Paused() != wasPaused;
}

}  // namespace tavolen
