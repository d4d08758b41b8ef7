// The main thread's loop while the program runs: it sleeps in SDL's event
// wait, takes the keyboard into the virtual PC's buffer, and shows the
// game's newest picture when there is one, no more often than the display
// refreshes. Nothing is drawn while nothing changes, apart from what the
// window itself needs after it was uncovered or resized.
#pragma once

#include <SDL.h>

#include "platform/backends/sdl/desktop_window.h"
#include "platform/backends/sdl/sdl_audio.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/keyboard.h"

namespace tavolen {

// The two events of SDL's queue that come from the game's thread.
struct DisplayEvents {
  explicit DisplayEvents(Uint32 first) : newFrame(first), programEnded(first + 1) {}
  Uint32 newFrame;
  Uint32 programEnded;
};

// Returns when the program has ended. Alt+Enter toggles full screen; F12
// saves a screenshot (see screenshot.h) and names it in the window's title;
// the Pause key, a window that lost the focus or is minimised pause the
// game and its sound (see pause_switch.h). Game controllers give keys as
// gamepads.h says.
void RunDisplayLoop(DesktopWindow& window, SdlBackend& backend, SdlAudio& audio, const DisplayEvents& events);

}  // namespace tavolen
