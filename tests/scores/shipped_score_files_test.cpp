/*
 * Checks each score file shipped in the source tree's data directory: its bytes must match
 * WriteScoreTable of a default ScoreTable, and ReadScoreTable must parse them without error back
 * into that default table.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/dos.h"
#include "scores/score_table.h"

namespace tavolen {
namespace {

class ShippedScoreFile : public testing::TestWithParam<const char*> {};

TEST_P(ShippedScoreFile, HoldsTenEmptyRowsAsTheGameWritesThem) {
  std::string bytes;
  // ASSERT stops the test here if the read fails, so the comparisons below never run on empty
  // bytes.
  ASSERT_EQ(ReadWholeFile(std::string(TAVOLEN_SOURCE_DIR) + "/data/" + GetParam(), bytes), 0);
  EXPECT_EQ(bytes, WriteScoreTable(ScoreTable{}));
  const ScoreTableReading reading = ReadScoreTable(bytes);
  ASSERT_FALSE(reading.error);
  EXPECT_EQ(reading.table, ScoreTable{});
}

INSTANTIATE_TEST_SUITE_P(Data, ShippedScoreFile, testing::Values("bestscor.fil", "bestworm.fil"),
                         [](const testing::TestParamInfo<const char*>& test) {
                           const std::string file = test.param;
                           // Each test is named after its file up to the first dot, so
                           // "bestscor.fil" becomes "bestscor".
                           return file.substr(0, file.find('.'));
                         });

}  // namespace
}  // namespace tavolen
