// The game controllers SDL knows (through its GameController mappings),
// plugged in before the game started or while it runs: their events as the
// presses of the game's pad buttons. The direction pad and the left stick
// give the four directions, the south and east buttons fire, Start and Back
// their own. A stick pushed and held presses its direction once; it
// presses again after it came back towards the middle or turned.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <vector>

#include "platform/game_controller.h"

namespace tavolen {

class Gamepads {
 public:
  // Starts SDL's game controllers and opens those plugged in already.
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Opens and closes controllers as they come and go; the button the
  // event presses, if any.
  std::optional<PadButton> Pressed(const SDL_Event& event);

 private:
  struct Stick {
    Sint16 x = 0;
    Sint16 y = 0;
    std::optional<PadButton> pointing;
  };

  void Open(int deviceIndex);
  void Close(SDL_JoystickID id);
  std::optional<PadButton> StickMoved(const SDL_ControllerAxisEvent& event);

  bool started_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  std::map<SDL_JoystickID, Stick> sticks_;
};

}  // namespace tavolen
