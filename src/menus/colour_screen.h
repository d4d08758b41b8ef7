// The colour screen: cycles the background and the drawing colour.
#pragma once

namespace tavolen {

struct Game;

// F2 steps the background colour and F3 the foreground colour through
// 0..14 (15 is skipped); F1 goes back. The background changes at once; the
// screen is drawn afresh after every key, so a new foreground colour shows
// at once too, and a foreground of 0 leaves the texts invisible until F3 is
// pressed again. Leaving rebuilds the worm images in the colours now in
// force (the other images keep theirs) and clears the screen.
void RunColourScreen(Game& game);

}  // namespace tavolen
