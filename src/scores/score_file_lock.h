// Two games in one directory may finish at once: each rewrites a score file
// only while it holds the file's lock, so neither erases the other's entry.
#pragma once

#include <string>

namespace tavolen {

// An exclusive lock on a score file, held from Lock until it is destroyed.
class ScoreFileLock {
 public:
  ScoreFileLock() = default;
  ScoreFileLock(const ScoreFileLock&) = delete;
  ScoreFileLock& operator=(const ScoreFileLock&) = delete;
  ~ScoreFileLock();

  // Waits for the lock on the file the path names (the target of a symbolic
  // link) and returns 0, or the system's error number (kNotARegularFile or
  // EISDIR when it is no regular file). A rewrite by another game renames a
  // new file over the old one, so the lock is taken again on the new file
  // until the one locked is the one the path names.
  int Lock(const std::string& path);

 private:
  int fd_ = -1;
};

}  // namespace tavolen
