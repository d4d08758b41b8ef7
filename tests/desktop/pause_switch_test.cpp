/*
 * Feeds lists of SDL events to a fresh PauseSwitch and checks Paused afterwards. A fresh Pause
 * press toggles the pause, while a release or an auto-repeat does not. Losing focus or minimising
 * pauses, and coming back lifts only that pause: restoring without the focus, or a pause set by
 * key, stays paused.
 */
#include "platform/backends/sdl/pause_switch.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavolen {
namespace {

// repeat 1 marks an auto-repeat from a held key, which the "Pause held" case expects to be
// ignored.
SDL_Event Key(SDL_Keycode key, Uint32 type = SDL_KEYDOWN, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

// The change id is narrowed to Uint8 because that is the type of the window event's field.
SDL_Event Window(SDL_WindowEventID change) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = static_cast<Uint8>(change);
  return event;
}

TEST(PauseSwitchTest, ThePauseKeyAndTheWindowPauseTheGame) {
  const struct {
    const char* name;
    std::vector<SDL_Event> events;
    bool paused;
  } cases[] = {
      {"nothing", {}, false},
      {"Pause", {Key(SDLK_PAUSE)}, true},
      {"Pause, released", {Key(SDLK_PAUSE), Key(SDLK_PAUSE, SDL_KEYUP)}, true},
      {"Pause held", {Key(SDLK_PAUSE), Key(SDLK_PAUSE, SDL_KEYDOWN, 1)}, true},
      {"Pause twice", {Key(SDLK_PAUSE), Key(SDLK_PAUSE)}, false},
      {"other keys", {Key(SDLK_p), Key(SDLK_SPACE)}, false},
      {"focus lost", {Window(SDL_WINDOWEVENT_FOCUS_LOST)}, true},
      {"focus back", {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)}, false},
      {"minimised", {Window(SDL_WINDOWEVENT_MINIMIZED)}, true},
      {"restored", {Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)}, false},
      {"restored without the focus",
       {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)},
       true},
      {"paused by key, away and back",
       {Key(SDLK_PAUSE), Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)}, true},
  };
  for (const auto& c : cases) {
    // A new switch for each case, so no state carries from one case to the next.
    PauseSwitch pause;
    for (const SDL_Event& event : c.events) pause.Follow(event);
    EXPECT_EQ(pause.Paused(), c.paused) << c.name;
  }
}

}  // namespace
}  // namespace tavolen
