// The recordings the game keeps beside its score files: the last game's,
// and one for each game that entered a table; one that cannot be written
// costs a warning, never the game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <variant>

#include "game/game.h"
#include "game/program_flow.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/dos.h"
#include "recording/kept_recordings.h"
#include "replay/script_player.h"

namespace tavolen::testing {
namespace {

namespace fs = std::filesystem;

// A game of five lives straight into the wall, the name typed, then the
// program ended.
constexpr const char* kGame =
    "key F1\nwait 200\n"
    "key Space\nwait 3000\nkey Space\nwait 3000\nkey Space\nwait 3000\nkey Space\nwait 3000\nkey Space\nwait 3000\n"
    "type Bo\nkey Enter\nwait 1500\nkey Space\nwait 300\nkey Esc\nwait 300\nkey Esc\nwait 300\n";

class KeptRecordingsTest : public ::testing::Test {
 protected:
  // The directory carries the process id so concurrent test processes do not share it; it is
  // emptied and given copies of the shipped level and score files.
  KeptRecordingsTest() : directory_(fs::temp_directory_path() / ("tavolen-kept-" + std::to_string(getpid()))) {
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    const fs::path data = fs::path(TAVOLEN_SOURCE_DIR) / "data";
    for (const char* file : {"muros.fil", "bestscor.fil", "bestworm.fil"}) fs::copy_file(data / file, directory_ / file);
  }
  ~KeptRecordingsTest() override { fs::remove_all(directory_); }

  // KeptRecordings is bound to the game and the warnings stream and stays alive through
  // RunTavolen; the script player is started before the run it feeds. Returns the program's exit
  // code.
  int Play() {
    HeadlessBackend backend;
    const auto game = std::make_unique<Game>(backend);
    const KeptRecordings recordings(*game, warnings_);
    const auto script = std::get<std::vector<ReplayCommand>>(ParseReplayScript(kGame));
    ScriptPlayer player(script, backend, *game, false);
    player.Start();
    return RunTavolen(*game, directory_.string() + "/");
  }

  // Lists names ending in .rec, whatever kind of entry bears them.
  std::vector<std::string> Recordings() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_)) {
      if (entry.path().extension() == ".rec") names.push_back(entry.path().filename().string());
    }
    // Sorted, so a best- name comes before lastgame.rec.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path directory_;
  std::ostringstream warnings_;
};

TEST_F(KeptRecordingsTest, AGameThatEnteredATableLeavesItsOwnRecordingAndTheLastGames) {
  ASSERT_EQ(Play(), 0);
  const auto names = Recordings();
  ASSERT_EQ(names.size(), 2u);
  // Only the prefix and the length are checked, not the digits.
  EXPECT_TRUE(names[0].starts_with("best-") && names[0].size() == std::string("best-20261213-024614.rec").size())
      << names[0];
  EXPECT_EQ(names[1], "lastgame.rec");
  std::string best, last;
  ReadWholeFile((directory_ / names[0]).string(), best);
  ReadWholeFile((directory_ / names[1]).string(), last);
  // One game entered the table, so its own recording and the last game's hold the same text.
  EXPECT_EQ(best, last);
  EXPECT_NE(last.find("\ngame 0 6 1 0\nend game "), std::string::npos) << last;
  EXPECT_EQ(warnings_.str(), "");
}

TEST_F(KeptRecordingsTest, ARecordingThatCannotBeWrittenIsOnlyAWarning) {
  // A directory at that path makes writing the file fail; it also ends in .rec, so together with
  // the best- recording the count is still 2.
  fs::create_directory(directory_ / "lastgame.rec");
  EXPECT_EQ(Play(), 0);
  EXPECT_NE(warnings_.str().find("lastgame.rec was not written: "), std::string::npos) << warnings_.str();
  EXPECT_EQ(Recordings().size(), 2u) << "the game's own recording is written all the same";
}

}  // namespace
}  // namespace tavolen::testing
