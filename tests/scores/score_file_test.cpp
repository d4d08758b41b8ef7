/*
 * Tests ReadScoreTable and WriteScoreTable, the text form of a score table: three lines per list
 * row holding a name, a value and a second number. ReadScoreTable returns a table together with an
 * optional error that carries a code, a line and the offending token. WriteScoreTable writes CRLF
 * lines and leaves out the new-result row. SampleTable, with its odd names and extreme values,
 * checks that writing and then reading gives back the same table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "readable_name.h"
#include "scores/score_table.h"

namespace tavolen {
namespace {

ScoreTable EmptyTable() { return ScoreTable{}; }

ScoreTable SampleTable() {
  ScoreTable table;
  for (int i = 0; i < kScoreListRows; ++i) {
    table.rows[static_cast<std::size_t>(i)] =
        ScoreRow{"player " + std::to_string(i), static_cast<std::int16_t>(300 - 30 * i), static_cast<std::int16_t>(i * 10)};
  }
  // Covers an empty name, both ends of the 16-bit range and a name of exactly 15 characters, the
  // most a read keeps, so the round trip would show any loss.
  table.rows[2].name = "";
  table.rows[3].name = "\x80\xe9\xfe \t!";  // code page 437 bytes and a tab stay as they are
  table.rows[8].value = -32768;
  table.rows[9] = ScoreRow{"fifteen chars..", -1, 32767};
  return table;
}

TEST(ReadScoreTable, ReadsRowsOfThreeLines) {
  // +100 shows that a leading plus sign is accepted; rows absent from the text stay default.
  const ScoreTableReading reading = ReadScoreTable("Ann\r\n120\r\n70\r\nBob\r\n-5\r\n+100\r\n");
  ASSERT_FALSE(reading.error);
  EXPECT_EQ(reading.table.rows[0], (ScoreRow{"Ann", 120, 70}));
  EXPECT_EQ(reading.table.rows[1], (ScoreRow{"Bob", -5, 100}));
  EXPECT_EQ(reading.table.rows[2], ScoreRow{});
}

TEST(ReadScoreTable, EmptyFileGivesTenEmptyRows) {
  const ScoreTableReading reading = ReadScoreTable("");
  ASSERT_FALSE(reading.error);
  EXPECT_EQ(reading.table, EmptyTable());
}

TEST(ReadScoreTable, ShortFileEndsInEmptyRows) {
  // The text ends inside row 0: the missing third line reads as 0, and every later row up to
  // kNewResultRow stays default.
  const ScoreTableReading reading = ReadScoreTable("Ann\r\n120");
  ASSERT_FALSE(reading.error);
  EXPECT_EQ(reading.table.rows[0], (ScoreRow{"Ann", 120, 0}));
  for (int i = 1; i <= kNewResultRow; ++i) {
    EXPECT_EQ(reading.table.rows[static_cast<std::size_t>(i)], ScoreRow{});
  }
}

TEST(ReadScoreTable, CutsLongNamesTo15) {
  // The 20-character name keeps only its first 15 characters.
  const ScoreTableReading reading = ReadScoreTable("abcdefghijklmnopqrst\r\n1\r\n2\r\n");
  ASSERT_FALSE(reading.error);
  EXPECT_EQ(reading.table.rows[0], (ScoreRow{"abcdefghijklmno", 1, 2}));
}

TEST(ReadScoreTable, EmptyNameLine) {
  const ScoreTableReading reading = ReadScoreTable("\r\n1\r\n2\r\nZoe\r\n3\r\n4\r\n");
  ASSERT_FALSE(reading.error);
  EXPECT_EQ(reading.table.rows[0], (ScoreRow{"", 1, 2}));
  EXPECT_EQ(reading.table.rows[1], (ScoreRow{"Zoe", 3, 4}));
}

TEST(ReadScoreTable, NumbersSkipBlanksAndEmptyLinesAndTheRestOfTheirLine) {
  // Name lines are kept verbatim, blanks included. Number reads skip blank and empty lines, take
  // the leading integer and drop the rest of its line. So " x " is the name, 12 comes from " \t 12
  // points", 7 comes from "7 fast", and "next" starts row 1.
  const ScoreTableReading reading = ReadScoreTable(" x \r\n\r\n \t 12 points\r\n\r\n7 fast\r\nnext\r\n1\r\n2\r\n");
  ASSERT_FALSE(reading.error);
  EXPECT_EQ(reading.table.rows[0], (ScoreRow{" x ", 12, 7}));
  EXPECT_EQ(reading.table.rows[1], (ScoreRow{"next", 1, 2}));
}

TEST(ReadScoreTable, TwoNumbersOnOneLineLoseTheSecond) {
  // The value takes 5 and discards " 6", so 7 on the next line fills the third field.
  const ScoreTableReading reading = ReadScoreTable("a\r\n5 6\r\n7\r\n");
  ASSERT_FALSE(reading.error);
  EXPECT_EQ(reading.table.rows[0], (ScoreRow{"a", 5, 7}));
}

TEST(ReadScoreTable, KeepsTheLow16Bits) {
  // 65537 - 65536 = 1, -65535 + 65536 = 1 and 32768 wraps to -32768.
  const ScoreTableReading reading = ReadScoreTable("a\r\n65537\r\n-65535\r\nb\r\n32768\r\n123456789012345678901234567890\r\n");
  ASSERT_FALSE(reading.error);
  EXPECT_EQ(reading.table.rows[0], (ScoreRow{"a", 1, 1}));
  // 123456789012345678901234567890 mod 65536 = 2770
  EXPECT_EQ(reading.table.rows[1], (ScoreRow{"b", -32768, 2770}));
}

TEST(ReadScoreTable, LfAndLoneCrEndLinesToo) {
  const ScoreTableReading lf = ReadScoreTable("Ann\n120\n70\nBob\n3\n4\n");
  ASSERT_FALSE(lf.error);
  EXPECT_EQ(lf.table.rows[0], (ScoreRow{"Ann", 120, 70}));
  EXPECT_EQ(lf.table.rows[1], (ScoreRow{"Bob", 3, 4}));

  // Lone CR endings must give the same table as LF.
  const ScoreTableReading cr = ReadScoreTable("Ann\r120\r70\rBob\r3\r4\r");
  ASSERT_FALSE(cr.error);
  EXPECT_EQ(cr.table, lf.table);
}

TEST(ReadScoreTable, CtrlZEndsTheData) {
  // Ctrl-Z ends the input in the middle of a name: row 1 keeps "B" with both numbers 0, and the
  // later rows stay default.
  const ScoreTableReading reading = ReadScoreTable("Ann\r\n120\r\n70\r\nB\x1a" "ob\r\n3\r\n4\r\n");
  ASSERT_FALSE(reading.error);
  EXPECT_EQ(reading.table.rows[0], (ScoreRow{"Ann", 120, 70}));
  EXPECT_EQ(reading.table.rows[1], (ScoreRow{"B", 0, 0}));
  EXPECT_EQ(reading.table.rows[2], ScoreRow{});
}

TEST(ReadScoreTable, StopsAfterTenRows) {
  // Lines after the tenth row are never read, even one that is not a number, so no error is
  // reported.
  std::string text = WriteScoreTable(SampleTable());
  text += "extra\r\nnot a number\r\n";
  const ScoreTableReading reading = ReadScoreTable(text);
  ASSERT_FALSE(reading.error);
}

struct BadNumberCase {
  const char* text;
  int line;
  const char* token;
};

class ReadScoreTableBadNumber : public testing::TestWithParam<BadNumberCase> {};

// Code 106 comes with the 1-based line of the bad token and the token itself, taken as the first
// blank-separated word of that line.
TEST_P(ReadScoreTableBadNumber, FailsWith106) {
  const BadNumberCase& c = GetParam();
  const ScoreTableReading reading = ReadScoreTable(c.text);
  ASSERT_TRUE(reading.error);
  EXPECT_EQ(reading.error->code, 106);
  EXPECT_EQ(reading.error->line, c.line);
  EXPECT_EQ(reading.error->token, c.token);
}

INSTANTIATE_TEST_SUITE_P(Tokens, ReadScoreTableBadNumber,
                         testing::Values(BadNumberCase{"a\r\n12a\r\n1\r\n", 2, "12a"},
                                         BadNumberCase{"a\r\n1,5\r\n1\r\n", 2, "1,5"},
                                         BadNumberCase{"a\r\n3\r\nfast\r\n", 3, "fast"},
                                         BadNumberCase{"a\r\n\r\n\r\nAnn 12\r\n", 4, "Ann"},
                                         BadNumberCase{"a\n1\n2\nb\n-\n", 5, "-"},
                                         BadNumberCase{"a\r\n+-3\r\n", 2, "+-3"},
                                         BadNumberCase{"a\r\n$10\r\n", 2, "$10"},
                                         BadNumberCase{"a\r\n1\r\n2\r\nb\r\n1.5\r\n", 5, "1.5"}),
                         [](const testing::TestParamInfo<BadNumberCase>& test) {
                           return ReadableName(test.param.token);
                         });

TEST(WriteScoreTable, WritesThreeCrLfLinesPerRow) {
  ScoreTable table;
  table.rows[0] = ScoreRow{"Ann", 120, 70};
  table.rows[1] = ScoreRow{"", -5, 0};
  table.rows[kNewResultRow] = ScoreRow{"bidon1", 1000, 1};
  // Row 1's empty name gives an empty first line, rows 2..9 write an empty name with 0 and 0, and
  // the new-result row's bidon1 is not written.
  std::string expected = "Ann\r\n120\r\n70\r\n\r\n-5\r\n0\r\n";
  for (int i = 2; i < kScoreListRows; ++i) {
    expected += "\r\n0\r\n0\r\n";
  }
  EXPECT_EQ(WriteScoreTable(table), expected);
}

TEST(WriteScoreTable, ReadsBackTheSameRows) {
  const ScoreTable table = SampleTable();
  // Writing and then reading must give back every field of SampleTable, including the bytes in row
  // 3's name.
  const ScoreTableReading reading = ReadScoreTable(WriteScoreTable(table));
  ASSERT_FALSE(reading.error);
  EXPECT_EQ(reading.table, table);
}

}  // namespace
}  // namespace tavolen
