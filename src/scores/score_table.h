// The two best-of-ten tables as data: reading and writing their text files,
// and ranking a finished game's result into a table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime_errors.h"

namespace tavolen {

inline constexpr std::size_t kMaxScoreNameLength = 15;
inline constexpr int kScoreListRows = 10;
// The row that holds the finished game's result while it is ranked; whatever
// row ends there afterwards is dropped.
inline constexpr int kNewResultRow = 10;

// Names the new-result row carries while it is ranked, so that the ranking
// can tell where it came to rest.
inline constexpr std::string_view kBestScoresPlaceholder = "bidon1";
inline constexpr std::string_view kBiggestWormsPlaceholder = "bidon2";

struct ScoreRow {
  // At most 15 bytes of code page 437, kept as they are. Never holds a CR,
  // an LF or a Ctrl-Z: the reader cannot give one and the typed name line
  // takes printable characters only.
  std::string name;
  std::int16_t value = 0;  // the score, or the greatest length of the worm
  std::int16_t speed = 0;  // the game speed minus 900

  bool operator==(const ScoreRow&) const = default;
};

// Rows 0..9 are the list, best first; row 10 is the new-result row.
struct ScoreTable {
  std::array<ScoreRow, kScoreListRows + 1> rows{};

  bool operator==(const ScoreTable&) const = default;
};

// Why a score file could not be read: the error number, the line (counted
// from 1) and the text found where a number belongs.
struct ScoreFileError {
  int code = kInvalidNumericFormat;
  int line = 0;
  std::string token;
};

struct ScoreTableReading {
  ScoreTable table;  // rows 0..9 as read (up to the error, if any); row 10 empty
  std::optional<ScoreFileError> error;
};

// Reads rows 0..9 from a score file, three lines a row: name, value, speed.
//
// A line ends with CR LF, with a CR alone or with an LF alone, so a file from
// an editor that ends lines with LF only reads the same as one written by
// the game. A Ctrl-Z ends the data, as in every text file of the game:
// nothing after it is read.
//
// The name is the line up to its end, cut to 15 characters; the rest of the
// line is skipped. For a value or a speed, characters with codes 0 to 32
// (blanks, tabs, line ends, empty lines) are skipped, then the run of
// characters above 32 must be a decimal integer with an optional "+" or "-",
// else the reading fails with error 106; the rest of that line is skipped.
// The number is kept in its low 16 bits, however many digits it has. Past
// the end of the data a name reads empty and a number 0, without error.
ScoreTableReading ReadScoreTable(std::string_view bytes);

// The file text of rows 0..9: three lines a row (the name, the value and the
// speed in decimal with "-" when negative), each ended by CR LF.
std::string WriteScoreTable(const ScoreTable& table);

struct ScoreRanking {
  bool found = false;          // the placeholder-named row moved up
  int position = kNewResultRow;  // the row its last upward move reached
};

// Sorts the table by value, best first, with a bubble sort that passes a row
// only over rows of strictly smaller value, so a result equal to a stored
// value goes below it and one equal to row 9 stays in row 10. Every upward
// move of a row named placeholder records the row it reached.
//
// A table read from a file this game wrote is in descending order, so only
// the new-result row moves and the position is where it came to rest. A
// file edited by hand out of order is sorted all the same, and the position
// stays what the last upward move of a placeholder-named row recorded, even
// if rows that moved up later pushed that row down again: the name typed
// then goes to that row.
ScoreRanking RankTable(ScoreTable& table, std::string_view placeholder);

}  // namespace tavolen
