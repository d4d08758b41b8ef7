// Where the 640 x 480 picture goes in a window or on a screen: as large as
// fits with its 4:3 shape kept, centred with black bars around it. Its
// pixels stay sharp: the picture is enlarged by the largest whole number
// that fits, each pixel a square, and only what is left of the way to the
// area's size, up or down, is covered smoothly.
#pragma once

namespace tavolen {

struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PictureRect&) const = default;
};

// The picture's place in an output of this many pixels: the largest 4:3
// rectangle that fits, centred.
PictureRect PictureArea(int outputWidth, int outputHeight);

// The whole-number enlargement the picture gets before the smooth step to
// the area: the largest that fits in it, at least 1. An area of exactly
// that many times 640 x 480 needs no smooth step.
int WholeScale(const PictureRect& area);

// The whole-number enlargement a new window opens with: the largest that
// fits the usable desktop with room to spare for the window's frame, at
// least 1.
int OpeningScale(int desktopWidth, int desktopHeight);

}  // namespace tavolen
