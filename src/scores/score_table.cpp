/*
 * Turns a score file's text into a ScoreTable and back, and ranks a new result into it.
 * ReadScoreTable moves one ScoreFileCursor through the text: ReadName takes a row's first line,
 * then ReadNumber twice skips blanks and line ends to the next token. The cursor's line count,
 * which an error reports, grows as line ends are passed. RankTable reorders the rows in place.
 */
#include "scores/score_table.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace tavolen {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kEndOfFileMark = '\x1A';

bool IsLineEnd(char c) { return c == kCarriageReturn || c == kLineFeed; }

// The cast makes bytes 128 to 255, such as code page 437 letters, count as above 32 rather than as
// negative and so blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The unread part of a score file's data and the line it is on.
struct ScoreFileCursor {
  std::string_view text;
  std::size_t position = 0;
  int line = 1;

  bool AtEnd() const { return position >= text.size(); }
  char Next() const { return text[position]; }
};

// Passes one line end: CR LF, a CR alone or an LF alone.
void PassLineEnd(ScoreFileCursor& cursor) {
  // Needs the cursor on a CR or an LF; callers check AtEnd first, since Next does not.
  const char first = cursor.Next();
  ++cursor.position;
  if (first == kCarriageReturn && !cursor.AtEnd() && cursor.Next() == kLineFeed) {
    ++cursor.position;
  }
  ++cursor.line;
}

// Takes the characters up to the line end, leaving the cursor on it.
std::string_view TakeRestOfLine(ScoreFileCursor& cursor) {
  const std::size_t start = cursor.position;
  while (!cursor.AtEnd() && !IsLineEnd(cursor.Next())) {
    ++cursor.position;
  }
  return cursor.text.substr(start, cursor.position - start);
}

void SkipRestOfLine(ScoreFileCursor& cursor) {
  TakeRestOfLine(cursor);
  if (!cursor.AtEnd()) {
    PassLineEnd(cursor);
  }
}

std::string ReadName(ScoreFileCursor& cursor) {
  const std::string_view line = TakeRestOfLine(cursor);
  // The cursor already sits on the line end, so this only passes it; a name line that ends the
  // data leaves the cursor at the end.
  SkipRestOfLine(cursor);
  return std::string(line.substr(0, kMaxScoreNameLength));
}

// An optionally signed run of decimal digits, as its low 16 bits.
std::optional<std::int16_t> ParseDecimal(std::string_view token) {
  bool negative = false;
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  if (token.empty()) {
    return std::nullopt;
  }
  std::uint16_t magnitude = 0;
  for (const char c : token) {
    if (!IsDigit(c)) {
      return std::nullopt;
    }
    // Wrapping at each step keeps the same low 16 bits as the full number: "70000" gives 70000 -
    // 65536 = 4464.
    magnitude = static_cast<std::uint16_t>(magnitude * 10u + static_cast<unsigned>(c - '0'));
  }
  // Negating the unsigned magnitude gives "-1" as 65535, read back as -1, and "40000" as -25536.
  const auto lowBits = static_cast<std::uint16_t>(negative ? 0u - magnitude : magnitude);
  return static_cast<std::int16_t>(lowBits);
}

// Reads a value or a speed into number; a missing number reads as 0.
std::optional<ScoreFileError> ReadNumber(ScoreFileCursor& cursor, std::int16_t& number) {
  while (!cursor.AtEnd() && IsBlank(cursor.Next())) {
    if (IsLineEnd(cursor.Next())) {
      PassLineEnd(cursor);
    } else {
      ++cursor.position;
    }
  }
  const std::size_t start = cursor.position;
  while (!cursor.AtEnd() && !IsBlank(cursor.Next())) {
    ++cursor.position;
  }
  const std::string_view token = cursor.text.substr(start, cursor.position - start);
  // Only the end of the data gives an empty token, since the loop above stops at nothing else.
  if (token.empty()) {
    number = 0;
    return std::nullopt;
  }
  const std::optional<std::int16_t> parsed = ParseDecimal(token);
  if (!parsed) {
    // No line end lies inside the token, so the cursor's line is the token's line.
    return ScoreFileError{kInvalidNumericFormat, cursor.line, std::string(token)};
  }
  number = *parsed;
  SkipRestOfLine(cursor);
  return std::nullopt;
}

}  // namespace

ScoreTableReading ReadScoreTable(std::string_view bytes) {
  ScoreTableReading reading;
  // Without a Ctrl-Z, find gives npos and substr keeps the whole text.
  ScoreFileCursor cursor{bytes.substr(0, bytes.find(kEndOfFileMark))};
  // Reading stops at the first error, leaving the later rows at their defaults.
  for (int i = 0; i < kScoreListRows && !reading.error; ++i) {
    ScoreRow& row = reading.table.rows[static_cast<std::size_t>(i)];
    row.name = ReadName(cursor);
    reading.error = ReadNumber(cursor, row.value);
    if (!reading.error) {
      reading.error = ReadNumber(cursor, row.speed);
    }
  }
  return reading;
}

std::string WriteScoreTable(const ScoreTable& table) {
  std::string text;
  for (int i = 0; i < kScoreListRows; ++i) {
    const ScoreRow& row = table.rows[static_cast<std::size_t>(i)];
    text += row.name + "\r\n";
    text += std::to_string(row.value) + "\r\n";
    text += std::to_string(row.speed) + "\r\n";
  }
  return text;
}

ScoreRanking RankTable(ScoreTable& table, std::string_view placeholder) {
  ScoreRanking ranking;
  bool swapped = false;
  do {
    swapped = false;
    // i + 1 reaches row 10, the new-result row, which moves like any other. Example: row 8 at 700,
    // row 9 at 500 and a placeholder result of 800 in row 10; i = 9 swaps it into row 9 and
    // records 9, and the next pass swaps it past row 8 and records 8.
    for (std::size_t i = 0; i < kScoreListRows; ++i) {
      ScoreRow& upper = table.rows[i];
      ScoreRow& lower = table.rows[i + 1];
      if (upper.value < lower.value) {
        if (lower.name == placeholder) {
          ranking.found = true;
          ranking.position = static_cast<int>(i);
        }
        std::swap(upper, lower);
        swapped = true;
      }
    }
  } while (swapped);
  return ranking;
}

}  // namespace tavolen
