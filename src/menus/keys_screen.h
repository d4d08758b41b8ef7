// The keys screen: the player presses the keys for up, right, down, left
// and fire, one after another.
#pragma once

namespace tavolen {

struct Game;

// Takes exactly five keystrokes, each as it comes: Esc, function keys and a
// key already given to another action included. There is no way out before
// the fifth. Clears the screen before it returns.
void RunKeysScreen(Game& game);

}  // namespace tavolen
