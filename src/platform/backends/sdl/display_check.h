// Whether the desktop game has a display to open its window on. Without
// one SDL would fall back to a driver that draws nowhere, and the game
// would run unseen for ever.
#pragma once

#include <optional>
#include <string>

namespace tavolen {

// Why no window can be opened, or nothing when a display is named: an X
// display (DISPLAY), a Wayland one (WAYLAND_DISPLAY), or a video driver the
// player chose (SDL_VIDEODRIVER), which is always respected. Each argument
// is the environment variable's value, or null when it is unset; an empty
// value counts as unset.
std::optional<std::string> MissingDisplay(const char* videoDriver, const char* display, const char* waylandDisplay);

}  // namespace tavolen
