/*
 * Translates key names, characters and typed text into key codes: a word with the scan code in the
 * high byte and the character in the low byte, built from a table of character keys and a table of
 * named keys. Name lookup ignores case, and typed text goes through code page 437 before the
 * character table.
 */
#include "platform/key_table.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/code_page_437.h"

namespace tavolen {
namespace {

// A key that types a character: its scan code and the characters without
// and with Shift.
struct CharacterKey {
  std::uint8_t scanCode;
  char plain;
  char shifted;
};

// Each entry pairs a scan code with its unshifted and shifted character, and lookups scan the
// table in order.
constexpr std::array<CharacterKey, 47> kCharacterKeys = {{
    {0x02, '1', '!'},  {0x03, '2', '@'},  {0x04, '3', '#'},  {0x05, '4', '$'},  {0x06, '5', '%'},
    {0x07, '6', '^'},  {0x08, '7', '&'},  {0x09, '8', '*'},  {0x0A, '9', '('},  {0x0B, '0', ')'},
    {0x0C, '-', '_'},  {0x0D, '=', '+'},  {0x10, 'q', 'Q'},  {0x11, 'w', 'W'},  {0x12, 'e', 'E'},
    {0x13, 'r', 'R'},  {0x14, 't', 'T'},  {0x15, 'y', 'Y'},  {0x16, 'u', 'U'},  {0x17, 'i', 'I'},
    {0x18, 'o', 'O'},  {0x19, 'p', 'P'},  {0x1A, '[', '{'},  {0x1B, ']', '}'},  {0x1E, 'a', 'A'},
    {0x1F, 's', 'S'},  {0x20, 'd', 'D'},  {0x21, 'f', 'F'},  {0x22, 'g', 'G'},  {0x23, 'h', 'H'},
    {0x24, 'j', 'J'},  {0x25, 'k', 'K'},  {0x26, 'l', 'L'},  {0x27, ';', ':'},  {0x28, '\'', '"'},
    {0x29, '`', '~'},  {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'},  {0x2D, 'x', 'X'},  {0x2E, 'c', 'C'},
    {0x2F, 'v', 'V'},  {0x30, 'b', 'B'},  {0x31, 'n', 'N'},  {0x32, 'm', 'M'},  {0x33, ',', '<'},
    {0x34, '.', '>'},  {0x35, '/', '?'},
}};

struct NamedKey {
  std::string_view name;
  KeyCode plain;
  KeyCode shifted;
};

// Keys that type no printable character; here shifted differs from plain only for Tab and the
// function keys.
constexpr std::array<NamedKey, 27> kNamedKeys = {{
    {"Esc", kKeyEsc, kKeyEsc},
    {"Enter", kKeyEnter, kKeyEnter},
    {"Backspace", kKeyBackspace, kKeyBackspace},
    {"Tab", kKeyTab, 0x0F00},
    {"Space", kKeySpace, kKeySpace},
    {"F1", 0x3B00, 0x5400},
    {"F2", 0x3C00, 0x5500},
    {"F3", 0x3D00, 0x5600},
    {"F4", 0x3E00, 0x5700},
    {"F5", 0x3F00, 0x5800},
    {"F6", 0x4000, 0x5900},
    {"F7", 0x4100, 0x5A00},
    {"F8", 0x4200, 0x5B00},
    {"F9", 0x4300, 0x5C00},
    {"F10", 0x4400, 0x5D00},
    {"F11", 0x8500, 0x8700},
    {"F12", 0x8600, 0x8800},
    {"Home", 0x4700, 0x4700},
    {"Up", kKeyUp, kKeyUp},
    {"PgUp", 0x4900, 0x4900},
    {"Left", kKeyLeft, kKeyLeft},
    {"Right", kKeyRight, kKeyRight},
    {"End", 0x4F00, 0x4F00},
    {"Down", kKeyDown, kKeyDown},
    {"PgDn", 0x5100, 0x5100},
    {"Ins", 0x5200, 0x5200},
    {"Del", 0x5300, 0x5300},
}};

bool SameName(std::string_view a, std::string_view b) {
  // The four-iterator form also requires equal lengths, so a prefix does not match.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

const NamedKey* FindNamedKey(std::string_view name) {
  const auto found = std::find_if(kNamedKeys.begin(), kNamedKeys.end(),
                                  [&](const NamedKey& key) { return SameName(key.name, name); });
  return found == kNamedKeys.end() ? nullptr : &*found;
}

KeyCode Word(std::uint8_t scanCode, char character) {
  // For example, scan code 0x10 with 'Q' (0x51) gives 0x1051.
  return static_cast<KeyCode>(scanCode << 8 | static_cast<unsigned char>(character));
}

}  // namespace

std::optional<KeyCode> KeyCodeOfName(std::string_view name) {
  // Only the unshifted code is returned.
  if (const NamedKey* key = FindNamedKey(name)) return key->plain;
  return std::nullopt;
}

std::optional<KeyCode> KeyCodeOfCharacter(char character) {
  switch (character) {
    case '\r': return kKeyEnter;
    case '\b': return kKeyBackspace;
    case '\t': return kKeyTab;
    case '\x1B': return kKeyEsc;
    case ' ': return kKeySpace;
    default: break;
  }
  for (const CharacterKey& key : kCharacterKeys) {
    if (key.plain == character) return Word(key.scanCode, key.plain);
    // The plain character of an entry is compared before its shifted one.
    if (key.shifted == character) return Word(key.scanCode, key.shifted);
  }
  return std::nullopt;
}

std::optional<KeyCode> KeyCodeOfKey(std::string_view unshiftedOrName, bool shift) {
  if (const NamedKey* key = FindNamedKey(unshiftedOrName)) return shift ? key->shifted : key->plain;
  // Every name in kNamedKeys has at least two characters, so a single character never matches a
  // name. The character must be the key's unshifted one, so 'Q' finds nothing, while 'q' with
  // shift gives the code of 'Q'.
  if (unshiftedOrName.size() != 1) return std::nullopt;
  for (const CharacterKey& key : kCharacterKeys) {
    if (key.plain == unshiftedOrName[0]) return Word(key.scanCode, shift ? key.shifted : key.plain);
  }
  return std::nullopt;
}

std::optional<KeyCode> KeyCodeOfTypedCharacter(char32_t character) {
  const auto code = CodePage437Of(character);
  if (!code) return std::nullopt;
  // Characters at 0x80 and above have no scan code, so the key code is the character alone in the
  // low byte.
  if (*code >= 0x80) return KeyCode{*code};
  return KeyCodeOfCharacter(static_cast<char>(*code));
}

std::vector<KeyCode> KeyCodesOfText(std::string_view text) {
  std::vector<KeyCode> codes;
  for (const char32_t character : DecodeUtf8(text)) {
    // Characters with no key code are dropped, and the rest keep their order.
    if (const auto code = KeyCodeOfTypedCharacter(character)) codes.push_back(*code);
  }
  return codes;
}

}  // namespace tavolen
