/*
 * Tests the reader of tune text. RunMusicCommands moves a ReadingState through the text, giving
 * one MusicStep per note or rest and nothing once the text is used up, while the state keeps the
 * length, tempo, octave and articulation in force. The helpers each start a fresh state on a text
 * and drive the reader to collect the notes, the first step or the final settings. Tables check
 * tick durations, note numbers and settings; the direct tests check where each step stops and how
 * ReadMusicNumber clamps or falls back to its default.
 */
#include "music/music_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readable_name.h"

namespace tavolen {
namespace {

// Marks a step without a note number, since real notes start at 0.
constexpr int kRest = -1;

// The notes of every step of a text, a rest as kRest.
std::vector<int> NotesOf(std::string_view text) {
  // The state's other fields start at the defaults shown by the empty-text case: L4, T120, O4,
  // articulation 7.
  ReadingState reading{.tuneText = text};
  std::vector<int> notes;
  while (const auto step = RunMusicCommands(reading)) notes.push_back(step->noteNumber ? *step->noteNumber : kRest);
  return notes;
}

// When the text has no step, this flags a failure and returns a default step, so callers can still
// read its fields.
MusicStep FirstStep(std::string_view text) {
  ReadingState reading{.tuneText = text};
  const auto step = RunMusicCommands(reading);
  EXPECT_TRUE(step.has_value()) << text;
  return step.value_or(MusicStep{});
}

// The settings after reading the whole text.
ReadingState SettingsAfter(std::string_view text) {
  // Draining the text leaves the state holding the last settings read.
  ReadingState reading{.tuneText = text};
  while (RunMusicCommands(reading)) {
  }
  return reading;
}

template <typename Case>
std::string NameOfText(const testing::TestParamInfo<Case>& test) {
  return ReadableName(test.param.text);
}

struct DurationCase {
  std::string text;
  int soundTicks;
  int gapTicks;
};

class NoteDuration : public testing::TestWithParam<DurationCase> {};

TEST_P(NoteDuration, GivesTheTicksOfTheFirstStep) {
  const MusicStep step = FirstStep(GetParam().text);
  EXPECT_EQ(step.soundTicks, GetParam().soundTicks);
  EXPECT_EQ(step.gapTicks, GetParam().gapTicks);
}

// Total ticks are 4368 / (tempo × length), rounded, with dots lengthening the note. At normal
// articulation the gap is the total div 8 and the rest sounds, so 9 splits as 8 + 1 and 137 as 120
// + 17. Legato sounds all 9; staccato here gives 7 + 2. The longest note sums to 32767.
INSTANTIATE_TEST_SUITE_P(
    MusicLanguage, NoteDuration,
    testing::Values(DurationCase{"C", 8, 1},              // 4368 / 480 = 9.1
                    DurationCase{"MSC", 7, 2},            // staccato
                    DurationCase{"MLC", 9, 0},            // legato
                    DurationCase{"C.", 11, 1},            // 12.1: one dot is 4/3 as long
                    DurationCase{"C..", 14, 2},           // 16.2
                    DurationCase{"C16", 2, 0},            // 2.3, too short for a gap
                    DurationCase{"T100L8C", 5, 0},        // 5.46, 5 div 8 = 0
                    DurationCase{"T208C6", 4, 0},         // exactly 3.5, rounded up
                    DurationCase{"T255C64", 0, 0},        // 0.27
                    DurationCase{"T32C1", 120, 17},       // 136.5 rounded away from zero
                    DurationCase{"L8C=8;", 5, 0},         // "=" stands for a missing length
                    DurationCase{"C=;", 8, 1},            //
                    DurationCase{"C0", 8, 1},             // out of range: the default length
                    DurationCase{"L2C65", 16, 2},         // out of range: L2, 18.2
                    DurationCase{"C65537", 32, 4},        // wraps round to 1: 36.4
                    DurationCase{"N40.", 11, 1},          // numbered notes take dots too
                    DurationCase{"P2", 16, 2},            // 18.2
                    DurationCase{"T32C1" + std::string(20, '.'), 28672, 4095}),  // the longest note
    NameOfText<DurationCase>);

struct NotesCase {
  std::string text;
  std::vector<int> notes;
};

class NoteSequence : public testing::TestWithParam<NotesCase> {};

TEST_P(NoteSequence, ReadsTheseSteps) { EXPECT_EQ(NotesOf(GetParam().text), GetParam().notes); }

// A letter's number is octave × 12 plus its semitone, so C in octave 4 is 48. Numbered notes are
// one lower ("N40" is 39), and N0, N85 and a bare "N" are rests. Sharp and flat never leave 0 to
// 95.
INSTANTIATE_TEST_SUITE_P(
    MusicLanguage, NoteSequence,
    testing::Values(NotesCase{"CDEFGAB", {48, 50, 52, 53, 55, 57, 59}},
                    NotesCase{"cdefgab", {48, 50, 52, 53, 55, 57, 59}},
                    NotesCase{"O0C O6B O7B", {0, 83, 95}},
                    NotesCase{"N1 N84 N40", {0, 83, 39}},
                    NotesCase{"N0 N85 N", {kRest, kRest, kRest}},
                    NotesCase{"P p8 P.", {kRest, kRest, kRest}},
                    NotesCase{"C# C+ D- C#-", {49, 49, 49, 48}},
                    NotesCase{"O6B# O6B+ O0C- O7B#", {83, 83, 0, 95}},
                    NotesCase{">C <C", {60, 36}},
                    NotesCase{"O6>C O0<C", {72, 0}},  // no octave beyond the ends
                    NotesCase{"O7<C O7>C", {72, 84}},
                    NotesCase{">>C", {60, 48}},  // the second ">" takes the letter's place
                    NotesCase{"><C", {48}},
                    NotesCase{">", {60}},  // at the end: as before a "C"
                    NotesCase{"<", {36}},
                    NotesCase{">Z", {60}},  // not a letter: adds nothing
                    NotesCase{"MCD", {50}},  // "M" swallows the "C"
                    NotesCase{"MBC MFC", {48, 48}},
                    NotesCase{"XC;D", {50}},
                    NotesCase{"XCDE", {}},  // no ";": the rest of the text
                    NotesCase{"L=C;D", {50}},
                    NotesCase{"Z9;=+-C", {48}},  // stray characters are skipped
                    NotesCase{"", {}}),
    NameOfText<NotesCase>);

// Expected length, tempo, octave and articulation once the whole text is read. ML gives 8, MS 6
// and MN 7, while MB and MF leave articulation as it was.
struct SettingsCase {
  std::string text;
  int noteLength;
  int tempo;
  int octave;
  int articulation;
};

class Settings : public testing::TestWithParam<SettingsCase> {};

TEST_P(Settings, HoldAfterTheText) {
  const ReadingState reading = SettingsAfter(GetParam().text);
  EXPECT_EQ(reading.noteLength, GetParam().noteLength);
  EXPECT_EQ(reading.tempo, GetParam().tempo);
  EXPECT_EQ(reading.octave, GetParam().octave);
  EXPECT_EQ(reading.articulation, GetParam().articulation);
}

INSTANTIATE_TEST_SUITE_P(MusicLanguage, Settings,
                         testing::Values(SettingsCase{"", 4, 120, 4, 7},
                                         SettingsCase{"t200o2l16ms", 16, 200, 2, 6},
                                         SettingsCase{"L8L0", 4, 120, 4, 7},  // the default, not the old value
                                         SettingsCase{"L8L65", 4, 120, 4, 7},
                                         SettingsCase{"L8L", 4, 120, 4, 7},
                                         SettingsCase{"L64L1", 1, 120, 4, 7},
                                         SettingsCase{"L65537", 1, 120, 4, 7},  // 16-bit wrap
                                         SettingsCase{"T200T20", 4, 120, 4, 7},
                                         SettingsCase{"T32T255", 4, 255, 4, 7},
                                         SettingsCase{"T200T256", 4, 120, 4, 7},
                                         SettingsCase{"T200T=5;", 4, 120, 4, 7},
                                         SettingsCase{"O2O8", 4, 120, 4, 7},
                                         SettingsCase{"O2O", 4, 120, 0, 7},  // no digits: octave 0
                                         SettingsCase{"O7", 4, 120, 7, 7},
                                         SettingsCase{"ML", 4, 120, 4, 8},
                                         SettingsCase{"MSMN", 4, 120, 4, 7},
                                         SettingsCase{"MLMB", 4, 120, 4, 8},
                                         SettingsCase{"MLMF", 4, 120, 4, 8},
                                         SettingsCase{"MLM", 4, 120, 4, 8}),
                         NameOfText<SettingsCase>);

// Positions count from 1: after "L8C8." the state points at the "#", place 6. The next step skips
// it, reads "D" and ends one past the text, at 8.
TEST(MusicLanguage, StepStopsRightAfterItsNote) {
  ReadingState reading{.tuneText = "L8C8.#D"};
  ASSERT_TRUE(RunMusicCommands(reading));
  EXPECT_EQ(reading.tunePos, 6);  // the "#" after the dot is a character of its own
  ASSERT_TRUE(RunMusicCommands(reading));
  EXPECT_EQ(reading.tunePos, 8);
  EXPECT_FALSE(RunMusicCommands(reading));
  EXPECT_EQ(reading.tunePos, 8);
}

// After "C" the position is 2. The trailing ">" ends at 4, and a further call leaves it there.
TEST(MusicLanguage, ShiftAtTheEndMovesTwoPastIt) {
  ReadingState reading{.tuneText = "C>"};
  ASSERT_TRUE(RunMusicCommands(reading));
  ASSERT_TRUE(RunMusicCommands(reading));
  EXPECT_EQ(reading.tunePos, 4);
  EXPECT_FALSE(RunMusicCommands(reading));
  EXPECT_EQ(reading.tunePos, 4);
}

TEST(MusicLanguage, ReadMusicNumber) {
  struct Case {
    std::string text;
    std::uint16_t min, max, defaultValue;
    std::uint16_t value;
    std::uint16_t nextPos;
  };
  // Digits read within min and max are kept; out of range gives the default. No digits gives 0,
  // which also falls back to the default when min is 1. "65536" wraps to 0. The "=" form gives the
  // default and moves past the ";", or to the end when there is none.
  const Case cases[] = {
      {"123x", 1, 200, 7, 123, 4},     {"123x", 1, 100, 7, 7, 4},      {"x", 0, 9, 7, 0, 1},
      {"x", 1, 9, 7, 7, 1},           {"65536", 0, 65535, 7, 0, 6},  {"65535", 0, 65535, 7, 65535, 6},
      {"=12;3", 1, 99, 7, 7, 5},      {"=12", 1, 99, 7, 7, 4},       {"", 0, 9, 7, 0, 1},
  };
  for (const Case& c : cases) {
    ReadingState reading{.tuneText = c.text};
    EXPECT_EQ(ReadMusicNumber(reading, c.min, c.max, c.defaultValue), c.value) << c.text;
    EXPECT_EQ(reading.tunePos, c.nextPos) << c.text;
  }
}

}  // namespace
}  // namespace tavolen
