/*
 * Gamepads keeps each open controller by its joystick instance id, with the left stick's last
 * position per id. Pressed opens and closes controllers as they arrive and leave, and turns a
 * button down or a stick move into a PadButton. Stick directions latch: one press when the
 * stronger axis reaches kPointing, and none again until the stronger axis is back under kReleased
 * or another direction is reached.
 */
#include "platform/backends/sdl/gamepads.h"

#include <cstdlib>

namespace tavolen {
namespace {

// How far from the middle a stick must be pushed to point (of 32767), and
// how near it must come back before the same direction presses again.
constexpr int kPointing = 16000;
constexpr int kReleased = 8000;

std::optional<PadButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_A:
    case SDL_CONTROLLER_BUTTON_B: return PadButton::Fire;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    default: return std::nullopt;
  }
}

// The direction of the stick's stronger axis, when pushed far enough.
std::optional<PadButton> Pointing(int x, int y, int far) {
  // Ties go to the horizontal axis: x 20000, y -20000 points Right.
  if (std::abs(x) >= std::abs(y)) {
    if (x >= far) return PadButton::Right;
    if (x <= -far) return PadButton::Left;
  } else {
    if (y >= far) return PadButton::Down;
    if (y <= -far) return PadButton::Up;
  }
  return std::nullopt;
}

}  // namespace

// started_ lets the destructor quit the subsystem only when it started.
Gamepads::Gamepads() : started_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
  if (!started_) return;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_IsGameController(index)) Open(index);
  }
}

Gamepads::~Gamepads() {
  for (const auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<PadButton> Gamepads::Pressed(const SDL_Event& event) {
  switch (event.type) {
    // For an added controller which is a device index, for a removed one an instance id, as SDL
    // gives them.
    case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN: return ButtonOf(event.cbutton.button);
    case SDL_CONTROLLERAXISMOTION: return StickMoved(event.caxis);
    default: return std::nullopt;
  }
}

void Gamepads::Open(int deviceIndex) {
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // An id already open is skipped, so the same controller is never opened twice.
  if (controllers_.contains(id)) return;
  if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) controllers_[id] = controller;
}

void Gamepads::Close(SDL_JoystickID id) {
  const auto found = controllers_.find(id);
  if (found == controllers_.end()) return;
  SDL_GameControllerClose(found->second);
  controllers_.erase(found);
  sticks_.erase(id);
}

std::optional<PadButton> Gamepads::StickMoved(const SDL_ControllerAxisEvent& event) {
  // The first move of a stick makes its entry, centred.
  Stick& stick = sticks_[event.which];
  if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    stick.x = event.value;
  } else if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    stick.y = event.value;
  } else {
    return std::nullopt;
  }
  const std::optional<PadButton> pointing = Pointing(stick.x, stick.y, kPointing);
  // E.g. x at 17000 presses Right; at 12000 it stays latched, pressing nothing; at 5000 it is
  // released; at 17000 again Right presses again.
  if (pointing && pointing != stick.pointing) {
    stick.pointing = pointing;
    return pointing;
  }
  if (!Pointing(stick.x, stick.y, kReleased)) stick.pointing.reset();
  return std::nullopt;
}

}  // namespace tavolen
