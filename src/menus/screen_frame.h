// The frame shared by the menu screens: the title at y = 50, its underline
// at y = 60, and two rectangles around the whole screen.
#pragma once

#include <string_view>

#include "platform/screen.h"

namespace tavolen {

// Draws, in the drawing colour and in this order, the title at (titleX, 50),
// its underline from (titleX, 60) to (underlineEndX, 60), the outer
// rectangle (0, 0)-(637, 478) and the inner rectangle (10, 10)-(627, 468).
void DrawScreenFrame(Screen& screen, int titleX, std::string_view title, int underlineEndX);
// The frame of the speed, keys and colour screens: title at x = 200,
// underlined to x = 400.
void DrawSettingsScreenFrame(Screen& screen, std::string_view title);

}  // namespace tavolen
