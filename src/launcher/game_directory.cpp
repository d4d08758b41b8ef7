#include "launcher/game_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <system_error>

#include "scores/replace_file_contents.h"

namespace tavolen {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLevelFile = "muros.fil";
constexpr const char* kScoreFiles[] = {"bestscor.fil", "bestworm.fil"};

// Far above any valid level or score file; a larger one is not a copy of a
// shipped file.
constexpr std::size_t kLargestCopiedFile = 1 << 20;

std::string Reason(int error) { return std::error_code(error, std::generic_category()).message(); }

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// The contents of a regular file of at most kLargestCopiedFile bytes, or
// nullopt with errno set: ENOENT when it is missing, EFBIG when it is
// larger, EINVAL when it is no regular file (a FIFO is not waited on).
std::optional<std::string> ReadSmallFile(const fs::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> contents;
  int error = 0;
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    error = errno;
  } else if (!S_ISREG(status.st_mode)) {
    error = EINVAL;
  } else {
    std::string bytes(kLargestCopiedFile + 1, '\0');
    std::size_t length = 0;
    while (length < bytes.size()) {
      const ssize_t got = read(fd, bytes.data() + length, bytes.size() - length);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) error = errno;
      if (got <= 0) break;
      length += static_cast<std::size_t>(got);
    }
    if (error == 0 && length > kLargestCopiedFile) error = EFBIG;
    if (error == 0) contents = bytes.substr(0, length);
  }
  close(fd);
  if (!contents) errno = error;
  return contents;
}

std::string ReadShipped(const fs::path& path) {
  if (auto contents = ReadSmallFile(path)) return *std::move(contents);
  throw GameDirectoryError("cannot read the shipped file " + Quoted(path) + ": " + Reason(errno) +
                           "; the game is not installed properly");
}

// FNV-1a, 64 bits, as 16 hexadecimal digits: enough to tell one shipped
// level file from another and from a player's changes.
std::string Fingerprint(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325U;
  for (const char byte : bytes) {
    hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3U;
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return digits;
}

bool WriteWhole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Puts a new file holding bytes at path unless a file is there already
// (which is then kept as it is). Returns 0, or the errno of the failure.
int CreateIfMissing(const fs::path& path, std::string_view bytes) {
  std::string name = path.string() + ".XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) return errno;
  int error = 0;
  if (fchmod(fd, 0644) != 0 || !WriteWhole(fd, bytes) || fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && link(name.c_str(), path.c_str()) != 0 && errno != EEXIST) error = errno;
  unlink(name.c_str());
  return error;
}

bool Exists(const fs::path& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

void PutMissingFile(const fs::path& path, std::string_view bytes) {
  if (Exists(path)) return;
  if (const int error = CreateIfMissing(path, bytes)) {
    throw GameDirectoryError("cannot write " + Quoted(path) + ": " + Reason(error));
  }
}

void RecordShippedLevel(const fs::path& record, const std::string& fingerprint,
                        std::vector<std::string>& warnings) {
  const auto recorded = ReadSmallFile(record);
  if (recorded && *recorded == fingerprint + "\n") return;
  if (const int error = ReplaceFileContents(record.string(), fingerprint + "\n")) {
    warnings.push_back("cannot write " + Quoted(record) + ": " + Reason(error));
  }
}

// The level file: put there when missing, refreshed while it is a copy of
// the shipped file last put there, otherwise the player's and kept.
void PrepareLevelFile(const fs::path& game_directory, const fs::path& shipped_directory,
                      std::vector<std::string>& warnings) {
  const std::string shipped = ReadShipped(shipped_directory / kLevelFile);
  const std::string fingerprint = Fingerprint(shipped);
  const fs::path level = game_directory / kLevelFile;
  const fs::path record = game_directory / kShippedLevelRecord;
  if (!Exists(level)) {
    PutMissingFile(level, shipped);
  } else {
    const auto current = ReadSmallFile(level);
    if (!current) return;  // not a copy of ours; the game says what is wrong with it
    if (*current != shipped) {
      const auto recorded = ReadSmallFile(record);
      if (!recorded || *recorded != Fingerprint(*current) + "\n") return;  // the player's own
      if (const int error = ReplaceFileContents(level.string(), shipped)) {
        warnings.push_back("cannot refresh " + Quoted(level) + " (" + Reason(error) +
                           "); the game plays the level file already there");
        return;
      }
    }
  }
  RecordShippedLevel(record, fingerprint, warnings);
}

}  // namespace

fs::path GameDirectoryPath(const char* xdg_data_home, const char* home) {
  if (xdg_data_home != nullptr && xdg_data_home[0] == '/') return fs::path(xdg_data_home) / "tavolen";
  if (home == nullptr || home[0] != '/') {
    throw GameDirectoryError(
        "no game directory: HOME is not set to an absolute path (nor XDG_DATA_HOME); "
        "the game keeps its files in $XDG_DATA_HOME/tavolen or ~/.local/share/tavolen");
  }
  return fs::path(home) / ".local/share/tavolen";
}

std::vector<std::string> PrepareGameDirectory(const fs::path& game_directory, const fs::path& shipped_directory) {
  std::error_code error;
  fs::create_directories(game_directory, error);
  if (error || !fs::is_directory(game_directory)) {
    throw GameDirectoryError("cannot make the game directory " + Quoted(game_directory) + ": " +
                             (error ? error.message() : Reason(ENOTDIR)));
  }
  std::vector<std::string> warnings;
  PrepareLevelFile(game_directory, shipped_directory, warnings);
  for (const char* name : kScoreFiles) {
    const fs::path path = game_directory / name;
    if (!Exists(path)) PutMissingFile(path, ReadShipped(shipped_directory / name));
  }
  return warnings;
}

}  // namespace tavolen
