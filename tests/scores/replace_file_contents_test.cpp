/*
 * Tests ReplaceFileContents, which puts new bytes in place of a score file's contents and returns
 * 0 or an errno value. Each test runs in its own mkdtemp directory, then checks the resulting
 * contents, permissions and what else is left in that directory. The cases cover normal
 * replacement, cleanup of stale new files, refused or impossible writes, and paths that are links,
 * directories or missing.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos.h"
#include "scores/replace_file_contents.h"

namespace tavolen {
namespace {

namespace fs = std::filesystem;

class ReplaceFileContentsTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "tavolen_scores_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    path_ = (directory_ / "bestscor.fil").string();
  }
  void TearDown() override {
    // Restores the owner's bits on the directory first, because some tests leave it read-only and
    // remove_all could not delete inside it otherwise.
    fs::permissions(directory_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(directory_);
  }

  void MakeOldFile(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Contents() const {
    std::string bytes;
    // A nonzero result from ReadWholeFile is recorded as a failure, and the string is returned as
    // it stands.
    EXPECT_EQ(ReadWholeFile(path_, bytes), 0);
    return bytes;
  }
  // Only the score file is left in the directory: no new file stays behind.
  bool OnlyTheScoreFileIsLeft() const {
    int entries = 0;
    // Counts every entry, so any extra file, such as a leftover new file, makes this false even
    // when the score file is present.
    for (const auto& entry : fs::directory_iterator(directory_)) {
      ++entries;
      if (entry.path().string() != path_) return false;
    }
    return entries == 1;
  }

  fs::path directory_;
  std::string path_;
};

const std::string kOld = "Ann\r\n120\r\n70\r\n";
// At 200 bytes the new text is longer than kOld and exceeds the 10-byte size limit set in
// FailedWriteLeavesTheOldFileWhole, so the write there cannot complete.
const std::string kNew = std::string(200, 'x') + "\r\n";

TEST_F(ReplaceFileContentsTest, ReplacesTheContents) {
  MakeOldFile(kOld);
  EXPECT_EQ(ReplaceFileContents(path_, kNew), 0);
  EXPECT_EQ(Contents(), kNew);
  EXPECT_TRUE(OnlyTheScoreFileIsLeft());
}

// New files of killed rewrites are removed by the next rewrite once they are
// ten minutes old; a younger one may be another game's rewrite under way.
TEST_F(ReplaceFileContentsTest, RemovesTheNewFilesOfKilledRewrites) {
  MakeOldFile(kOld);
  // The abandoned file is removed because it is 11 minutes old. underWay has the same name shape
  // but is fresh, and the .bak file is just as old but its suffix is unlike the six-character one,
  // so both stay.
  const fs::path abandoned = directory_ / "bestscor.fil.a1B2c3";
  const fs::path underWay = directory_ / "bestscor.fil.x9Y8z7";
  const fs::path otherFile = directory_ / "bestscor.fil.bak";
  for (const fs::path& path : {abandoned, underWay, otherFile}) std::ofstream(path) << "part";
  fs::last_write_time(abandoned, fs::file_time_type::clock::now() - std::chrono::minutes(11));
  fs::last_write_time(otherFile, fs::file_time_type::clock::now() - std::chrono::minutes(11));
  EXPECT_EQ(ReplaceFileContents(path_, kNew), 0);
  EXPECT_FALSE(fs::exists(abandoned));
  EXPECT_TRUE(fs::exists(underWay));
  EXPECT_TRUE(fs::exists(otherFile));
}

TEST_F(ReplaceFileContentsTest, KeepsThePermissions) {
  MakeOldFile(kOld);
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(ReplaceFileContents(path_, kNew), 0);
  EXPECT_EQ(fs::status(path_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ReplaceFileContentsTest, CreatesAMissingFile) {
  EXPECT_EQ(ReplaceFileContents(path_, kNew), 0);
  EXPECT_EQ(Contents(), kNew);
}

TEST_F(ReplaceFileContentsTest, FailedWriteLeavesTheOldFileWhole) {
  MakeOldFile(kOld);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 10;
  // SIGXFSZ is ignored so that passing the 10-byte limit makes the write fail with EFBIG instead
  // of killing the test process. The limit and the handler are both restored before any check that
  // could end the test early.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int error = ReplaceFileContents(path_, kNew);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(Contents(), kOld);
  EXPECT_TRUE(OnlyTheScoreFileIsLeft());
}

// The usual shared set-up: score files the player may write in a directory
// they may not. The file is rewritten in place.
TEST_F(ReplaceFileContentsTest, ReadOnlyDirectoryRewritesTheFileInPlace) {
  MakeOldFile(kOld);
  // Without write permission on the directory no new file can be created beside the score file, so
  // the rewrite has to go into the existing file. A user who ignores permission bits makes this
  // impossible to check, hence the skip.
  fs::permissions(directory_, fs::perms::owner_read | fs::perms::owner_exec);
  if (access(directory_.c_str(), W_OK) == 0) {
    GTEST_SKIP() << "a read-only directory does not stop this user";
  }
  EXPECT_EQ(ReplaceFileContents(path_, kNew), 0);
  EXPECT_EQ(Contents(), kNew);
  EXPECT_TRUE(OnlyTheScoreFileIsLeft());
  // bestworm.fil does not exist and cannot be created in the read-only directory, so this call
  // fails with EACCES.
  EXPECT_EQ(ReplaceFileContents((directory_ / "bestworm.fil").string(), kNew), EACCES);
}

// A score file that is a symbolic link: the target gets the new table and
// the link stays.
TEST_F(ReplaceFileContentsTest, FollowsASymbolicLink) {
  const fs::path elsewhere = directory_ / "shared";
  fs::create_directory(elsewhere);
  std::ofstream(elsewhere / "scores.fil", std::ios::binary) << kOld;
  // The link target is relative to the link's directory. Afterwards the path must still be a link,
  // and the first entry listed in shared must be scores.fil.
  fs::create_symlink("shared/scores.fil", path_);
  EXPECT_EQ(ReplaceFileContents(path_, kNew), 0);
  EXPECT_TRUE(fs::is_symlink(path_));
  EXPECT_EQ(Contents(), kNew);
  EXPECT_EQ(fs::directory_iterator(elsewhere)->path(), elsewhere / "scores.fil");
}

TEST_F(ReplaceFileContentsTest, WriteProtectedFileStaysAsItIs) {
  MakeOldFile(kOld);
  // Only the owner may read the file, so the call must refuse with EACCES even though the
  // directory is still writable, and it must leave the old bytes and no new file.
  fs::permissions(path_, fs::perms::owner_read);
  if (access(path_.c_str(), W_OK) == 0) {
    GTEST_SKIP() << "a write-protected file does not stop this user";
  }
  EXPECT_EQ(ReplaceFileContents(path_, kNew), EACCES);
  EXPECT_EQ(Contents(), kOld);
  EXPECT_TRUE(OnlyTheScoreFileIsLeft());
}

TEST_F(ReplaceFileContentsTest, DirectoryInPlaceOfTheFileStaysAsItIs) {
  // A directory at the file's path gives EISDIR and is left as it is.
  fs::create_directory(path_);
  EXPECT_EQ(ReplaceFileContents(path_, kNew), EISDIR);
  EXPECT_TRUE(fs::is_directory(path_));
  EXPECT_TRUE(OnlyTheScoreFileIsLeft());
}

TEST_F(ReplaceFileContentsTest, MissingDirectoryIsError2) {
  // A missing parent directory gives ENOENT, the error 2 of the test name.
  EXPECT_EQ(ReplaceFileContents((directory_ / "gone" / "bestscor.fil").string(), kNew), ENOENT);
}

}  // namespace
}  // namespace tavolen
