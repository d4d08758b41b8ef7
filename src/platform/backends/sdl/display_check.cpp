/*
 * Any one of the three variables with a non-empty value is enough for no message; only when all
 * are null or empty is the reason returned.
 */
#include "platform/backends/sdl/display_check.h"

namespace tavolen {
namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

std::optional<std::string> MissingDisplay(const char* videoDriver, const char* display, const char* waylandDisplay) {
  if (IsSet(videoDriver) || IsSet(display) || IsSet(waylandDisplay)) return std::nullopt;
  return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set (SDL_VIDEODRIVER chooses a video driver)";
}

}  // namespace tavolen
