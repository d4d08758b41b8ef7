/*
 * Draws the frame shared by the menus: a title, its underline and two boxes near the screen edge.
 */
#include "menus/screen_frame.h"

namespace tavolen {

void DrawScreenFrame(Screen& screen, int titleX, std::string_view title, int underlineEndX) {
  OutTextXY(screen, titleX, 50, title);
  Line(screen, titleX, 60, underlineEndX, 60);
  Rectangle(screen, 0, 0, 637, 478);
  Rectangle(screen, 10, 10, 627, 468);
}

void DrawSettingsScreenFrame(Screen& screen, std::string_view title) { DrawScreenFrame(screen, 200, title, 400); }

}  // namespace tavolen
