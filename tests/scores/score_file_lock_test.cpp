// The lock a game holds on a score file while it rewrites it.
#include "scores/score_file_lock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>

#include "platform/dos.h"

namespace tavolen::testing {
namespace {

namespace fs = std::filesystem;

class ScoreFileLockTest : public ::testing::Test {
 protected:
  ScoreFileLockTest() {
    std::string pattern = ::testing::TempDir() + "tavolen_lock_XXXXXX";
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    std::ofstream(File()) << "old";
  }
  ~ScoreFileLockTest() override { fs::remove_all(directory_); }

  std::string File() const { return (directory_ / "bestscor.fil").string(); }

  // Whether another game could take the lock on the file the path names now.
  bool OthersMayLock() const {
    const int fd = open(File().c_str(), O_RDONLY | O_CLOEXEC);
    const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return free;
  }

  fs::path directory_;
};

// A game waiting for the lock while the holder renames its new file over
// the old one ends up holding the new file, the one the name leads to.
TEST_F(ScoreFileLockTest, WaitsForTheHolderAndLocksTheFileItsRewriteLeft) {
  const int holder = open(File().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(holder, LOCK_EX), 0);
  ScoreFileLock lock;
  auto locked = std::async(std::launch::async, [&] { return lock.Lock(File()); });
  EXPECT_EQ(locked.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
  std::ofstream(File() + ".new") << "new";
  fs::rename(File() + ".new", File());
  close(holder);
  ASSERT_EQ(locked.get(), 0);
  EXPECT_FALSE(OthersMayLock());
}

TEST_F(ScoreFileLockTest, IsReleasedWithTheLock) {
  {
    ScoreFileLock lock;
    ASSERT_EQ(lock.Lock(File()), 0);
    EXPECT_FALSE(OthersMayLock());
  }
  EXPECT_TRUE(OthersMayLock());
}

// What stands in place of the file is refused at once; a FIFO does not wait
// for a writer.
TEST_F(ScoreFileLockTest, RefusesWhatIsNoFile) {
  ScoreFileLock lock;
  EXPECT_EQ(lock.Lock((directory_ / "missing.fil").string()), ENOENT);
  fs::create_directory(directory_ / "folder.fil");
  EXPECT_EQ(lock.Lock((directory_ / "folder.fil").string()), EISDIR);
  ASSERT_EQ(mkfifo((directory_ / "fifo.fil").c_str(), 0600), 0);
  EXPECT_EQ(lock.Lock((directory_ / "fifo.fil").string()), kNotARegularFile);
}

}  // namespace
}  // namespace tavolen::testing
