// A recorded run: everything the game took from outside the virtual PC, in
// the order it came (the Randomize seeds, the files read, the keys with the
// point of the run where each became visible, the window closed), the
// results of the games played, and how the run ended. The text form is
// described in docs/recordings.md.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/keyboard.h"
#include "platform/run_tap.h"

namespace tavolen {

inline constexpr int kRecordingVersion = 1;

// Keys that became visible at the end of one wait, or the program ended
// from outside (its window closed) during one. A Delay ends at a time the
// run itself decides, so the point is named by the count of Delays ended; an
// idle ends when a key comes, and a window closes at any moment, so those
// also name the virtual time.
struct KeyEntry {
  WaitKind wait = WaitKind::Delay;
  std::int64_t delaysEnded = 0;  // Delays ended at this point, the one it ends or interrupts included
  std::int64_t timeNs = 0;       // idle or window closed only
  std::uint16_t check = 0;       // RunCheck of the virtual PC at this point, low 16 bits
  std::vector<KeyCode> keys;     // none when the window closed
  bool windowClosed = false;
  bool operator==(const KeyEntry&) const = default;
};

struct SeedEntry {
  std::uint64_t seed = 0;
  bool operator==(const SeedEntry&) const = default;
};

// A game file read: its name in the game directory and what it held, or the
// system's error number when it could not be read.
struct FileEntry {
  std::string name;
  int error = 0;
  std::string bytes;
  bool operator==(const FileEntry&) const = default;
};

// A game was over: the counters it ended with.
struct GameEntry {
  int score = 0;
  int greatestLength = 0;
  int level = 0;
  int lives = 0;
  bool operator==(const GameEntry&) const = default;
};

using RecordingEvent = std::variant<SeedEntry, FileEntry, KeyEntry, GameEntry>;

// Where the recording stops: when the program ended, just after its last
// game was over (a recording written between games), or at a moment of
// virtual time (a recording of a script's run).
enum class RecordingStop { ProgramEnded, GameOver, TimeReached };

struct RecordingEnd {
  RecordingStop stop = RecordingStop::ProgramEnded;
  int exitCode = 0;  // when the program ended
  std::int64_t timeNs = 0;
  std::uint64_t check = 0;  // RunCheck of the virtual PC there
  bool operator==(const RecordingEnd&) const = default;
};

struct Recording {
  std::vector<RecordingEvent> events;
  RecordingEnd end;
  bool operator==(const Recording&) const = default;
};

struct RecordingError {
  int line = 0;
  std::string message;
};

using RecordingReading = std::variant<Recording, RecordingError>;

RecordingReading ReadRecording(std::string_view text);
std::string WriteRecording(const Recording& recording);

}  // namespace tavolen
