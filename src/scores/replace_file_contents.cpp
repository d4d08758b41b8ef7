#include "scores/replace_file_contents.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavolen {

namespace {

constexpr mode_t kNewFileMode = 0644;

// Writes all of bytes; returns 0 or the errno of the failure.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return written < 0 ? errno : EIO;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Fills the open new file and closes it; returns 0 or the errno.
int FillAndClose(int fd, std::string_view bytes, mode_t mode) {
  int error = 0;
  if (fchmod(fd, mode) != 0) {
    error = errno;
  }
  if (error == 0) {
    error = WriteAll(fd, bytes);
  }
  if (error == 0 && fsync(fd) != 0) {
    error = errno;
  }
  if (close(fd) != 0 && error == 0) {
    error = errno;
  }
  return error;
}

// The permissions the new file takes: the old file's, or 0644 when there is
// none. Sets error when the old file may not be rewritten.
mode_t ModeOfReplacedFile(const std::string& path, int& error) {
  struct stat old {};
  if (stat(path.c_str(), &old) != 0) {
    error = errno == ENOENT ? 0 : errno;
    return kNewFileMode;
  }
  if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
    error = errno;
  }
  return old.st_mode & 07777;
}

// The file a symbolic link leads to, so that the target gets the new text
// and the link stays; the path itself when it is no link.
std::string FollowedLink(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  return error ? path : target.string();
}

// A rewrite takes a moment; a new file of this age was left by one that
// was killed on the way.
constexpr auto kAbandonedAfter = std::chrono::minutes(10);

// Removes the new files that killed rewrites of this file left behind: the
// file's name, a dot and six characters, untouched for ten minutes.
void RemoveAbandonedNewFiles(const std::string& target) {
  namespace fs = std::filesystem;
  const fs::path file(target);
  const std::string prefix = file.filename().string() + ".";
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
    if (!entry.is_regular_file(error) || now - entry.last_write_time(error) < kAbandonedAfter) continue;
    fs::remove(entry.path(), error);
  }
}

// The whole new text in one write over the old one, cut to its length and
// flushed to the disk.
int RewriteInPlace(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    return errno;
  }
  int error = WriteAll(fd, bytes);
  if (error == 0 && ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) {
    error = errno;
  }
  if (error == 0 && fsync(fd) != 0) {
    error = errno;
  }
  if (close(fd) != 0 && error == 0) {
    error = errno;
  }
  return error;
}

}  // namespace

int ReplaceFileContents(const std::string& path, std::string_view bytes) {
  const std::string target = FollowedLink(path);
  int error = 0;
  const mode_t mode = ModeOfReplacedFile(target, error);
  if (error != 0) {
    return error;
  }
  RemoveAbandonedNewFiles(target);
  std::string newPath = target + ".XXXXXX";
  const int fd = mkstemp(newPath.data());
  if (fd < 0) {
    // A directory the player may not write, with score files they may:
    // the file is rewritten where it stands.
    const int makeError = errno;
    const bool denied = makeError == EACCES || makeError == EPERM;
    return denied && access(target.c_str(), F_OK) == 0 ? RewriteInPlace(target, bytes) : makeError;
  }
  error = FillAndClose(fd, bytes, mode);
  if (error == 0 && std::rename(newPath.c_str(), target.c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    unlink(newPath.c_str());
  }
  return error;
}

}  // namespace tavolen
