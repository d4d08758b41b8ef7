/*
 * Drives SDL virtual game controllers and checks which PadButton presses Gamepads reads from the
 * events SDL queues: buttons, the left stick and a controller present before Gamepads is built.
 * Each test drains the queue first, so a later check sees only the events its own step caused.
 */
#include "platform/backends/sdl/gamepads.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tavolen {

void PrintTo(PadButton button, std::ostream* out) {
  // The button's numeric value picks its name here, so the list follows PadButton's order.
  constexpr const char* kNames[] = {"Up", "Down", "Left", "Right", "Fire", "Start", "Back"};
  *out << kNames[static_cast<int>(button)];
}

namespace {

using Presses = std::vector<PadButton>;

// A controller of SDL's own, with the standard layout: its buttons and axes
// are numbered as SDL's GameController numbers them.
class VirtualPad {
 public:
  // Attaches a controller with every standard axis and button and no hats, then opens it so that
  // its state changes reach the event queue.
  VirtualPad()
      : index_(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0)),
        joystick_(SDL_JoystickOpen(index_)) {}
  ~VirtualPad() {
    SDL_JoystickClose(joystick_);
    SDL_JoystickDetachVirtual(index_);
  }
  bool Attached() const { return joystick_ != nullptr; }
  void Button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
  }
  void Stick(Sint16 x, Sint16 y) {
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, x);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, y);
  }

 private:
  int index_;
  SDL_Joystick* joystick_;
};

// The presses of the events SDL has now.
Presses PressesNow(Gamepads& pads) {
  // Pumping moves the virtual controller's new state into the queue before it is drained.
  SDL_PumpEvents();
  Presses presses;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (const auto button = pads.Pressed(event)) presses.push_back(*button);
  }
  return presses;
}

class GamepadsTest : public ::testing::Test {
 protected:
  // Events are set up once for the whole suite; each test gets its own pads_.
  static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  static void TearDownTestSuite() { SDL_Quit(); }

  Presses PressesNow() { return tavolen::PressesNow(pads_); }

  Gamepads pads_;
};

TEST_F(GamepadsTest, AControllerPluggedInBeforeTheStartIsOpened) {
  // Drains the events left by earlier tests before the controller appears.
  PressesNow();
  VirtualPad pad;
  ASSERT_TRUE(pad.Attached()) << SDL_GetError();
  Gamepads startedLater;  // the controller is there already when it starts
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  // Only the Gamepads built after the controller is asked, so its press shows that it opened the
  // controller on start.
  EXPECT_EQ(tavolen::PressesNow(startedLater), Presses{PadButton::Fire});
}

TEST_F(GamepadsTest, ButtonsPressTheGamesButtons) {
  VirtualPad pad;  // plugged in while the game runs
  ASSERT_TRUE(pad.Attached()) << SDL_GetError();
  // Drains the controller's arrival events so the first case sees only its own button.
  PressesNow();
  const struct {
    SDL_GameControllerButton button;
    Presses presses;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, {PadButton::Up}},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {PadButton::Down}},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {PadButton::Left}},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {PadButton::Right}},
      {SDL_CONTROLLER_BUTTON_A, {PadButton::Fire}},           {SDL_CONTROLLER_BUTTON_B, {PadButton::Fire}},
      {SDL_CONTROLLER_BUTTON_START, {PadButton::Start}},      {SDL_CONTROLLER_BUTTON_BACK, {PadButton::Back}},
      {SDL_CONTROLLER_BUTTON_X, {}},                          {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {}},
  };
  for (const auto& c : cases) {
    pad.Button(c.button, true);
    EXPECT_EQ(PressesNow(), c.presses) << SDL_GameControllerGetStringForButton(c.button);
    pad.Button(c.button, false);
    EXPECT_EQ(PressesNow(), Presses{}) << "released " << SDL_GameControllerGetStringForButton(c.button);
  }
}

TEST_F(GamepadsTest, AStickPressesOnceUntilItComesBackOrTurns) {
  VirtualPad pad;
  ASSERT_TRUE(pad.Attached()) << SDL_GetError();
  PressesNow();
  const struct {
    Sint16 x, y;
    Presses presses;
  } steps[] = {
      {32767, 0, {PadButton::Right}},  // pushed right
      {20000, 3000, {}},               // still right, a little less
      {12000, 0, {}},                  // coming back, not far enough
      {32767, 0, {}},                  // so pushing again is the same push
      {0, 0, {}},                      // back in the middle
      {32767, 0, {PadButton::Right}},  // a new push
      {10000, 30000, {PadButton::Down}},
      {-30000, 12000, {PadButton::Left}},
      {0, -32768, {PadButton::Up}},
      {5000, 5000, {}},
  };
  // A push counts once: easing back to 12000 does not end it, only a return to the middle does,
  // while turning to another direction presses that one at once. The larger of the two axes picks
  // the direction, as (10000, 30000) gives Down.
  for (const auto& step : steps) {
    pad.Stick(step.x, step.y);
    EXPECT_EQ(PressesNow(), step.presses) << step.x << ", " << step.y;
  }
}

}  // namespace
}  // namespace tavolen
