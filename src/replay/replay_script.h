// The script of a replay: one command per line, blank lines and lines
// starting with "#" skipped.
//
//   wait MS            let MS milliseconds of virtual time pass; the waits
//                      of a script add up to at most 10^12 ms
//   key NAME...        press keys in order: a key name (F1..F12, Esc, Enter,
//                      Space, Backspace, Tab, Up, Down, Left, Right, Home,
//                      End, PgUp, PgDn, Ins, Del), one printable character
//                      as typed on a US keyboard, or 0xHHHH for a raw
//                      keystroke word
//   type TEXT          press the keys of the characters of TEXT (the rest
//                      of the line, blanks included)
//   screenshot FILE    the screen now, as a 640 x 480 PNG
//   state FILE         the game state now, as JSON
//   set NAME VALUE     set a counter or setting (score, greatestLength,
//                      lives, shots, level, foodsEaten, speed,
//                      backgroundColour, foregroundColour, musicOn) to a
//                      16-bit number, -32768 to 32767
//   speaker FILE       the speaker timeline so far, as CSV (ms,hz)
//   audio FILE         the same rendered as WAV
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/keyboard.h"

namespace tavolen {

enum class ReplayAction { Wait, Keys, Screenshot, State, Set, Speaker, Audio };

// What "set" can change.
enum class ReplaySetting {
  Score, GreatestLength, Lives, Shots, Level, FoodsEaten, Speed, BackgroundColour, ForegroundColour, MusicOn,
};

struct ReplayCommand {
  ReplayAction action = ReplayAction::Wait;
  int line = 0;
  std::int64_t waitMs = 0;
  std::vector<KeyCode> keys;
  std::string file;
  ReplaySetting setting = ReplaySetting::Score;
  int value = 0;
};

// The longest virtual time a script's waits add up to (about 31 years), so
// that every time of the run fits the virtual clock's nanoseconds.
inline constexpr std::int64_t kLongestReplayMs = 1'000'000'000'000;

// A line that is no command, or a number out of its range, refuses the
// whole script.
struct ReplayScriptError {
  int line = 0;
  std::string message;
};

using ReplayScript = std::variant<std::vector<ReplayCommand>, ReplayScriptError>;

ReplayScript ParseReplayScript(std::string_view text);

}  // namespace tavolen
