// Runs a program on the desktop: SDL's window, keyboard and sound device on
// the calling (main) thread, the program on a thread of its own against the
// virtual PC, its timer tick firing inside its waits.
#pragma once

#include <functional>

#include "platform/backends/sdl/sdl_backend.h"

namespace tavolen {

// Returns the program's exit code, or 1 when no window can be opened. A
// closed window ends the program through its next wait, with code 0.
//
// An error stop's line goes to standard error. A player who started the
// game from the desktop menu sees no terminal, so when the environment
// variable TAVOLEN_FROM_DESKTOP is "1" (the desktop entry sets it) the line
// also shows in a message box; started any other way nothing waits for a
// click.
int RunDesktop(SdlBackend& backend, const std::function<int()>& program);

}  // namespace tavolen
