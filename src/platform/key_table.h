// The one table of key names and BIOS keystroke words for a US keyboard.
// Scripts name keys with it; the desktop backend maps real keys through it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace tavolen {

inline constexpr KeyCode kKeyEsc = 0x011B;
inline constexpr KeyCode kKeyEnter = 0x1C0D;
inline constexpr KeyCode kKeyBackspace = 0x0E08;
inline constexpr KeyCode kKeyTab = 0x0F09;
inline constexpr KeyCode kKeySpace = 0x3920;
inline constexpr KeyCode kKeyUp = 0x4800;
inline constexpr KeyCode kKeyLeft = 0x4B00;
inline constexpr KeyCode kKeyRight = 0x4D00;
inline constexpr KeyCode kKeyDown = 0x5000;
inline constexpr KeyCode kKeyF1 = 0x3B00;
inline constexpr KeyCode kKeyF2 = 0x3C00;
inline constexpr KeyCode kKeyF3 = 0x3D00;
inline constexpr KeyCode kKeyF4 = 0x3E00;
inline constexpr KeyCode kKeyF6 = 0x4000;
inline constexpr KeyCode kKeyF7 = 0x4100;
inline constexpr KeyCode kKeyF8 = 0x4200;

// A named key: "F1".."F12", "Esc", "Enter", "Space", "Backspace", "Tab",
// "Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn", "Ins", "Del".
std::optional<KeyCode> KeyCodeOfName(std::string_view name);
// The keystroke that types this character on a US keyboard (Shift included
// where the character needs it); printable ASCII and the named control
// characters Enter, Backspace, Tab and Esc.
std::optional<KeyCode> KeyCodeOfCharacter(char character);
// The keystroke of a physical key: its unshifted character ('a', '1', '-',
// ...) or a named key as above, with the Shift state applied.
std::optional<KeyCode> KeyCodeOfKey(std::string_view unshiftedOrName, bool shift);
// The keystroke that types a character as the player's own keyboard layout
// produced it: ASCII through the table above, the rest of code page 437 as
// its code alone; nothing for a character the code page lacks.
std::optional<KeyCode> KeyCodeOfTypedCharacter(char32_t character);
// The keystrokes that type a UTF-8 text, character by character as above;
// characters the code page lacks are left out.
std::vector<KeyCode> KeyCodesOfText(std::string_view text);

}  // namespace tavolen
