/*
 * Parses the level file's bytes into a LevelTable, block by block. LevelFileReader walks the data
 * up to the first Ctrl-Z. ReadNumber splits it into blank-separated tokens and ValueOfToken turns
 * each into a 16-bit value, while SkipRestOfLine moves past line ends. The first bad token is kept
 * in the reader, every later read returns 0, and ReadLevelTable turns it into a LevelFileError
 * whose line LineOf counts.
 */
#include "levels/level_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/quoted_input.h"

namespace tavolen {
namespace {

constexpr char kEndOfFileMark = '\x1A';
constexpr std::size_t kTokenLimit = 32;
constexpr uint64_t kDecimalLimit = uint64_t{1} << 31;

struct BadToken {
  std::size_t offset = 0;
  std::string_view text;
};

struct LevelFileReader {
  std::string_view data;  // up to the first Ctrl-Z
  std::size_t position = 0;
  std::optional<BadToken> badToken;  // the first token that was no number
};

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

bool AtEnd(const LevelFileReader& reader) { return reader.position >= reader.data.size(); }

std::optional<uint32_t> DecimalValue(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    // Tested after each digit, so the 64-bit value never overflows; for example "2147483648" fails
    // at its last digit.
    if (value >= kDecimalLimit) return std::nullopt;
  }
  return static_cast<uint32_t>(value);
}

std::optional<uint32_t> HexValue(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  uint32_t value = 0;
  for (char c : digits) {
    uint32_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<uint32_t>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    value = value * 16 + digit;  // wraps; only the low 16 bits are kept
  }
  return value;
}

std::optional<int16_t> ValueOfToken(std::string_view token) {
  bool negative = false;
  // The sign comes before any "$", so "-$10" reads as -16.
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  const std::optional<uint32_t> magnitude =
      token.starts_with('$') ? HexValue(token.substr(1)) : DecimalValue(token);
  if (!magnitude) return std::nullopt;
  // Negation wraps in unsigned arithmetic. For example "-1" gives 0xFFFFFFFF, whose low 16 bits
  // store as -1, and "$FFFF" also stores as -1.
  const uint32_t value = negative ? 0u - *magnitude : *magnitude;
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

// Reads one number; 0 at the end of the data, and 0 once a bad token has
// been met.
int16_t ReadNumber(LevelFileReader& reader) {
  if (reader.badToken) return 0;
  while (!AtEnd(reader) && IsBlank(reader.data[reader.position])) ++reader.position;
  const std::size_t start = reader.position;
  while (!AtEnd(reader) && !IsBlank(reader.data[reader.position])) ++reader.position;
  if (start == reader.position) return 0;
  // Only the first 32 characters are parsed, while the position has already moved past the whole
  // token.
  const std::string_view token =
      reader.data.substr(start, std::min(reader.position - start, kTokenLimit));
  const std::optional<int16_t> value = ValueOfToken(token);
  if (!value) {
    reader.badToken = BadToken{start, token};
    return 0;
  }
  return *value;
}

void SkipRestOfLine(LevelFileReader& reader) {
  while (!AtEnd(reader) && reader.data[reader.position] != '\r') ++reader.position;
  if (AtEnd(reader)) return;
  ++reader.position;
  if (!AtEnd(reader) && reader.data[reader.position] == '\n') ++reader.position;
}

// Reads one block: its count line and its entry lines.
LevelWalls ReadBlock(LevelFileReader& reader) {
  LevelWalls walls;
  const int16_t count = ReadNumber(reader);
  SkipRestOfLine(reader);
  // Entries past 40 are still read so the position ends after the block; a bad token stops the
  // loop at once.
  for (int i = 0; i < count && !reader.badToken; ++i) {
    const int16_t column = ReadNumber(reader);
    const int16_t row = ReadNumber(reader);
    SkipRestOfLine(reader);
    if (i < kMaxWallEntries) walls.entries[i] = {column, row};
  }
  walls.count = std::clamp<int16_t>(count, 0, kMaxWallEntries);
  return walls;
}

int LineOf(std::string_view data, std::size_t offset) {
  int line = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    const bool lineFeedAfterReturn = data[i] == '\n' && i > 0 && data[i - 1] == '\r';
    if (data[i] == '\r' || (data[i] == '\n' && !lineFeedAfterReturn)) ++line;
  }
  return line;
}

LevelFileError ErrorOf(const LevelFileReader& reader) {
  LevelFileError error;
  error.line = LineOf(reader.data, reader.badToken->offset);
  error.text = "line " + std::to_string(error.line) + ": " + QuotedInput(reader.badToken->text) + " is not a number";
  return error;
}

}  // namespace

LevelFileResult ReadLevelTable(std::string_view fileBytes) {
  LevelFileReader reader;
  // With no Ctrl-Z, find gives npos and substr keeps all the bytes.
  reader.data = fileBytes.substr(0, fileBytes.find(kEndOfFileMark));
  LevelTable table;
  // Each block moves the position on, since ReadNumber passes at least one character when not at
  // the end, so the loop ends.
  for (int level = 1; !AtEnd(reader); ++level) {
    const LevelWalls walls = ReadBlock(reader);
    if (reader.badToken) return ErrorOf(reader);
    if (level <= kFileLevelCount) table.levels[level] = walls;
  }
  FillExitGate(table);
  return table;
}

}  // namespace tavolen
