/*
 * Checks how PrepareGameDirectory fills a game directory from a directory of shipped files, and
 * how GameDirectoryPath picks that directory from XDG_DATA_HOME and HOME. Each test gets a new
 * temporary root holding two source sets, "shipped" and "earlier", and the game directory is
 * root/data/tavolen, which is not created beforehand. A start may first prepare from the earlier
 * set and let the player edit files. It then prepares from the current set, optionally with the
 * file size limit at 0 to simulate a full disk. An empty return counts as playing, a non-empty one
 * as playing with a warning, and GameDirectoryError as unable to play.
 */
#include "launcher/game_directory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tavolen {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

// The two sets differ only in muros.fil, so a case can tell a refreshed copy from a kept one.
const Files kShipped = {{"muros.fil", "new level\n"}, {"bestscor.fil", "empty scores\n"}, {"bestworm.fil", "empty worms\n"}};
const Files kEarlierShipped = {{"muros.fil", "old level\n"}, {"bestscor.fil", "empty scores\n"}, {"bestworm.fil", "empty worms\n"}};
// Write deletes a file whose content equals kRemoved instead of writing it.
constexpr const char* kRemoved = "";

enum class Outcome { kPlays, kPlaysWithWarning, kCannotPlay };

// Events run in field order: an optional start from the earlier set, then the player's edits, then
// a start from the shipped set, possibly with a full disk.
struct Case {
  const char* name;
  bool earlier_start;   // an older version of the game was started here before
  Files player_files;   // then the player changed these (kRemoved: deleted)
  bool writes_fail;     // the disk is full now
  Outcome outcome;
  Files expected;       // the game directory afterwards (besides the record)
};

// For example, in ShippedCopyIsRefreshed muros.fil was left untouched since the earlier start, so
// it becomes "new level", while the player's scores are kept. With a full disk muros.fil stays
// "old level". A missing file that cannot be created stops play but leaves the other files in
// place.
const Case kCases[] = {
    {"FreshDirectoryGetsTheShippedFiles", false, {}, false, Outcome::kPlays, kShipped},
    {"ShippedCopyIsRefreshed", true, {{"bestscor.fil", "my scores\n"}}, false, Outcome::kPlays,
     {{"muros.fil", "new level\n"}, {"bestscor.fil", "my scores\n"}, {"bestworm.fil", "empty worms\n"}}},
    {"PlayersLevelIsKept", true, {{"muros.fil", "my level\n"}}, false, Outcome::kPlays,
     {{"muros.fil", "my level\n"}, {"bestscor.fil", "empty scores\n"}, {"bestworm.fil", "empty worms\n"}}},
    {"MissingFilesAreCreatedExistingOnesKept", true,
     {{"muros.fil", kRemoved}, {"bestscor.fil", "my scores\n"}, {"bestworm.fil", kRemoved}}, false, Outcome::kPlays,
     {{"muros.fil", "new level\n"}, {"bestscor.fil", "my scores\n"}, {"bestworm.fil", "empty worms\n"}}},
    {"FullDiskWithTheFilesInPlacePlaysTheOlderLevel", true, {{"bestworm.fil", "my worms\n"}}, true,
     Outcome::kPlaysWithWarning,
     {{"muros.fil", "old level\n"}, {"bestscor.fil", "empty scores\n"}, {"bestworm.fil", "my worms\n"}}},
    {"FullDiskWithAFileMissingCannotPlay", true, {{"bestscor.fil", kRemoved}}, true, Outcome::kCannotPlay,
     {{"muros.fil", "old level\n"}, {"bestworm.fil", "empty worms\n"}}},
    {"FullDiskInAFreshDirectoryCannotPlay", false, {}, true, Outcome::kCannotPlay, {}},
};

class GameDirectoryTest : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "tavolen_launcher_XXXXXX";
    // mkdtemp replaces the XXXXXX in pattern's buffer, so pattern names the new directory
    // afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    game_ = root_ / "data/tavolen";
    Write(root_ / "shipped", kShipped);
    Write(root_ / "earlier", kEarlierShipped);
  }
  void TearDown() override { fs::remove_all(root_); }

  static void Write(const fs::path& directory, const Files& files) {
    // Creates the directory first, so Write also serves source sets that do not exist yet.
    fs::create_directories(directory);
    for (const auto& [name, bytes] : files) {
      if (bytes == kRemoved) {
        fs::remove(directory / name);
      } else {
        std::ofstream(directory / name, std::ios::binary) << bytes;
      }
    }
  }

  // Every file but the record of the shipped level file.
  Files Contents() const {
    // Files are keyed by name in a sorted map, so the comparison ignores the order of the
    // directory listing.
    Files files;
    // A game directory that was never made reads as empty, which is what
    // FullDiskInAFreshDirectoryCannotPlay expects.
    if (!fs::exists(game_)) return files;
    for (const auto& entry : fs::directory_iterator(game_)) {
      if (entry.path().filename() == kShippedLevelRecord) continue;
      std::ostringstream bytes;
      bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
      files[entry.path().filename().string()] = bytes.str();
    }
    return files;
  }

  // The outcome of a start, with the file size limit at 0 when writes_fail.
  Outcome Start(bool writes_fail) const {
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit none = old;
    none.rlim_cur = 0;
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the test
    // process.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    if (writes_fail) setrlimit(RLIMIT_FSIZE, &none);
    std::optional<Outcome> outcome;
    try {
      outcome = PrepareGameDirectory(game_, root_ / "shipped").empty() ? Outcome::kPlays : Outcome::kPlaysWithWarning;
    } catch (const GameDirectoryError&) {
      outcome = Outcome::kCannotPlay;
    }
    // Both the limit and the handler are restored before returning, so later file writes in the
    // test and in other tests work.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
    return *outcome;
  }

  fs::path root_;
  fs::path game_;
};

