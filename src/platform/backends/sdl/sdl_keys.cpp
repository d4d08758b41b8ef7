/*
 * Turns SDL keyboard events into BIOS keystroke words. Text events go straight to KeyCodesOfText.
 * Key-down events go through NameOfKey, which maps keys that type no character to names in the key
 * table. KeyCodeOfKey then turns the name and the Shift state into at most one code.
 */
#include "platform/backends/sdl/sdl_keys.h"

#include <string_view>

#include "platform/key_table.h"

namespace tavolen {
namespace {

// The keypad's digit keys without Num Lock.
std::string_view KeypadName(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_8: return "Up";
    case SDLK_KP_2: return "Down";
    case SDLK_KP_4: return "Left";
    case SDLK_KP_6: return "Right";
    case SDLK_KP_7: return "Home";
    case SDLK_KP_1: return "End";
    case SDLK_KP_9: return "PgUp";
    case SDLK_KP_3: return "PgDn";
    case SDLK_KP_0: return "Ins";
    case SDLK_KP_PERIOD: return "Del";
    default: return {};
  }
}

// The key table's name of a key that types no character; empty for the
// others.
std::string_view NameOfKey(SDL_Keycode key, bool numLock) {
  switch (key) {
    case SDLK_ESCAPE: return "Esc";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "Enter";
    case SDLK_BACKSPACE: return "Backspace";
    case SDLK_TAB: return "Tab";
    case SDLK_F1: return "F1";
    case SDLK_F2: return "F2";
    case SDLK_F3: return "F3";
    case SDLK_F4: return "F4";
    case SDLK_F5: return "F5";
    case SDLK_F6: return "F6";
    case SDLK_F7: return "F7";
    case SDLK_F8: return "F8";
    case SDLK_F9: return "F9";
    case SDLK_F10: return "F10";
    case SDLK_F11: return "F11";
    case SDLK_F12: return "F12";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_HOME: return "Home";
    case SDLK_END: return "End";
    case SDLK_PAGEUP: return "PgUp";
    case SDLK_PAGEDOWN: return "PgDn";
    case SDLK_INSERT: return "Ins";
    case SDLK_DELETE: return "Del";
    // With Num Lock off, a keypad digit takes the name of its cursor key, so KP_8 becomes "Up".
    // With Num Lock on it gets no name and its key-down gives nothing.
    default: return numLock ? std::string_view{} : KeypadName(key);
  }
}

std::vector<KeyCode> KeyCodesOfKeyDown(const SDL_Keysym& key) {
  // Any Ctrl, Alt or GUI modifier drops the key, even a function key such as Ctrl+F1.
  if (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return {};
  const std::string_view name = NameOfKey(key.sym, (key.mod & KMOD_NUM) != 0);
  if (name.empty()) return {};
  // A name the table lacks for this Shift state gives no keystroke.
  if (const auto code = KeyCodeOfKey(name, (key.mod & KMOD_SHIFT) != 0)) return {*code};
  return {};
}

}  // namespace

std::vector<KeyCode> KeyCodesOfEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: return KeyCodesOfKeyDown(event.key.keysym);
    case SDL_TEXTINPUT: return KeyCodesOfText(event.text.text);
    default: return {};
  }
}

}  // namespace tavolen
