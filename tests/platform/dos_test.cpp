// The DOS services: the error stop and its one way out, the program's
// directory, and running the presentation programs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/backends/headless/headless_backend.h"
#include "platform/dos.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

namespace fs = std::filesystem;

class RunProgramTest : public testing::Test {
 protected:
  RunProgramTest() {
    pc.exitHandler = [this] { ++exitHandlerRuns; };
  }

  // Runs the main flow; returns the exit code and keeps what went to
  // standard error.
  int Run(const std::function<void()>& mainFlow) {
    testing::internal::CaptureStderr();
    const int code = RunProgram(pc, mainFlow);
    errorOutput = testing::internal::GetCapturedStderr();
    return code;
  }

  HeadlessBackend backend;
  VirtualPC pc{backend};
  int exitHandlerRuns = 0;
  std::string errorOutput;
};

TEST_F(RunProgramTest, OrderlyEndGivesZero) {
  EXPECT_EQ(Run([] {}), 0);
  EXPECT_EQ(exitHandlerRuns, 1);
  EXPECT_EQ(errorOutput, "");
}

TEST_F(RunProgramTest, RuntimeErrorStopsWithItsNumber) {
  bool carriedOn = false;
  EXPECT_EQ(Run([&] {
              RuntimeError(106, "reading a number from muros.fil: not a number");
              carriedOn = true;
            }),
            106);
  EXPECT_FALSE(carriedOn);
  EXPECT_EQ(exitHandlerRuns, 1);
  EXPECT_EQ(errorOutput, "Runtime error 106: reading a number from muros.fil: not a number\n");
}

TEST_F(RunProgramTest, OrderlyExitThrownPrintsNothing) {
  EXPECT_EQ(Run([] { throw ProgramExit{}; }), 0);
  EXPECT_EQ(exitHandlerRuns, 1);
  EXPECT_EQ(errorOutput, "");
}

// The exit chain: a handler that installs itself keeps the one before and
// calls it; the whole chain runs once.
TEST_F(RunProgramTest, ExitChainRunsOnce) {
  std::string order;
  pc.exitHandler = [previous = pc.exitHandler, &order] {
    order += "music ";
    previous();
  };
  Run([] { RuntimeError(2, "no file"); });
  EXPECT_EQ(order, "music ");
  EXPECT_EQ(exitHandlerRuns, 1);
}

// A failure the game does not expect ends it as an error stop all the same,
// after the exit chain.
TEST_F(RunProgramTest, AnyOtherFailureIsAnErrorStopAfterTheExitChain) {
  struct Case {
    std::function<void()> fail;
    int code;
    std::string line;
  };
  const Case cases[] = {
      {[] { throw std::bad_alloc(); }, 203, "Runtime error 203: out of memory\n"},
      {[] { throw std::runtime_error("the level table is gone"); }, 217,
       "Runtime error 217: the level table is gone\n"},
      {[] { throw 42; }, 217, "Runtime error 217: a failure of an unknown kind\n"},
  };
  for (const Case& c : cases) {
    exitHandlerRuns = 0;
    pc.exitHandler = [this] { ++exitHandlerRuns; };
    EXPECT_EQ(Run(c.fail), c.code);
    EXPECT_EQ(errorOutput, c.line);
    EXPECT_EQ(exitHandlerRuns, 1) << c.line;
  }
}

TEST_F(RunProgramTest, AStopFromOutsideGoesOnToTheDriver) {
  struct ScriptOver : ProgramStoppedFromOutside {};
  EXPECT_THROW(RunProgram(pc, [] { throw ScriptOver{}; }), ScriptOver);
  EXPECT_EQ(exitHandlerRuns, 0) << "the program has not ended";
}

TEST_F(RunProgramTest, FileErrorNamesTheFileAndTheReason) {
  EXPECT_EQ(Run([] { FileError(FileAccess::Read, "open", "bestscor.fil", ENOENT); }), 2);
  EXPECT_EQ(errorOutput.rfind("Runtime error 2: ", 0), 0u) << errorOutput;
  EXPECT_NE(errorOutput.find("open bestscor.fil"), std::string::npos) << errorOutput;
  EXPECT_NE(errorOutput.find(std::strerror(ENOENT)), std::string::npos) << errorOutput;
}

