#include "scores/score_file_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos.h"

namespace tavolen {

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Opens and locks the file; sets locked when the path still names the file
// locked. Returns the open descriptor, or -1 with error set.
int OpenAndLock(const std::string& path, bool& locked, int& error) {
  // Not blocking: a FIFO in place of the file must not wait for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  struct stat opened {};
  if (fstat(fd, &opened) != 0) {
    error = errno;
  } else if (!S_ISREG(opened.st_mode)) {
    error = S_ISDIR(opened.st_mode) ? EISDIR : kNotARegularFile;
  }
  if (error != 0) {
    close(fd);
    return -1;
  }
  while (flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      error = errno;
      close(fd);
      return -1;
    }
  }
  struct stat named {};
  locked = stat(path.c_str(), &named) == 0 && SameFile(opened, named);
  return fd;
}

}  // namespace

ScoreFileLock::~ScoreFileLock() {
  if (fd_ >= 0) close(fd_);
}

int ScoreFileLock::Lock(const std::string& path) {
  bool locked = false;
  while (!locked) {
    if (fd_ >= 0) close(fd_);
    int error = 0;
    fd_ = OpenAndLock(path, locked, error);
    if (fd_ < 0) return error;
  }
  return 0;
}

}  // namespace tavolen