TEST_P(GameDirectoryTest, KeepsThePlayersFilesAndPlaysWhenItCan) {
  const Case& c = GetParam();
  if (c.earlier_start) {
    // The earlier start prepares the directory from the older set before the player's edits are
    // applied.
    PrepareGameDirectory(game_, root_ / "earlier");
    Write(game_, c.player_files);
  }
  EXPECT_EQ(Start(c.writes_fail), c.outcome);
  EXPECT_EQ(Contents(), c.expected);  // no new file left behind either
}

INSTANTIATE_TEST_SUITE_P(Starts, GameDirectoryTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& start) { return std::string(start.param.name); });

// The next start after a refresh keeps a change the player makes then.
TEST_F(GameDirectoryTest, ChangeAfterARefreshIsKept) {
  PrepareGameDirectory(game_, root_ / "earlier");
  // The second preparation refreshes muros.fil to the new level; the third one must then keep the
  // player's change made after it.
  PrepareGameDirectory(game_, root_ / "shipped");
  Write(game_, {{"muros.fil", "my level\n"}});
  PrepareGameDirectory(game_, root_ / "shipped");
  EXPECT_EQ(Contents().at("muros.fil"), "my level\n");
}

TEST_F(GameDirectoryTest, ManyStartsAtOnceAllSucceed) {
  std::vector<std::thread> starts;
  // Each thread writes only its own slot, and the vector is never resized, so the references taken
  // in the loop stay valid.
  std::vector<int> failed(20, 0);
  for (int& failure : failed) {
    starts.emplace_back([&] {
      try {
        PrepareGameDirectory(game_, root_ / "shipped");
      } catch (const GameDirectoryError&) {
        failure = 1;
      }
    });
  }
  for (auto& start : starts) start.join();
  EXPECT_EQ(failed, std::vector<int>(20, 0));
  // After 20 concurrent starts the directory must hold exactly the shipped files, with no
  // leftovers.
  EXPECT_EQ(Contents(), kShipped);
}

TEST_F(GameDirectoryTest, DirectoryThatCannotBeMadeIsNamedInTheError) {
  // A plain file at root/data stops PrepareGameDirectory from making data/tavolen.
  std::ofstream(root_ / "data") << "a file where the directory should be";
  try {
    PrepareGameDirectory(game_, root_ / "shipped");
    FAIL() << "no error";
  } catch (const GameDirectoryError& error) {
    // The message must name the directory, in double quotes.
    EXPECT_NE(std::string(error.what()).find("cannot make the game directory \"" + game_.string() + "\""),
              std::string::npos)
        << error.what();
  }
}

struct PathCase {
  const char* name;
  const char* xdg_data_home;
  const char* home;
  const char* expected;  // nullptr: no game directory
};

// XDG_DATA_HOME counts only when it is non-empty and absolute; otherwise HOME/.local/share is
// used. With no usable XDG value and no HOME, or an empty HOME, there is no game directory.
const PathCase kPathCases[] = {
    {"XdgDataHome", "/x/data", "/home/p", "/x/data/tavolen"},
    {"HomeWithoutXdg", nullptr, "/home/p", "/home/p/.local/share/tavolen"},
    {"EmptyXdgMeansHome", "", "/home/p", "/home/p/.local/share/tavolen"},
    {"RelativeXdgMeansHome", "data", "/home/p", "/home/p/.local/share/tavolen"},
    {"NoHome", nullptr, nullptr, nullptr},
    {"EmptyHome", nullptr, "", nullptr},
    {"XdgWithoutHome", "/x/data", nullptr, "/x/data/tavolen"},
};

class GameDirectoryPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(GameDirectoryPathTest, FollowsXdgThenHome) {
  const PathCase& c = GetParam();
  if (c.expected == nullptr) {
    EXPECT_THROW(GameDirectoryPath(c.xdg_data_home, c.home), GameDirectoryError);
  } else {
    EXPECT_EQ(GameDirectoryPath(c.xdg_data_home, c.home), fs::path(c.expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Environments, GameDirectoryPathTest, testing::ValuesIn(kPathCases),
                         [](const testing::TestParamInfo<PathCase>& environment) { return std::string(environment.param.name); });

}  // namespace
}  // namespace tavolen
