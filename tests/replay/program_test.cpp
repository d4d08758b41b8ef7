// The whole program on the headless backend, from start-up to exit, driven
// by replay scripts in a fresh game directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "game/game.h"
#include "game/program_flow.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/dos.h"
#include "replay/replay_runner.h"
#include "scores/score_table.h"

namespace tavolen::testing {
namespace {

namespace fs = std::filesystem;

class ProgramTest : public ::testing::Test {
 protected:
  // The folder is named after the running test and the process id, emptied, and given copies of
  // the shipped game files, so each test starts from them.
  ProgramTest() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    directory_ = fs::temp_directory_path() / (std::string("tavolen-") + test->name() + "-" + std::to_string(getpid()));
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    const fs::path data = fs::path(TAVOLEN_SOURCE_DIR) / "data";
    for (const char* file : {"muros.fil", "bestscor.fil", "bestworm.fil"}) fs::copy_file(data / file, directory_ / file);
  }
  ~ProgramTest() override { fs::remove_all(directory_); }

  // Ends with a slash, as the program joins file names straight onto it.
  std::string Directory() const { return directory_.string() + "/"; }

  // A presentation program that notes its name in a log when it runs.
  void AddPresentationProgram(const std::string& name) {
    // A shell script, made runnable by owner_all, that appends its name to shows.log, so the log
    // lists presentation programs in the order they ran.
    const fs::path path = directory_ / (name + ".x");
    std::ofstream(path) << "#!/bin/sh\necho " << name << " >> \"" << (directory_ / "shows.log").string() << "\"\n";
    fs::permissions(path, fs::perms::owner_all);
  }

  std::string Read(const std::string& file) const {
    std::ifstream in(directory_ / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  void Write(const std::string& file, const std::string& text) const {
    std::ofstream(directory_ / file, std::ios::binary) << text;
  }

  // Runs the program with this script; returns its exit code.
  int Replay(const std::string& script) {
    const ReplayScript parsed = ParseReplayScript(script);
    EXPECT_TRUE(std::holds_alternative<std::vector<ReplayCommand>>(parsed));
    std::ostringstream err;
    // The error stream is dropped; output_ gathers the program's report and keeps it across calls.
    const int code = RunReplay(std::get<std::vector<ReplayCommand>>(parsed), {Directory(), 1, {}}, output_, err);
    return code;
  }

  std::string Output() const { return output_.str(); }

 private:
  fs::path directory_;
  std::ostringstream output_;
};

TEST_F(ProgramTest, EscInTheFirstMenuRanksAnEmptyGameThenEndsAtTheSecondMenu) {
  AddPresentationProgram("brenmal");
  AddPresentationProgram("wormgif");
  // One row is written in; after the run the file must hold exactly that row in WriteScoreTable's
  // full form, while bestworm.fil stays the same byte for byte.
  Write("bestscor.fil", "ann\n12\n70\n");
  const std::string worms = Read("bestworm.fil");
  EXPECT_EQ(Replay("key Esc\nwait 100\nkey Esc\nwait 100\n"), 0);
  EXPECT_EQ(Output(), "program ended with exit code 0\n");
  // brenmal appears again after wormgif, so it runs a second time before the program ends.
  EXPECT_EQ(Read("shows.log"), "brenmal\nwormgif\nbrenmal\n");
  ScoreTable expected;
  expected.rows[0] = {"ann", 12, 70};
  EXPECT_EQ(Read("bestscor.fil"), WriteScoreTable(expected)) << "rewritten in full, with CR LF";
  EXPECT_EQ(Read("bestworm.fil"), worms);
}

// The one Esc ends both the best-score screen and, as the menu's command,
// the program; a screen that took the key would leave the menu waiting.
TEST_F(ProgramTest, TheKeyThatLeavesTheBestScoresIsTheNextMenusCommand) {
  const std::string script =
      "set lives 1\n"
      "key F1\n"
      "wait 200\n"
      "key Space\n"
      "wait 4000\n"
      "type Bob\n"
      "key Enter\n"
      "wait 100\n"
      "key Esc\n"
      "wait 100\n";
  // With a single life the game ends within the wait and Bob is typed into the table; the row must
  // hold the name, a value of at least 6 and speed 70.
  EXPECT_EQ(Replay(script), 0);
  EXPECT_EQ(Output(), "program ended with exit code 0\n");
  const ScoreTableReading worms = ReadScoreTable(Read("bestworm.fil"));
  EXPECT_EQ(worms.table.rows[0].name, "Bob");
  EXPECT_GE(worms.table.rows[0].value, 6);
  EXPECT_EQ(worms.table.rows[0].speed, 70);
}

TEST_F(ProgramTest, AScriptThatRunsOutLeavesTheProgramRunning) {
  // The script ends at 500 ms of virtual time with the program still running; the exit code is 0
  // and the report says so.
  EXPECT_EQ(Replay("wait 500\n"), 0);
  EXPECT_EQ(Output(), "program still running at 500 ms\n");
}

TEST_F(ProgramTest, AMissingLevelFileStopsWithError2AfterTheShowsAndImages) {
  AddPresentationProgram("brenmal");
  AddPresentationProgram("wormgif");
  fs::remove(fs::path(Directory()) / "muros.fil");
  // Run directly instead of through a replay, so the game object can be inspected afterwards;
  // stderr is captured to find the runtime error message.
  HeadlessBackend backend;
  Game game(backend);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunTavolen(game, Directory()), 2);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Runtime error 2"), std::string::npos);
  EXPECT_EQ(Read("shows.log"), "brenmal\nwormgif\n");
  EXPECT_EQ(game.sprites.tail.width, 11) << "the images were built before the level file was read";
  EXPECT_EQ(game.pc.timer.TickVector(), nullptr) << "the music player gave the tick back";
}

TEST_F(ProgramTest, ABadNumberInAScoreFileStopsWithError106) {
  Write("bestworm.fil", "ann\n12x\n70\n");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Replay("key Esc\nwait 100\n"), 106);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Runtime error 106"), std::string::npos);
  EXPECT_EQ(Output(), "program ended with exit code 106\n");
}

}  // namespace
}  // namespace tavolen::testing
