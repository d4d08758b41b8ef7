/*
 * Converts a Recording to and from line-based text: a version line, one line per event in order,
 * and one end line. Writer appends each event through overloads chosen by std::visit and writes
 * delay totals as differences from the previous key entry; Reader undoes this with a running total
 * and checks every word. Any bad word throws Refusal, which ReadRecording turns into an error
 * carrying the line's number.
 */
#include "recording/recording.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <span>

namespace tavolen {
namespace {

// The first word of the version line; a line that starts with it but has another number is
// reported as another version.
constexpr std::string_view kVersionWord = "tavolen-recording";

// ---- writing

std::string Hex(std::uint64_t value, int digits) {
  char text[17];
  // 17 bytes hold the widest value, 16 hex digits, and the terminator; the zero padding gives a
  // fixed width, so Hex(0x1a, 4) is "001a".
  std::snprintf(text, sizeof text, "%0*llx", digits, static_cast<unsigned long long>(value));
  return text;
}

// Printable ASCII stands as itself; the rest as C escapes.
std::string Quoted(std::string_view bytes) {
  std::string text = "\"";
  for (const char character : bytes) {
    // The byte is tested unsigned so that bytes of 0x80 and up, which are negative as char, take
    // the hex escape: 0xE9 becomes \xe9.
    const auto byte = static_cast<unsigned char>(character);
    switch (character) {
      case '"': text += "\\\""; break;
      case '\\': text += "\\\\"; break;
      case '\n': text += "\\n"; break;
      case '\r': text += "\\r"; break;
      case '\t': text += "\\t"; break;
      default:
        if (byte >= 0x20 && byte < 0x7F) {
          text += character;
        } else {
          // Always two digits, which is the form Unquoted requires.
          text += "\\x" + Hex(byte, 2);
        }
    }
  }
  return text + '"';
}

// Builds the whole text in one string; delaysEnded_ holds the previous key entry's total, so that
// each key line carries only the delays that ended since.
class Writer {
 public:
  std::string Text(const Recording& recording) {
    // Assignment starts the text afresh, whatever the previous call left in text_ after moving it
    // out.
    text_ = std::string(kVersionWord) + " " + std::to_string(kRecordingVersion) + "\n";
    for (const RecordingEvent& event : recording.events) std::visit([this](const auto& e) { Write(e); }, event);
    const RecordingEnd& end = recording.end;
    switch (end.stop) {
      case RecordingStop::ProgramEnded: text_ += "end exit " + std::to_string(end.exitCode) + " "; break;
      case RecordingStop::GameOver: text_ += "end game "; break;
      case RecordingStop::TimeReached: text_ += "end time "; break;
    }
    // Every kind of end line closes with the time and a 16-digit check, which Reader's End takes
    // from its last two words.
    text_ += std::to_string(end.timeNs) + " " + Hex(end.check, 16) + "\n";
    return std::move(text_);
  }

 private:
  void Write(const SeedEntry& entry) { text_ += "seed " + std::to_string(entry.seed) + "\n"; }

  void Write(const FileEntry& entry) {
    text_ += "file " + entry.name + " ";
    // Quoted contents always start with a quote, so they cannot be mistaken for the "error " form.
    text_ += entry.error != 0 ? "error " + std::to_string(entry.error) : Quoted(entry.bytes);
    text_ += "\n";
  }

  void Write(const KeyEntry& entry) {
    const bool idle = entry.wait == WaitKind::Idle;
    if (entry.windowClosed) text_ += "close ";
    // Example: key entries whose totals are 3 and then 7 are written as "d 3 ..." and then "d 4
    // ...".
    text_ += (idle ? "i " : "d ") + std::to_string(entry.delaysEnded - delaysEnded_) + " ";
    // A time is written only for idle waits and closed windows, the two cases in which Recorder
    // stores one.
    if (idle || entry.windowClosed) text_ += std::to_string(entry.timeNs) + " ";
    text_ += Hex(entry.check, 4);
    for (const KeyCode key : entry.keys) text_ += " " + Hex(key, 4);
    text_ += "\n";
    delaysEnded_ = entry.delaysEnded;
  }

