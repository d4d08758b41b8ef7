// The text form of recordings: what is written reads back the same, and a
// malformed recording is refused with the line that is wrong.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "recording/recording.h"

namespace tavolen::testing {
namespace {

// Builds one recording with each entry kind and edge values: the largest 64-bit seed, a file body
// holding every byte value plus quotes and a backslash, empty files, idle and delay key lines, the
// smallest 16-bit value in a game line, and a last key entry with no keys and its flag set, which
// is written as a close line.
Recording EveryKindOfLine(RecordingStop stop) {
  std::string allBytes;
  for (int byte = 0; byte < 256; ++byte) allBytes += static_cast<char>(byte);
  Recording recording;
  recording.events = {
      SeedEntry{18446744073709551615ULL},
      FileEntry{"muros.fil", 0, allBytes + "\"quoted\" \\ back"},
      FileEntry{"empty.fil", 0, ""},
      FileEntry{"bestscor.fil", 2, ""},
      KeyEntry{WaitKind::Idle, 0, 1'510'098'765, 0x9C1E, {0x3B00}, false},
      KeyEntry{WaitKind::Delay, 12, 0, 0x03A7, {0x3920, 0x4B00, 0x011B}, false},
      KeyEntry{WaitKind::Delay, 12, 0, 0x0000, {0x4800}, false},
      GameEntry{-32768, 300, 11, 0},
      KeyEntry{WaitKind::Delay, 40, 5'000'000'000, 0xFFFF, {}, true},
  };
  // Exit code 255, the largest the reader accepts, only when the program ended; other stops use 0.
  recording.end = {stop, stop == RecordingStop::ProgramEnded ? 255 : 0, 6'000'000'000, 0x0123456789ABCDEFULL};
  return recording;
}

TEST(RecordingTest, WhatIsWrittenReadsBackTheSame) {
  // Round trips once for each kind of stop, comparing whole recordings.
  for (const RecordingStop stop : {RecordingStop::ProgramEnded, RecordingStop::GameOver, RecordingStop::TimeReached}) {
    const Recording recording = EveryKindOfLine(stop);
    const std::string text = WriteRecording(recording);
    const RecordingReading reading = ReadRecording(text);
    ASSERT_TRUE(std::holds_alternative<Recording>(reading)) << std::get<RecordingError>(reading).message;
    EXPECT_EQ(std::get<Recording>(reading), recording) << text;
    // Holds although file bodies contain every byte, so those bytes must be written escaped.
    EXPECT_EQ(text.find_first_of("\r\t"), std::string::npos) << "one line per item, plain ASCII";
  }
}

TEST(RecordingTest, LinesAreCompact) {
  const std::string text = WriteRecording(EveryKindOfLine(RecordingStop::GameOver));
  EXPECT_NE(text.find("\nd 12 03a7 3920 4b00 011b\n"), std::string::npos) << text;
  // Delays are written as differences: the second delay line repeats 12, so it shows 0, and the
  // close line's 40 shows as 40 − 12 = 28.
  EXPECT_NE(text.find("\nd 0 0000 4800\n"), std::string::npos) << "delays counted from the previous key line";
  EXPECT_NE(text.find("\nclose d 28 5000000000 ffff\n"), std::string::npos);
  // The time in decimal, the last number as 16 lowercase hex digits.
  EXPECT_TRUE(text.ends_with("\nend game 6000000000 0123456789abcdef\n"));
}

// line is the 1-based line the error must name; message is a fragment its text must contain.
struct Malformed {
  const char* name;
  std::string text;
  int line;
  std::string message;
};

std::string Valid(const std::string& middle) {
  return "tavolen-recording 1\n" + middle + "end exit 0 1000 0123456789abcdef\n";
}

class MalformedRecordingTest : public ::testing::TestWithParam<Malformed> {};

// The line must match exactly, the message only in part.
TEST_P(MalformedRecordingTest, IsRefusedWithItsLine) {
  const RecordingReading reading = ReadRecording(GetParam().text);
  ASSERT_TRUE(std::holds_alternative<RecordingError>(reading));
  const RecordingError& error = std::get<RecordingError>(reading);
  EXPECT_EQ(error.line, GetParam().line);
  EXPECT_NE(error.message.find(GetParam().message), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, MalformedRecordingTest,
    ::testing::Values(
        Malformed{"Empty", "", 1, "empty"},
        Malformed{"NoVersionLine", "seed 1\nend exit 0 1 0123456789abcdef\n", 1, "not a recording"},
        Malformed{"OtherVersion", "tavolen-recording 2\n", 1, "another version"},
        Malformed{"NoEndLine", "tavolen-recording 1\nseed 1\n", 3, "no end line"},
        Malformed{"LineAfterTheEnd", Valid("") + "seed 1\n", 3, "nothing may follow"},
        Malformed{"NoLineEnd", "tavolen-recording 1\nend exit 0 1 0123456789abcdef", 2, "no line end"},
        Malformed{"UnknownLine", Valid("seed 1\nkey 4800\n"), 3, "unknown line"},
        Malformed{"EmptyLine", Valid("\n"), 2, "empty line"},
        Malformed{"TwoSpaces", Valid("seed  1\n"), 2, "one space"},
        Malformed{"SeedTooLarge", Valid("seed 18446744073709551616\n"), 2, "number"},
        Malformed{"NegativeDelays", Valid("d -1 0000 4800\n"), 2, "out of range"},
        Malformed{"NoKeys", Valid("d 1 0000\n"), 2, "expected \"d DELAYS CHECK KEY...\""},
        Malformed{"IdleWithoutTime", Valid("i 0 0000 4800\n"), 2, "expected \"i DELAYS TIME CHECK KEY...\""},
        Malformed{"ShortKey", Valid("d 1 0000 480\n"), 2, "a key must be 4 hex digits"},
        Malformed{"ShortCheck", Valid("d 1 000 4800\n"), 2, "the check must be 4 hex digits"},
        Malformed{"CloseWithKeys", Valid("close d 1 5 0000 4800\n"), 2, "expected \"close"},
        Malformed{"NegativeTime", Valid("i 0 -5 0000 4800\n"), 2, "negative"},
        Malformed{"UnquotedFile", Valid("file muros.fil 1 2 3\n"), 2, "quoted"},
        Malformed{"FileInAnotherDirectory", Valid("file ../muros.fil \"\"\n"), 2, "plain name"},
        Malformed{"BadEscape", Valid("file muros.fil \"\\q\"\n"), 2, "unknown escape"},
        Malformed{"ShortHexEscape", Valid("file muros.fil \"\\x4\"\n"), 2, "two hex digits"},
        Malformed{"BareQuote", Valid("file muros.fil \"a\"b\"\n"), 2, "escaped"},
        Malformed{"ZeroError", Valid("file muros.fil error 0\n"), 2, "positive"},
        Malformed{"CounterPast16Bits", Valid("game 32768 1 1 0\n"), 2, "16-bit"},
        Malformed{"ExitCodePast255", "tavolen-recording 1\nend exit 256 1 0123456789abcdef\n", 2, "out of range"},
        Malformed{"ShortEndCheck", "tavolen-recording 1\nend game 1 0123\n", 2, "16 hex digits"},
        Malformed{"UnknownEnd", "tavolen-recording 1\nend later 1 0123456789abcdef\n", 2, "expected \"end"}),
    [](const ::testing::TestParamInfo<Malformed>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tavolen::testing
