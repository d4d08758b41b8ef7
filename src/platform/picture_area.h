// Where the 640 x 480 picture goes in a window: as large as fits, enlarged
// by a whole number so every pixel stays sharp and square, centred with
// black bars around it.
#pragma once

namespace tavolen {

struct PictureRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PictureRect&) const = default;
};

// The picture's place in an output of this many pixels. An output smaller
// than the picture gets it shrunk to fit, still 4:3.
PictureRect PictureArea(int outputWidth, int outputHeight);

// The whole-number enlargement a new window opens with: the largest that
// fits the usable desktop with room to spare for the window's frame, at
// least 1.
int OpeningScale(int desktopWidth, int desktopHeight);

}  // namespace tavolen
