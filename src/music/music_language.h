// The music macro language of the background music: notes by letter or by
// number, rests, and commands that set the default length, the tempo, the
// octave and the articulation. The player never reads a whole text ahead:
// each time a note is due it runs the command loop from where it stopped
// until one sounding command has been read.
//
//   A..G     a note of the current octave; "#" or "+" after it sharpens it,
//            "-" flattens it, a length and dots may follow ("C#8.")
//   > <      before a note: that one note an octave higher or lower
//   N n      note number n - 1 (1..84); N0 is a rest
//   P        a rest; a length and dots may follow
//   L n      default length: 1 whole, 2 half, 4 quarter ... 64
//   T n      tempo, quarter notes per minute (32..255)
//   O n      octave (0..7)
//   ML MN MS legato, normal, staccato
//   X ... ;  skipped up to and including the ";"
//
// An argument out of range takes the command's own default; "=" followed by
// anything up to ";" stands for a missing argument. Lower case is the same
// as upper case; every other character is skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavolen {

// The longest text a MusicString holds.
inline constexpr std::size_t kMusicStringMax = 255;

// 12 x octave + semitone ("C" 0, "D" 2, "E" 4, "F" 5, "G" 7, "A" 9, "B" 11).
// Octaves 0..6 give the 84 pitches 0..83 that the speaker plays. Letter notes
// at octave 7 give 84..95; the player sounds those an octave lower, in
// octave 6, so that a phrase written too high keeps its melody instead of
// going silent or turning into one repeated top note.
using NoteNumber = std::uint16_t;

// A note's ticks saturate here, about 30 minutes: only a long run of dots
// at the slowest tempo and length asks for more, and a count that stays
// within a signed 16-bit word cannot wrap round into a short note.
inline constexpr std::uint16_t kLongestNoteTicks = 32767;

// Where reading stands in a tune and the settings that hold for its next
// notes. A fresh state is the start of a text.
struct ReadingState {
  std::string_view tuneText;       // at most kMusicStringMax characters
  std::uint16_t tunePos = 1;       // the next character, 1 the first; past the end when above the length
  std::uint16_t noteLength = 4;    // 1 whole note, 2 half, 4 quarter ... 64
  std::uint16_t tempo = 120;       // quarter notes per minute, 32..255
  std::uint16_t octave = 4;        // 0..7
  std::uint16_t articulation = 7;  // eighths of a note's time that sound: 8 legato, 7 normal, 6 staccato
};

// One sounding command: a tone or silence, and its time in timer ticks.
struct MusicStep {
  std::optional<NoteNumber> noteNumber;  // none for a rest
  std::uint16_t soundTicks = 0;          // the sounding part
  std::uint16_t gapTicks = 0;            // the silent rest of the note's time
};

// Reads one argument at tunePos: the number written there if it lies within
// min..max, else defaultValue. No digits read as 0; the digits wrap round in
// 16 bits; "=" skips everything up to and including the next ";" and gives
// defaultValue.
std::uint16_t ReadMusicNumber(ReadingState& reading, std::uint16_t min, std::uint16_t max,
                              std::uint16_t defaultValue);

// Reads a note's length and dots at tunePos and sets the step's ticks:
// 4368 / (tempo x length) rounded, each dot making the length x 0.75; the
// articulation takes its gap out of that total.
void SetNoteDuration(ReadingState& reading, MusicStep& step);

// Runs commands from tunePos until one sounding command has been read, and
// returns its step; none when the text ran out first.
std::optional<MusicStep> RunMusicCommands(ReadingState& reading);

}  // namespace tavolen
