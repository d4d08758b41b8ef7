// The picture the screen shows, as colours: what a window, a page or a
// picture file gets.
#pragma once

#include <vector>

#include "platform/screen.h"

namespace tavolen {

// The picture the screen shows now, 640 x 480, row by row: in graphics mode
// the pixels through the palette, in text mode the console text on black.
std::vector<Rgb> RenderFrame(const Screen& screen);

}  // namespace tavolen
