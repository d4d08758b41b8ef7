/*
 * Checks ReadLevelTable, which turns the bytes of a level file into either a LevelTable or a
 * LevelFileError. Each good file is checked level by level through Describe, from level 1 up to
 * kFileLevelCount. Level 0 must always hold the same built-in walls, whatever the file says. Each
 * bad file must give error 106, with the line number and the offending token in the message.
 */
#include "levels/level_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace tavolen {
namespace {

// A level as "count c,r c,r ...", leaving out trailing (0, 0) entries.
std::string Describe(const LevelWalls& walls) {
  // Trailing default (0, 0) entries are trimmed, but the stored count is printed as it is. So
  // count 3 with entries (1,2), (3,0) reads "3 1,2 3,0", and an empty level reads "0".
  int used = kMaxWallEntries;
  while (used > 0 && walls.entries[used - 1] == WallEntry{}) --used;
  std::string text = std::to_string(walls.count);
  for (int i = 0; i < used; ++i) {
    text += " " + std::to_string(walls.entries[i].column) + "," + std::to_string(walls.entries[i].row);
  }
  return text;
}

std::string Blocks(int first, int last) {
  std::string file;
  // Each block is a count of 1 and one entry (k, k), taking two CRLF lines; Blocks(1, 11)
  // therefore spans 22 lines.
  for (int k = first; k <= last; ++k) file += "1\r\n" + std::to_string(k) + " " + std::to_string(k) + "\r\n";
  return file;
}

std::string Lines(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

std::vector<std::string> FortyEntriesOfOne() {
  std::string level = "40";
  for (int i = 0; i < kMaxWallEntries; ++i) level += " 1,1";
  // The count is stored as 40, not 45, with forty (1, 1) entries. The five (9, 9) lines are
  // skipped, and "1 7,7" is the next block, read as level 2.
  return {level, "1 7,7"};
}

template <typename Case>
std::string NameOfCase(const testing::TestParamInfo<Case>& test) {
  return test.param.name;
}

struct GoodFile {
  const char* name;
  std::string bytes;
  std::vector<std::string> levels;  // levels 1.. as Describe gives them; the rest are "0"

  // Failure messages print only the case name, not the raw bytes.
  friend void PrintTo(const GoodFile& file, std::ostream* out) { *out << file.name; }
};

// Extra text after a line's numbers is ignored, and a lone LF does not end a line. Hex uses $, and
// values keep their low 16 bits as signed, so $FFFF is -1, 40000 is -25536, 2147483647 is -1 and
// $123456789 is 26505. A token is read by its first 32 characters. Ctrl-Z ends the data, and
// numbers missing at the end read 0. A missing number is taken from the next line. A negative
// count reads no entries, and only the first ten blocks are kept.
const std::vector<GoodFile> kGoodFiles = {
    {"EightLineExample", "6\r\n5 5\r\n20 5 top edge\r\n5 6\r\n40 30\r\n40 30\r\n40 39\r\n0\r\n",
     {"6 5,5 20,5 5,6 40,30 40,30 40,39", "0"}},
    {"EmptyFile", "", {}},
    {"EmptyLineBetweenBlocksIsSkipped", "1\r\n1 1\r\n\r\n1\r\n2 2\r\n", {"1 1,1", "1 2,2"}},
    {"LastLineWithoutLineEnd", "1\r\n7 8", {"1 7,8"}},
    {"LoneCarriageReturnsEndLines", "2\r1 2\r3 4\r1\r5 6\r", {"2 1,2 3,4", "1 5,6"}},
    {"LineFeedOnlyIsOneLongLine", "2\n1 2\n3 4\n1\n5 6\n", {"2"}},
    {"TabsAndSeveralBlanks", "2\t \t\r\n  1\t\t2   \r\n3    4\r\n", {"2 1,2 3,4"}},
    {"HexadecimalSignsAndLow16Bits", "4\r\n$1F $a\r\n-3 +4\r\n-$10 $FFFF\r\n+$7fff 40000\r\n1\r\n2147483647 $123456789\r\n",
     {"4 31,10 -3,4 -16,-1 32767,-25536", "1 -1,26505"}},
    {"TokenCountsByFirst32Characters", "1\r\n" + std::string(31, '0') + "7abcdefgh 5\r\n", {"1 7,5"}},
    {"CtrlZEndsTheData", "1\r\n1 2\r\n\x1A" "1\r\n3 4\r\n", {"1 1,2"}},
    {"CtrlZInsideABlock", "2\r\n1 2\r\n3\x1A 4\r\n", {"2 1,2 3,0"}},
    {"CountFourAndFive", "4\r\n1 1\r\n2 2\r\n3 3\r\n4 4\r\n5\r\n1 1\r\n2 2\r\n3 3\r\n4 4\r\n5 5\r\n",
     {"4 1,1 2,2 3,3 4,4", "5 1,1 2,2 3,3 4,4 5,5"}},
    {"MissingNumberComesFromNextLine", "2\r\n1\r\n2 9 9\r\n3 4\r\n", {"2 1,2 3,4"}},
    {"NumbersMissingAtTheEndReadZero", "3\r\n1 2\r\n3", {"3 1,2 3,0"}},
    {"EntriesOffTheFieldAreKept", "1\r\n-5 100\r\n", {"1 -5,100"}},
    {"NegativeCountIsStoredAsZero", "-3\r\n1\r\n5 5\r\n", {"0", "1 5,5"}},
    {"CountAbove40KeepsFirst40", "45\r\n" + Lines("1 1\r\n", 40) + Lines("9 9\r\n", 5) + "1\r\n7 7\r\n",
     FortyEntriesOfOne()},
    {"BlocksAfterTheTenthAreDropped", Blocks(1, 12) + "\r\n",
     {"1 1,1", "1 2,2", "1 3,3", "1 4,4", "1 5,5", "1 6,6", "1 7,7", "1 8,8", "1 9,9", "1 10,10"}},
};

class GoodLevelFile : public testing::TestWithParam<GoodFile> {};

TEST_P(GoodLevelFile, GivesItsWalls) {
  const LevelFileResult result = ReadLevelTable(GetParam().bytes);
  ASSERT_TRUE(std::holds_alternative<LevelTable>(result)) << std::get<LevelFileError>(result).text;
  const LevelTable& table = std::get<LevelTable>(result);
  // Level 0 is checked the same way for every file, including the empty one.
  EXPECT_EQ(Describe(table.levels[0]), "11 32,20 31,20 31,21 31,22 31,23 31,24 33,20 33,21 33,22 33,23 33,24");
  for (int level = 1; level <= kFileLevelCount; ++level) {
    const std::vector<std::string>& expected = GetParam().levels;
    // Levels past the listed ones must be empty, reading "0".
    const std::string expectedLevel = level <= static_cast<int>(expected.size()) ? expected[level - 1] : "0";
    EXPECT_EQ(Describe(table.levels[level]), expectedLevel) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(LevelFile, GoodLevelFile, testing::ValuesIn(kGoodFiles),
                         NameOfCase<GoodFile>);

struct BadFile {
  const char* name;
  std::string bytes;
  // The 1-based line on which the bad token stands.
  int line;
  std::string token;

  friend void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }
};

const std::vector<BadFile> kBadFiles = {
    {"CommaAfterDigits", "1\r\n5,6\r\n", 2, "5,6"},
    {"LetterAfterDigits", "2\r\n1 2\r\n3 4x\r\n", 3, "4x"},
    {"TextWhereACountBelongs", "1\r\n1 1\r\nlevel two\r\n", 3, "level"},
    {"TwoToThe31", "1\r\n2147483648 1\r\n", 2, "2147483648"},
    {"MinusTwoToThe31", "1\r\n-2147483648 1\r\n", 2, "-2147483648"},
    {"SignOrDollarAlone", "1\r\n- 1\r\n", 2, "-"},
    {"NotAHexDigit", "1\r\n$1G 1\r\n", 2, "$1G"},
    {"LongTokenNamedByFirst32Characters", "1\r\n" + std::string(40, '9') + "\r\n", 2, std::string(32, '9')},
    {"LineFeedsCountAsLinesInTheMessage", "2\r\n1\n\nx\r\n", 4, "x"},
    {"InADroppedBlock", Blocks(1, 11) + "oops\r\n", 23, "oops"},
    {"BytesOutsideAsciiShownInHex", "\xE9t\xE9\r\n", 1, "\\xE9t\\xE9"},
};

class BadLevelFile : public testing::TestWithParam<BadFile> {};

TEST_P(BadLevelFile, StopsWithError106AtTheBadToken) {
  const LevelFileResult result = ReadLevelTable(GetParam().bytes);
  ASSERT_TRUE(std::holds_alternative<LevelFileError>(result));
  const LevelFileError& error = std::get<LevelFileError>(result);
  EXPECT_EQ(error.code, 106);
  EXPECT_EQ(error.line, GetParam().line);
  // The message format is: line, number, colon, the token in double quotes, then "is not a
  // number".
  EXPECT_EQ(error.text,
            "line " + std::to_string(GetParam().line) + ": \"" + GetParam().token + "\" is not a number");
}

INSTANTIATE_TEST_SUITE_P(LevelFile, BadLevelFile, testing::ValuesIn(kBadFiles),
                         NameOfCase<BadFile>);

}  // namespace
}  // namespace tavolen