  void Write(const GameEntry& entry) {
    text_ += "game " + std::to_string(entry.score) + " " + std::to_string(entry.greatestLength) + " " +
             std::to_string(entry.level) + " " + std::to_string(entry.lives) + "\n";
  }

  std::string text_;
  std::int64_t delaysEnded_ = 0;
};

// ---- reading

// Thrown by the line reader with the reason its line is refused.
struct Refusal {
  std::string message;
};

// The whole word must parse: an empty word, a sign the type does not take, trailing characters as
// in "12x", or a value out of range are all refused.
template <typename Number>
Number NumberOf(std::string_view word, std::string_view what, int base = 10) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  if (word.empty() || error != std::errc{} || end != word.data() + word.size()) {
    throw Refusal{std::string(what) + " must be a number"};
  }
  return value;
}

template <typename Number>
Number HexOf(std::string_view word, std::size_t digits, std::string_view what) {
  // The width is checked first, so "1a" for a 4-digit check is refused even though it would parse.
  if (word.size() != digits) throw Refusal{std::string(what) + " must be " + std::to_string(digits) + " hex digits"};
  return NumberOf<Number>(word, what, 16);
}

// Returns -1 for a character that is not a hex digit, in either case.
int HexDigit(char character) {
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'a' && character <= 'f') return character - 'a' + 10;
  if (character >= 'A' && character <= 'F') return character - 'A' + 10;
  return -1;
}

std::string Unquoted(std::string_view text) {
  // A lone quote has size 1 and is refused, so both quotes really are present.
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') throw Refusal{"file contents must be quoted"};
  text = text.substr(1, text.size() - 2);
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char character = text[i];
    // A bare quote is refused because Quoted always escapes it.
    if (character == '"') throw Refusal{"a quote inside file contents must be escaped"};
    if (character != '\\') {
      bytes += character;
      continue;
    }
    // A backslash as the last character has nothing left to escape.
    if (++i == text.size()) throw Refusal{"file contents end inside an escape"};
    switch (text[i]) {
      case '"': bytes += '"'; break;
      case '\\': bytes += '\\'; break;
      case 'n': bytes += '\n'; break;
      case 'r': bytes += '\r'; break;
      case 't': bytes += '\t'; break;
      case 'x': {
        // Each digit is bounds-checked before it is read, so a short "\x4" at the end is refused
        // rather than read past.
        const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0) throw Refusal{"\\x needs two hex digits"};
        // Example: "\xe9" gives 14 × 16 + 9 = 233.
        bytes += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own increment then moves past the second.
        i += 2;
        break;
      }
      default: throw Refusal{"unknown escape in file contents"};
    }
  }
  return bytes;
}

// Words are separated by exactly one space.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (;;) {
    // With no space left, find gives npos and substr takes the rest of the line as the last word.
    const std::size_t end = line.find(' ');
    words.push_back(line.substr(0, end));
    // A leading, trailing or doubled space, or an empty line, yields an empty word here.
    if (words.back().empty()) throw Refusal{"words are separated by exactly one space"};
    if (end == std::string_view::npos) return words;
    line.remove_prefix(end + 1);
  }
}

void ExpectWords(const std::vector<std::string_view>& words, std::size_t count, std::string_view form) {
  if (words.size() != count) throw Refusal{"expected \"" + std::string(form) + "\""};
}

