/*
 * Tests RankTable, which sorts the ten stored rows and the new-result row of a ScoreTable by
 * descending value and reports whether a row carrying the given placeholder name is inside the top
 * ten, and at which position. The table-driven cases build rows "r0".."r9" plus a placeholder row
 * through TableOf and compare the resulting name order through NamesOf. The separate tests check
 * that whole rows move, that stored rows already bearing the placeholder name are handled, that
 * only the requested placeholder is looked for, and that hand-edited tables out of order get
 * sorted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "readable_name.h"
#include "scores/score_table.h"

namespace tavolen {
namespace {

// When found is false, position is kNewResultRow and the order stays as built.
struct RankCase {
  const char* what;
  std::vector<std::int16_t> list;  // values of rows 0..9, named "r0".."r9"
  std::int16_t result;             // the new-result row's value
  bool found;
  int position;
  // Names of rows 0..10 after ranking; "new" is the new-result row.
  std::vector<std::string> order;
};

// Stored rows keep the default 0 in their third field while the new-result row gets 70, so
// MovesWholeRows can tell which row went where.
ScoreTable TableOf(const RankCase& c) {
  ScoreTable table;
  for (int i = 0; i < kScoreListRows; ++i) {
    ScoreRow& row = table.rows[static_cast<std::size_t>(i)];
    row.name = "r" + std::to_string(i);
    row.value = c.list[static_cast<std::size_t>(i)];
  }
  table.rows[kNewResultRow] = ScoreRow{std::string(kBestScoresPlaceholder), c.result, 70};
  return table;
}

// Maps the placeholder name to "new" so the expected orders read plainly; a stored row bearing
// that name would map to "new" too.
std::vector<std::string> NamesOf(const ScoreTable& table) {
  std::vector<std::string> names;
  for (const ScoreRow& row : table.rows) {
    names.push_back(row.name == kBestScoresPlaceholder ? "new" : row.name);
  }
  return names;
}

const std::vector<std::int16_t> kTens = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
const std::vector<std::int16_t> kZeros(10, 0);
const std::vector<std::string> kUnchanged = {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "new"};

// Ties rank the new result below the equal stored row: with kTens and 60, r4 holding 60 stays at 4
// and the new row goes to 5. A result equal to row 9's 10 therefore lands at row 10, outside the
// list, and counts as not found; the same holds for 0 in an all-zero table. In the signed case, -1
// sorts below 0 and above -32768, so it lands at 2.
const RankCase kRankCases[] = {
    {"equal value goes below", kTens, 60, true, 5,
     {"r0", "r1", "r2", "r3", "r4", "new", "r5", "r6", "r7", "r8", "r9"}},
    {"equal to row 9 stays out", kTens, 10, false, kNewResultRow, kUnchanged},
    {"below row 9 stays out", kTens, 3, false, kNewResultRow, kUnchanged},
    {"one more than row 9 enters at row 9", kTens, 11, true, 9,
     {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "new", "r9"}},
    {"best result enters at row 0", kTens, 101, true, 0,
     {"new", "r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}},
    {"empty table takes a result above 0 at row 0", kZeros, 1, true, 0,
     {"new", "r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}},
    {"empty table takes no 0", kZeros, 0, false, kNewResultRow, kUnchanged},
    {"negative values let 0 enter", {5, 3, -1, -1, -1, -1, -1, -1, -1, -2}, 0, true, 2,
     {"r0", "r1", "new", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}},
    {"signed comparison", {32767, 0, -32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768}, -1, true, 2,
     {"r0", "r1", "new", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}},
};

class RankTableTest : public testing::TestWithParam<RankCase> {};

TEST_P(RankTableTest, PlacesTheNewResult) {
  const RankCase& c = GetParam();
  ScoreTable table = TableOf(c);
  const ScoreRanking ranking = RankTable(table, kBestScoresPlaceholder);
  EXPECT_EQ(ranking.found, c.found);
  EXPECT_EQ(ranking.position, c.position);
  EXPECT_EQ(NamesOf(table), c.order);
}

std::string CaseName(const testing::TestParamInfo<RankCase>& param) { return ReadableName(param.param.what); }

INSTANTIATE_TEST_SUITE_P(Cases, RankTableTest, testing::ValuesIn(kRankCases), CaseName);

// The name travels with its value and third field: the new row keeps its 70 at position 5, and r5
// carries its 0 down to row 6.
TEST(RankTable, MovesWholeRows) {
  ScoreTable table = TableOf(kRankCases[0]);
  RankTable(table, kBestScoresPlaceholder);
  EXPECT_EQ(table.rows[5], (ScoreRow{"bidon1", 60, 70}));
  EXPECT_EQ(table.rows[6], (ScoreRow{"r5", 50, 0}));
}

// Ten stored rows already named bidon1 in descending order: the new 55 falls between 60 and 50, at
// row 5, and is still reported as found.
TEST(RankTable, StoredPlaceholderNamesInOrderDoNotDisturb) {
  ScoreTable table;
  for (int i = 0; i < kScoreListRows; ++i) {
    table.rows[static_cast<std::size_t>(i)] =
        ScoreRow{std::string(kBestScoresPlaceholder), static_cast<std::int16_t>(100 - 10 * i), 0};
  }
  table.rows[kNewResultRow] = ScoreRow{std::string(kBestScoresPlaceholder), 55, 70};
  const ScoreRanking ranking = RankTable(table, kBestScoresPlaceholder);
  EXPECT_TRUE(ranking.found);
  EXPECT_EQ(ranking.position, 5);
  EXPECT_EQ(table.rows[5], (ScoreRow{"bidon1", 55, 70}));
}

// No row of this table bears the Biggest Worms placeholder, so nothing is found.
TEST(RankTable, ChecksOnlyItsOwnPlaceholder) {
  ScoreTable table = TableOf(kRankCases[0]);
  EXPECT_FALSE(RankTable(table, kBiggestWormsPlaceholder).found);
}

// A hand-edited file out of order: its row named like the placeholder moves
// up and is the one that gets the typed name, though the result stays out.
TEST(RankTable, HandEditedPlaceholderRowOutOfOrderIsTracked) {
  ScoreTable table;
  table.rows[9] = ScoreRow{std::string(kBestScoresPlaceholder), 5, 0};
  table.rows[kNewResultRow] = ScoreRow{std::string(kBestScoresPlaceholder), 0, 70};
  // Rows 0..8 default to value 0, so the stored row with 5 sorts to the top and is the one
  // reported at position 0. The new result ties the default rows and stays at kNewResultRow.
  const ScoreRanking ranking = RankTable(table, kBestScoresPlaceholder);
  EXPECT_TRUE(ranking.found);
  EXPECT_EQ(ranking.position, 0);
  EXPECT_EQ(table.rows[0], (ScoreRow{"bidon1", 5, 0}));
  EXPECT_EQ(table.rows[kNewResultRow], (ScoreRow{"bidon1", 0, 70}));
}

TEST(RankTable, SortsAHandEditedTable) {
  // Here r0=0, r1=50, r2=3, r3=0, r4=7, r5..r8=0 and r9=9, so the order is 50, 9, the new 8, 7, 3,
  // followed by the six zero rows in their stored order.
  RankCase c{"", {0, 50, 3, 0, 7, 0, 0, 0, 0, 9}, 8, true, 2, {}};
  ScoreTable table = TableOf(c);
  const ScoreRanking ranking = RankTable(table, kBestScoresPlaceholder);
  EXPECT_EQ(ranking.position, 2);
  EXPECT_EQ(NamesOf(table),
            (std::vector<std::string>{"r1", "r9", "new", "r4", "r2", "r0", "r3", "r5", "r6", "r7", "r8"}));
}

}  // namespace
}  // namespace tavolen
