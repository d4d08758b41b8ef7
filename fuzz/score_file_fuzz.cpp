// Feeds arbitrary bytes to the score file reader: it must never read outside
// the data, every table it reads must keep the row's promises, and writing
// that table and reading it again must give the same table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "scores/score_table.h"

namespace {

void CheckRow(const tavolen::ScoreRow& row) {
  Check(row.name.size() <= tavolen::kMaxScoreNameLength);
  Check(row.name.find_first_of("\r\n\x1a") == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const tavolen::ScoreTableReading reading = tavolen::ReadScoreTable(bytes);
  if (reading.error) {
    Check(reading.error->code == tavolen::kInvalidNumericFormat);
    Check(reading.error->line >= 1 && static_cast<std::size_t>(reading.error->line) <= size + 1);
    Check(!reading.error->token.empty());
    return 0;
  }
  for (const tavolen::ScoreRow& row : reading.table.rows) {
    CheckRow(row);
  }
  Check(reading.table.rows[tavolen::kNewResultRow] == tavolen::ScoreRow{});
  const tavolen::ScoreTableReading again = tavolen::ReadScoreTable(tavolen::WriteScoreTable(reading.table));
  Check(!again.error && again.table == reading.table);
  return 0;
}