// Holds the recording being built, the running total of delays and whether the end line has been
// read.
class Reader {
 public:
  // Reads one line after the version line.
  void Line(std::string_view line) {
    // The end line must be the last line.
    if (ended_) throw Refusal{"nothing may follow the end line"};
    if (line.empty()) throw Refusal{"empty line"};
    // File lines are handled before splitting into words, because their quoted contents may hold
    // spaces, even several in a row.
    if (line.starts_with("file ")) return File(line);
    const auto words = Words(line);
    // Words always returns at least one word or throws, so words[0] exists.
    const std::string_view verb = words[0];
    if (verb == "seed") return Seed(words);
    if (verb == "d" || verb == "i") return Keys(words, false);
    if (verb == "close" && words.size() > 1 && (words[1] == "d" || words[1] == "i")) {
      // Dropping "close" lets Keys find the same words at the same positions in both forms.
      return Keys(std::span(words).subspan(1), true);
    }
    if (verb == "game") return Game(words);
    if (verb == "end") return End(words);
    // The verb is cut to 20 characters to keep the message short.
    throw Refusal{"unknown line \"" + std::string(verb.substr(0, 20)) + "\""};
  }

  bool Ended() const { return ended_; }
  // Moves the recording out; call it once, after Ended is true.
  Recording Take() { return std::move(recording_); }

 private:
  void Seed(const std::vector<std::string_view>& words) {
    ExpectWords(words, 2, "seed NUMBER");
    recording_.events.emplace_back(std::in_place_type<SeedEntry>, SeedEntry{NumberOf<std::uint64_t>(words[1], "the seed")});
  }

  void File(std::string_view line) {
    // Drops "file ", which Line has already matched.
    line.remove_prefix(5);
    const std::size_t space = line.find(' ');
    // A space at position 0 means the name is empty.
    if (space == 0 || space == std::string_view::npos) throw Refusal{"expected \"file NAME CONTENTS\""};
    FileEntry entry;
    entry.name = line.substr(0, space);
    // Slashes, backslashes, quotes, "." and ".." are refused, so the name stays a plain name in
    // the game directory.
    if (entry.name.find_first_of("/\\\"") != std::string::npos || entry.name == "." || entry.name == "..") {
      throw Refusal{"a file name is a plain name in the game directory"};
    }
    // The contents are the rest of the line, spaces included.
    const std::string_view contents = line.substr(space + 1);
    if (contents.starts_with("error ")) {
      entry.error = NumberOf<int>(contents.substr(6), "the error number");
      // Only positive numbers are taken; an error of 0 would mean a successful read.
      if (entry.error <= 0) throw Refusal{"the error number must be positive"};
    } else {
      entry.bytes = Unquoted(contents);
    }
    recording_.events.emplace_back(std::in_place_type<FileEntry>, std::move(entry));
  }

  void Keys(std::span<const std::string_view> words, bool windowClosed) {
    KeyEntry entry;
    entry.windowClosed = windowClosed;
    entry.wait = words[0] == "i" ? WaitKind::Idle : WaitKind::Delay;
    // The timed forms carry a time word after the delays, moving the check and the keys one place
    // right: in "i 2 5000 00ab 001c", firstKey is 4 and the check is words[3].
    const bool timed = entry.wait == WaitKind::Idle || windowClosed;
    const std::size_t firstKey = timed ? 4 : 3;
    // A closed entry has no keys, so its word count must be exact; other entries need at least one
    // key, so "d 0 00ab", with 3 words, is refused.
    if (windowClosed ? words.size() != firstKey : words.size() <= firstKey) {
      throw Refusal{windowClosed ? "expected \"close d|i DELAYS TIME CHECK\""
                    : timed      ? "expected \"i DELAYS TIME CHECK KEY...\""
                                 : "expected \"d DELAYS CHECK KEY...\""};
    }
    const auto delays = NumberOf<std::int64_t>(words[1], "the count of delays");
    // Comparing against kMaxCount - delaysEnded_ keeps the running total at or below 2^60 without
    // overflowing in the test itself.
    if (delays < 0 || delays > kMaxCount - delaysEnded_) throw Refusal{"the count of delays is out of range"};
    entry.delaysEnded = delaysEnded_ + delays;
    if (timed) entry.timeNs = Time(words[2]);
    entry.check = HexOf<std::uint16_t>(words[firstKey - 1], 4, "the check");
    for (std::size_t i = firstKey; i < words.size(); ++i) entry.keys.push_back(HexOf<KeyCode>(words[i], 4, "a key"));
    delaysEnded_ = entry.delaysEnded;
    recording_.events.emplace_back(std::in_place_type<KeyEntry>, std::move(entry));
  }

