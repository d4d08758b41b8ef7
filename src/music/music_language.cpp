/*
 * Parses the music macro language one sounding command at a time. RunMusicCommands reads a command
 * letter and lets setting commands change the ReadingState and carry on. It hands notes and rests
 * to helpers that read an optional pitch modifier and then call SetNoteDuration for the length,
 * dots and articulation gap. Positions start at 1, and every read goes through Current, which
 * yields 0 past the end, so digit, dot and modifier tests simply fail there.
 */
#include "music/music_language.h"

#include <algorithm>
#include <cmath>

namespace tavolen {
namespace {

// An L-th note at tempo T lasts 240 / (T x L) seconds: 4368 ticks at 18.2
// ticks a second, over T x L.
constexpr double kWholeNoteTicksAtTempo1 = 4368.0;
// This bounds the > shift and the sharp: each applies only when the result stays at or below 83.
constexpr int kTopNote = 83;

bool PastEnd(const ReadingState& reading) { return reading.tunePos > reading.tuneText.size(); }

// The character at tunePos; 0 past the end, which no test below matches.
char Current(const ReadingState& reading) {
  // tunePos starts at 1, hence the - 1.
  return PastEnd(reading) ? '\0' : reading.tuneText[reading.tunePos - 1u];
}

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips characters up to and including the next ";", or to the end.
void SkipPastSemicolon(ReadingState& reading) {
  while (!PastEnd(reading)) {
    const char c = Current(reading);
    ++reading.tunePos;
    if (c == ';') return;
  }
}

int SemitoneOf(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return 0;
  }
}

// After ">" or "<" the next character, if any, takes the command's place;
// the position moves on even at the end of the text.
char TakeShiftedCommand(ReadingState& reading, char command) {
  if (!PastEnd(reading)) command = UpperCase(Current(reading));
  ++reading.tunePos;
  return command;
}

MusicStep LetterNote(ReadingState& reading, char command) {
  int note = 12 * reading.octave;
  if (command == '>') {
    command = TakeShiftedCommand(reading, command);
    // At octave 4 the base note is 48, so >C gives 60. At octave 6 (72) there is no raise, since
    // 84 would pass 83.
    if (note <= kTopNote - 12) note += 12;
  }
  if (command == '<') {
    command = TakeShiftedCommand(reading, command);
    // At octave 0 the lowered note would go below 0, so it stays where it is.
    if (note >= 12) note -= 12;
  }
  note += SemitoneOf(command);
  if (Current(reading) == '#' || Current(reading) == '+') {
    ++reading.tunePos;
    if (note < kTopNote) ++note;
  }
  if (Current(reading) == '-') {
    ++reading.tunePos;
    if (note > 0) --note;
  }
  MusicStep step{.noteNumber = static_cast<NoteNumber>(note)};
  SetNoteDuration(reading, step);
  return step;
}

MusicStep NumberedNote(ReadingState& reading) {
  // N0 and out-of-range numbers both come back as 0 and leave the step a rest; N1 gives note 0.
  const std::uint16_t number = ReadMusicNumber(reading, 1, 84, 0);
  MusicStep step;
  if (number > 0) step.noteNumber = static_cast<NoteNumber>(number - 1);
  SetNoteDuration(reading, step);
  return step;
}

MusicStep Rest(ReadingState& reading) {
  MusicStep step;
  SetNoteDuration(reading, step);
  return step;
}

// "M" and the character after it, if any: L, N or S; others change nothing.
void SetArticulation(ReadingState& reading) {
  if (PastEnd(reading)) return;
  const char style = UpperCase(Current(reading));
  ++reading.tunePos;
  if (style == 'L') reading.articulation = 8;
  if (style == 'N') reading.articulation = 7;
  if (style == 'S') reading.articulation = 6;
}

}  // namespace

std::uint16_t ReadMusicNumber(ReadingState& reading, std::uint16_t min, std::uint16_t max,
                              std::uint16_t defaultValue) {
  if (Current(reading) == '=') {
    ++reading.tunePos;
    SkipPastSemicolon(reading);
    return defaultValue;
  }
  std::uint16_t value = 0;
  while (IsDigit(Current(reading))) {
    value = static_cast<std::uint16_t>(value * 10 + (Current(reading) - '0'));
    ++reading.tunePos;
  }
  // "L300" reads 300, which is beyond 64, so L's default of 4 applies. Reading stops at the first
  // non-digit and leaves it for the caller.
  return value >= min && value <= max ? value : defaultValue;
}

void SetNoteDuration(ReadingState& reading, MusicStep& step) {
  double length = ReadMusicNumber(reading, 1, 64, reading.noteLength);
  while (Current(reading) == '.') {
    ++reading.tunePos;
    // Each dot shrinks the length divisor and so lengthens the note by a third. At tempo 120, "4"
    // gives 4368 / 480, rounded to 9 ticks, while "4." gives 4368 / 360, rounded to 12.
    length *= 0.75;
  }
  const double ticks = std::round(kWholeNoteTicksAtTempo1 / (reading.tempo * length));
  const auto total = static_cast<std::uint16_t>(std::min(ticks, double{kLongestNoteTicks}));
  // A total of 9 at articulation 7 gives a gap of 9 / 8 = 1 and 8 sounding ticks; legato (8)
  // leaves no gap.
  const int gap = reading.articulation < 8 ? (8 - reading.articulation) * total / 8 : 0;
  step.gapTicks = static_cast<std::uint16_t>(gap);
  step.soundTicks = static_cast<std::uint16_t>(total - step.gapTicks);
}

std::optional<MusicStep> RunMusicCommands(ReadingState& reading) {
  while (!PastEnd(reading)) {
    // The position moves past the command before any helper reads its arguments.
    const char command = UpperCase(Current(reading));
    ++reading.tunePos;
    switch (command) {
      case 'A':
      case 'B':
      case 'C':
      case 'D':
      case 'E':
      case 'F':
      case 'G':
      case '<':
      case '>': return LetterNote(reading, command);
      case 'N': return NumberedNote(reading);
      case 'P': return Rest(reading);
      case 'L': reading.noteLength = ReadMusicNumber(reading, 1, 64, 4); break;
      case 'T': reading.tempo = ReadMusicNumber(reading, 32, 255, 120); break;
      case 'O': reading.octave = ReadMusicNumber(reading, 0, 7, 4); break;
      case 'M': SetArticulation(reading); break;
      case 'X': SkipPastSemicolon(reading); break;
      default: break;
    }
  }
  return std::nullopt;
}

}  // namespace tavolen
