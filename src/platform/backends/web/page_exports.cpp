// What the page's scripts ask of the game's side: the keystroke of a key
// and of a typed character, and the picture's size on the page.
#include <emscripten.h>

#include <string_view>

#include "platform/key_table.h"
#include "platform/picture_area.h"
#include "platform/screen.h"

extern "C" {

// The keystroke of a named key of the key table ("Up", "F1", "Esc", ...);
// 0 for a name the table lacks.
EMSCRIPTEN_KEEPALIVE int tavolen_key_of_name(const char* name, int shift) {
  return tavolen::KeyCodeOfKey(std::string_view(name), shift != 0).value_or(0);
}

// The keystroke that types a character (a Unicode code point); 0 for one
// the game's code page lacks.
EMSCRIPTEN_KEEPALIVE int tavolen_key_of_character(int codePoint) {
  return tavolen::KeyCodeOfTypedCharacter(static_cast<char32_t>(codePoint)).value_or(0);
}

// The picture's width in an area of this many device pixels: a whole
// multiple of 640 where one fits, otherwise as large as fits; its height is
// three quarters of it.
EMSCRIPTEN_KEEPALIVE int tavolen_picture_width(int width, int height) {
  const tavolen::PictureRect area = tavolen::PictureArea(width, height);
  return area.width < tavolen::kScreenWidth ? area.width : tavolen::WholeScale(area) * tavolen::kScreenWidth;
}

}  // extern "C"
