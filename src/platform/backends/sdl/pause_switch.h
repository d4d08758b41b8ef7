// Whether the game waits for the player: while paused with the Pause key,
// and while its window has lost the focus or is minimised. The game then
// stands still, music included, until the player comes back.
#pragma once

#include <SDL.h>

namespace tavolen {

class PauseSwitch {
 public:
  // Follows the Pause key and the window's state; true when the event
  // changed whether the game is paused.
  bool Follow(const SDL_Event& event);
  bool Paused() const { return byKey_ || unfocused_ || minimised_; }

 private:
  bool byKey_ = false;
  bool unfocused_ = false;
  bool minimised_ = false;
};

// The Pause key: the player's own switch, never a key for the game.
bool IsPauseKey(const SDL_Event& event);

}  // namespace tavolen
