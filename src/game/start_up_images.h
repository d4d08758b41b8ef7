// The images the game builds at start-up, around the screen centre.
#pragma once

namespace tavolen {

struct Game;

// The food, wall-block, mine and shot-bonus images, then the worm images,
// in the colours of the settings; leaves the start worm on the screen.
void BuildStartUpImages(Game& game);

}  // namespace tavolen
