/*
 * Starts SDL, opens the window and the sound device, then runs the program on a thread of its own
 * while the display loop keeps the calling thread. The backend connects the two: the game thread
 * pushes a newly registered SDL event whenever the backend offers a new picture, and a second
 * registered event when the program returns. After the display loop returns, the game thread is
 * joined before its exit code is read. A nonzero code shows the copied error text in a message
 * box, but only for a desktop launch.
 */
#include "platform/backends/sdl/run_desktop.h"

#include <SDL.h>
#include <sys/prctl.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "platform/backends/sdl/desktop_window.h"
#include "platform/backends/sdl/display_check.h"
#include "platform/backends/sdl/display_loop.h"
#include "platform/backends/sdl/error_copy.h"
#include "platform/backends/sdl/sdl_audio.h"

namespace tavolen {
namespace {

class SdlSession {
 public:
  SdlSession() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Tavolen");
    started_ = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (started_) SDL_InitSubSystem(SDL_INIT_AUDIO);  // without it the game runs silent
  }
  // SDL_Quit runs on every return after this point, including the one after a failed start. The
  // window, audio and thread objects are declared later, so they are destroyed before it.
  ~SdlSession() { SDL_Quit(); }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool Started() const { return started_; }

 private:
  bool started_ = false;
};

void PushEvent(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  SDL_PushEvent(&event);
}

// The kernel may let a sleeping thread oversleep by 50 us by default, to
// bundle wake-ups; the game's waits (30 ms steps, 2 ms tones) want theirs
// on time.
void WakeOnTime() { prctl(PR_SET_TIMERSLACK, 1UL); }

bool StartedFromDesktop() {
  const char* value = std::getenv("TAVOLEN_FROM_DESKTOP");
  // Only the exact text "1" counts; "0", "yes" or an empty value leave it false.
  return value != nullptr && std::string_view(value) == "1";
}

std::optional<DesktopWindow> OpenWindow() {
  try {
    // DesktopWindow reports a failed open by throwing runtime_error. Its message goes to standard
    // error, and the caller then returns 1.
    return std::optional<DesktopWindow>(std::in_place);
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << std::endl;
    return std::nullopt;
  }
}

}  // namespace

int RunDesktop(SdlBackend& backend, const std::function<int()>& program) {
  if (const auto missing =
          MissingDisplay(std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"))) {
    std::cerr << "cannot open the window: " << *missing << std::endl;
    return 1;
  }
  const SdlSession sdl;
  if (!sdl.Started()) {
    std::cerr << "cannot open the window: " << SDL_GetError() << std::endl;
    return 1;
  }
  std::optional<DesktopWindow> window = OpenWindow();
  if (!window) return 1;
  SdlAudio audio(backend.SpeakerChanges(), backend.Pacer());
  const DisplayEvents events{SDL_RegisterEvents(2)};
  backend.OnNewFrame([newFrame = events.newFrame] { PushEvent(newFrame); });
  const ErrorCopy errors;
  int exitCode = 0;
  // exitCode is written on the game thread and read only after join, which orders the two.
  std::thread game([&] {
    WakeOnTime();
    exitCode = program();
    PushEvent(events.programEnded);
  });
  RunDisplayLoop(*window, backend, audio, events);
  // Joined before exitCode is read and before the message box uses the window.
  game.join();
  if (exitCode != 0 && StartedFromDesktop()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tavolen !", errors.MessageText().c_str(), window->Handle());
  }
  return exitCode;
}

}  // namespace tavolen