TEST(DosErrorOf, SystemErrorsAsDosNumbers) {
  struct Case {
    int systemError;
    FileAccess access;
    int dosError;
  };
  const Case cases[] = {
      {ENOENT, FileAccess::Read, 2},  {ENOENT, FileAccess::Write, 2}, {ENOTDIR, FileAccess::Read, 3},
      {EMFILE, FileAccess::Read, 4},  {EACCES, FileAccess::Write, 5}, {EISDIR, FileAccess::Read, 5},
      {EIO, FileAccess::Read, 100},   {EIO, FileAccess::Write, 101},  {ENOSPC, FileAccess::Write, 101},
  };
  for (const Case& c : cases) EXPECT_EQ(DosErrorOf(c.systemError, c.access), c.dosError) << c.systemError;
}

// A scratch directory of this test's own, removed afterwards.
class ScratchDirectoryTest : public testing::Test {
 protected:
  ScratchDirectoryTest() {
    std::string pattern = (fs::temp_directory_path() / "tavolen-dos-XXXXXX").string();
    directory = mkdtemp(pattern.data());
  }
  ~ScratchDirectoryTest() override { fs::remove_all(directory); }

  fs::path WriteScript(const std::string& name, const std::string& text, fs::perms permissions) const {
    const fs::path path = directory / name;
    std::ofstream(path) << text;
    fs::permissions(path, permissions);
    return path;
  }

  fs::path directory;
};

TEST_F(ScratchDirectoryTest, ReadWholeFileReportsAMissingFile) {
  std::string bytes = "untouched";
  EXPECT_EQ(ReadWholeFile((directory / "muros.fil").string(), bytes), ENOENT);
  EXPECT_EQ(bytes, "untouched");
  std::ofstream(directory / "muros.fil") << "1 2\n";
  EXPECT_EQ(ReadWholeFile((directory / "muros.fil").string(), bytes), 0);
  EXPECT_EQ(bytes, "1 2\n");
}

// What stands in place of a game file and is no file of the game is refused
// at once, its bytes untouched: a FIFO without waiting for a writer, a
// device without reading it, a file too large without holding it.
TEST_F(ScratchDirectoryTest, ReadWholeFileRefusesWhatIsNoGameFile) {
  const fs::path fifo = directory / "muros.fil";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const fs::path huge = directory / "bestscor.fil";
  std::ofstream(huge).close();
  fs::resize_file(huge, 3ull << 30);
  const fs::path exact = directory / "bestworm.fil";
  std::ofstream(exact).close();
  fs::resize_file(exact, kLargestFileRead);
  fs::create_symlink("/dev/zero", directory / "zero.fil");
  struct Case {
    fs::path path;
    int error;
  };
  for (const Case& c : {Case{fifo, kNotARegularFile}, Case{directory / "zero.fil", kNotARegularFile},
                        Case{directory, EISDIR}, Case{huge, EFBIG}}) {
    std::string bytes = "untouched";
    EXPECT_EQ(ReadWholeFile(c.path.string(), bytes), c.error) << c.path;
    EXPECT_EQ(bytes, "untouched");
    EXPECT_EQ(DosErrorOf(c.error, FileAccess::Read), c.error == EFBIG ? 100 : 5) << c.path;
  }
  std::string bytes;
  EXPECT_EQ(ReadWholeFile(exact.string(), bytes), 0);
  EXPECT_EQ(bytes.size(), kLargestFileRead);
}

// The program runs with an empty command line and has ended when the call
// returns: the script writes its argument count next to itself.
TEST_F(ScratchDirectoryTest, PresentationProgramRunsAndIsWaitedFor) {
  const fs::path program = WriteScript("brenmal.x", "#!/bin/sh\nsleep 0.1\necho $# > \"$(dirname \"$0\")/ran\"\n",
                                       fs::perms::owner_all);
  RunPresentationProgram(program.string());
  std::ifstream marker(directory / "ran");
  std::string arguments;
  ASSERT_TRUE(std::getline(marker, arguments));
  EXPECT_EQ(arguments, "0");
}

TEST_F(ScratchDirectoryTest, MissingOrUnrunnableProgramIsSkipped) {
  RunPresentationProgram((directory / "wormgif.x").string());
  const fs::path notRunnable =
      WriteScript("brenmal.x", "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n", fs::perms::owner_read | fs::perms::owner_write);
  RunPresentationProgram(notRunnable.string());
  RunPresentationProgram(directory.string());
  EXPECT_FALSE(fs::exists(directory / "ran"));
}

TEST(CurrentProgramDirectory, TheCurrentDirectoryAndASlash) {
  EXPECT_EQ(CurrentProgramDirectory(), fs::current_path().string() + "/");
  const fs::path before = fs::current_path();
  fs::current_path("/");
  const std::string root = CurrentProgramDirectory();
  fs::current_path(before);
  EXPECT_EQ(root, "//");
}

}  // namespace
}  // namespace tavolen
