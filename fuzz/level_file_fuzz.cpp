// Feeds arbitrary bytes to the level file reader: it must never read or
// write outside the data or the table, and whatever it returns must keep the
// table's promises.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "fuzz_check.h"
#include "levels/level_file.h"

namespace {

void CheckTable(const tavolen::LevelTable& table) {
  Check(table.levels[0] == tavolen::kExitGate);
  for (const tavolen::LevelWalls& walls : table.levels) {
    Check(walls.count >= 0 && walls.count <= tavolen::kMaxWallEntries);
    for (int i = walls.count; i < tavolen::kMaxWallEntries; ++i) {
      Check(walls.entries[i] == tavolen::WallEntry{});
    }
  }
}

void CheckError(const tavolen::LevelFileError& error, std::size_t size) {
  Check(error.code == tavolen::kInvalidNumericFormat);
  Check(error.line >= 1 && static_cast<std::size_t>(error.line) <= size + 1);
  Check(!error.text.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const tavolen::LevelFileResult result = tavolen::ReadLevelTable(bytes);
  if (const auto* table = std::get_if<tavolen::LevelTable>(&result)) {
    CheckTable(*table);
  } else {
    CheckError(std::get<tavolen::LevelFileError>(result), size);
  }
  return 0;
}
