// What changed between two pictures of the screen, so that a backend
// redraws only that: the bounding rectangle of the pixels that differ. A
// change of mode, of the background colour or of the console text counts
// as a change of the whole screen.
#pragma once

#include <optional>

#include "platform/picture_area.h"
#include "platform/screen.h"

namespace tavolen {

// Nothing when both show the same picture.
std::optional<PictureRect> ChangedArea(const Screen& before, const Screen& after);

}  // namespace tavolen
