// Reading the level file "muros.fil" into the LevelTable: a pure function
// from the file's bytes to the table, so it can be tested and fuzzed without
// a disk. Opening the file and stopping the program on an error is the job
// of LoadLevelTable.
//
// The file is a series of blocks, the k-th giving level k: a count line
// whose first number is the level's count n, then n entry lines of a column
// and a row. Whatever follows the numbers on a line is ignored.
//
// Numbers are read the way the DOS runtime reads integers from a text file:
//  - Characters with a code of 32 or less are skipped, across line ends too;
//    a token then runs up to the next such character. A token longer than 32
//    characters counts by its first 32 only.
//  - A token is an optional "+" or "-", then decimal digits or "$" and
//    hexadecimal digits in either case. Its low 16 bits are stored. A decimal
//    value of 2^31 or more (whatever its sign) is no number; a hexadecimal
//    one never overflows, only its low 16 bits count.
//  - Lines end with CR LF or a lone CR; a lone LF only separates numbers.
//    Skipping the rest of a line goes up to and including its CR and one LF
//    right after it.
//  - The data ends at the last byte or at the first Ctrl-Z, whatever
//    follows. The end is tested only before a block, without skipping
//    blanks, so one more empty line after the last block makes one more
//    block with count 0. Within a block the end is not tested: numbers the
//    file lacks read as 0.
//
// Beyond what the table takes:
//  - Blocks after the tenth are still read and checked for bad numbers, but
//    dropped, so a stray empty line or an eleventh level never spoils a
//    good file.
//  - A block whose count exceeds 40 is read to its end; only its first 40
//    entries are kept and its count is stored as 40, so drawing never takes
//    more entries than were stored. A count below 0 is stored as 0; both
//    draw nothing.
//  - Entries whose cell lies outside the play field are kept as they are;
//    drawing skips cells outside the grid.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "levels/level_table.h"
#include "platform/runtime_errors.h"

namespace tavolen {

struct LevelFileError {
  int code = kInvalidNumericFormat;
  // The bad token's line as a text editor counts lines (CR LF, CR and LF
  // each end one), from 1.
  int line = 0;
  // A short plain explanation naming the line and the bad token, e.g.
  // `line 3: "5,6" is not a number`.
  std::string text;
};

using LevelFileResult = std::variant<LevelTable, LevelFileError>;

// The LevelTable that a level file of these bytes gives, level 0 filled with
// the exit gate; or the error at the file's first bad token.
LevelFileResult ReadLevelTable(std::string_view fileBytes);

}  // namespace tavolen
