// Names for the cases of parameterised tests that read well and stay the
// same from build to build, so that a failed case can be run again by name
// and results can be compared over time.
#pragma once

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_table.h"

namespace tavolen {

// Letters and digits as they are, a blank as "_", every other character
// spelt out (so "C#" and "C+" stay apart); "Empty" for an empty text.
inline std::string ReadableName(std::string_view text) {
  static constexpr std::pair<char, const char*> kSpelt[] = {
      {'#', "Sharp"}, {'+', "Plus"}, {'-', "Minus"}, {'.', "Dot"},   {'<', "Lt"},     {'>', "Gt"},
      {'=', "Eq"},    {';', "Semi"}, {',', "Comma"}, {'$', "Dollar"}, {'\r', "Cr"},   {'\n', "Lf"},
      {'_', "_"},     {' ', "_"},
  };
  if (text.empty()) return "Empty";
  std::string name;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
      continue;
    }
    std::string spelt = "X" + std::to_string(static_cast<unsigned char>(c));
    for (const auto& [character, word] : kSpelt) {
      if (character == c) spelt = word;
    }
    name += spelt;
  }
  return name;
}

// "Minus5" for -5.
inline std::string ReadableName(std::int64_t number) { return ReadableName(std::to_string(number)); }

// "F2", "Esc", or the character a key types ("a").
inline std::string KeyName(KeyCode key) {
  static constexpr const char* kNames[] = {"F1",  "F2",    "F3",    "F4",        "F5",  "F6",   "F7",
                                           "F8",  "F9",    "F10",   "F11",       "F12", "Esc",  "Enter",
                                           "Space", "Backspace", "Tab", "Up", "Down", "Left", "Right",
                                           "Home", "End",  "PgUp",  "PgDn",      "Ins", "Del"};
  for (const char* name : kNames) {
    if (KeyCodeOfName(name) == key) return name;
  }
  const auto typed = static_cast<char>(key & 0xFF);
  return ReadableName(std::string_view(&typed, 1));
}

// The keys in order, joined by "_".
inline std::string KeysName(const std::vector<KeyCode>& keys) {
  std::string name;
  for (const KeyCode key : keys) name += (name.empty() ? "" : "_") + KeyName(key);
  return name.empty() ? "NoKeys" : name;
}

}  // namespace tavolen