  void Game(const std::vector<std::string_view>& words) {
    ExpectWords(words, 5, "game SCORE LENGTH LEVEL LIVES");
    GameEntry entry;
    entry.score = Counter(words[1]);
    entry.greatestLength = Counter(words[2]);
    entry.level = Counter(words[3]);
    entry.lives = Counter(words[4]);
    recording_.events.emplace_back(std::in_place_type<GameEntry>, entry);
  }

  void End(const std::vector<std::string_view>& words) {
    RecordingEnd& end = recording_.end;
    // The exit form has 5 words and the game and time forms 4; in all three, the time and check
    // are the last two words.
    if (words.size() == 5 && words[1] == "exit") {
      end.stop = RecordingStop::ProgramEnded;
      end.exitCode = NumberOf<int>(words[2], "the exit code");
      // Only exit codes 0 to 255 are taken.
      if (end.exitCode < 0 || end.exitCode > 255) throw Refusal{"the exit code is out of range"};
    } else if (words.size() == 4 && (words[1] == "game" || words[1] == "time")) {
      end.stop = words[1] == "game" ? RecordingStop::GameOver : RecordingStop::TimeReached;
    } else {
      throw Refusal{"expected \"end exit CODE TIME CHECK\", \"end game TIME CHECK\" or \"end time TIME CHECK\""};
    }
    end.timeNs = Time(words[words.size() - 2]);
    end.check = HexOf<std::uint64_t>(words.back(), 16, "the check");
    ended_ = true;
  }

  static std::int64_t Time(std::string_view word) {
    const auto ns = NumberOf<std::int64_t>(word, "the time");
    if (ns < 0) throw Refusal{"the time must not be negative"};
    return ns;
  }

  static int Counter(std::string_view word) {
    const int value = NumberOf<int>(word, "a counter");
    // The counters are taken only within the signed 16-bit range.
    if (value < -32768 || value > 32767) throw Refusal{"a counter is a 16-bit number"};
    return value;
  }

  // The ceiling on the running total of delays, far below what std::int64_t can hold.
  static constexpr std::int64_t kMaxCount = std::int64_t{1} << 60;
  Recording recording_;
  std::int64_t delaysEnded_ = 0;
  bool ended_ = false;
};

}  // namespace

RecordingReading ReadRecording(std::string_view text) {
  Reader reader;
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Text left over with no line feed is an unfinished last line; lineNumber + 1 is that line's
    // number.
    if (end == std::string_view::npos) return RecordingError{lineNumber + 1, "the last line has no line end"};
    // A copy that went through an editor on DOS or Windows ends its lines with CR LF.
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    text.remove_prefix(end + 1);
    ++lineNumber;
    try {
      if (lineNumber == 1) {
        // The version line must match exactly, with no extra words or spaces.
        if (line != std::string(kVersionWord) + " " + std::to_string(kRecordingVersion)) {
          throw Refusal{line.starts_with(kVersionWord) ? "a recording of another version"
                                                       : "not a recording (no \"tavolen-recording 1\" line)"};
        }
        continue;
      }
      reader.Line(line);
    } catch (const Refusal& refusal) {
      return RecordingError{lineNumber, refusal.message};
    }
  }
  // Only text with no lines at all reaches this point with a count of 0.
  if (lineNumber == 0) return RecordingError{1, "empty file"};
  // The missing end line is reported at the line just after the last one.
  if (!reader.Ended()) return RecordingError{lineNumber + 1, "no end line"};
  return reader.Take();
}

// A fresh Writer each time, so its running delay total starts at 0.
std::string WriteRecording(const Recording& recording) { return Writer().Text(recording); }

}  // namespace tavolen
