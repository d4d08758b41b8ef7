// Compares what an X window shows with a PNG picture, pixel for pixel: the
// end-to-end test's eye on the desktop game. A window at a whole-number
// scale is compared at the centre of each enlarged pixel.
//
//   tavolen_window_picture WINDOW_ID EXPECTED.png [SEEN.png]
//
// Exit code 0 when they match, 1 when they differ (with the count of
// differing pixels), 2 when the window or a file cannot be read. SEEN.png,
// when given, receives what the window shows; with EXPECTED.png given as -
// the window's 640 x 480 picture is only saved there.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

bool ReadPng(const std::string& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
}

bool WritePng(const std::string& path, const Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, picture.rgb.data(), 0, nullptr) != 0;
}

// The window's picture at the expected size, or false when the window is
// not that size times a whole number.
bool ReadWindow(Window window, int width, int height, Picture& picture) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XWindowAttributes attributes{};
  XImage* image = nullptr;
  const int scale = XGetWindowAttributes(display, window, &attributes) ? attributes.width / width : 0;
  if (scale > 0 && attributes.width == width * scale && attributes.height == height * scale) {
    image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                      static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  }
  if (image != nullptr) {
    picture = {width, height, {}};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const unsigned long pixel = XGetPixel(image, x * scale + scale / 2, y * scale + scale / 2);
        picture.rgb.push_back(static_cast<std::uint8_t>((pixel & image->red_mask) >> 16));
        picture.rgb.push_back(static_cast<std::uint8_t>((pixel & image->green_mask) >> 8));
        picture.rgb.push_back(static_cast<std::uint8_t>(pixel & image->blue_mask));
      }
    }
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return image != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "usage: tavolen_window_picture WINDOW_ID EXPECTED.png [SEEN.png]\n";
    return 2;
  }
  const bool onlySave = std::string(argv[2]) == "-";
  Picture expected{640, 480, std::vector<std::uint8_t>(640 * 480 * 3)};
  if (!onlySave && !ReadPng(argv[2], expected)) {
    std::cerr << "cannot read " << argv[2] << '\n';
    return 2;
  }
  Picture seen;
  if (!ReadWindow(static_cast<Window>(std::strtoul(argv[1], nullptr, 0)), expected.width, expected.height, seen)) {
    std::cerr << "cannot read window " << argv[1] << " at a whole-number scale of the picture\n";
    return 2;
  }
  if (argc == 4 && !WritePng(argv[3], seen)) {
    std::cerr << "cannot write " << argv[3] << '\n';
    return 2;
  }
  if (onlySave) return argc == 4 ? 0 : 2;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < seen.rgb.size(); i += 3) {
    differing += seen.rgb[i] != expected.rgb[i] || seen.rgb[i + 1] != expected.rgb[i + 1] ||
                 seen.rgb[i + 2] != expected.rgb[i + 2];
  }
  if (differing != 0) {
    std::cerr << differing << " pixels differ\n";
    return 1;
  }
  return 0;
}
