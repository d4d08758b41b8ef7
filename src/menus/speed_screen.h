// The speed screen: sets the game speed and shows the worm moving at it.
#pragma once

namespace tavolen {

struct Game;

// F2 makes the game faster and F3 slower, by 5 within 900..1000 (shown as
// 0..100); F4 runs the demonstration in the box; F1 goes back. Clears the
// screen before it returns.
//
// The demonstration rebuilds the food, mine and worm images in the current
// colours and runs a worm of six segments once around the box at the
// current speed: 15 steps left, 7 down, 28 right, 7 up, then a pause of a
// second. It leaves the worm and the play field as it ran them; every life
// sets up its own.
void RunSpeedScreen(Game& game);

}  // namespace tavolen
