/*
 * Implements the DOS-like services over POSIX: file reads that refuse directories, FIFOs, devices
 * and oversized files, mapping of system errors to DOS error numbers, and spawning presentation
 * programs. RunProgram turns each way the main flow can end into an exit code, after running the
 * exit chain.
 */
#include "platform/dos.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <exception>
#include <iostream>
#include <new>
#include <utility>

#include "platform/runtime_errors.h"
#include "platform/virtual_pc.h"

extern char** environ;

namespace tavolen {

void RuntimeError(int code, std::string explanation) { throw ProgramExit{code, std::move(explanation)}; }

int DosErrorOf(int systemError, FileAccess access) {
  switch (systemError) {
    case ENOENT: return 2;
    case ENOTDIR: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case kNotARegularFile: return 5;
    default: return access == FileAccess::Read ? 100 : 101;
  }
}

void FileError(FileAccess access, const std::string& operation, const std::string& path, int systemError) {
  RuntimeError(DosErrorOf(systemError, access),
               "cannot " + operation + " " + path + ": " + SystemErrorText(systemError));
}

std::string SystemErrorText(int systemError) {
  return systemError == kNotARegularFile ? "not a regular file" : std::strerror(systemError);
}

int ReadAllFrom(int fd, std::string& bytes) {
  std::string contents;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    // A read interrupted by a signal is retried rather than reported.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    // The limit is checked before appending, so contents never grow past it; bytes is replaced
    // only on success, so the caller's string is left untouched on any error.
    if (contents.size() + static_cast<std::size_t>(got) > kLargestFileRead) return EFBIG;
    contents.append(buffer, static_cast<std::size_t>(got));
  }
  bytes = std::move(contents);
  return 0;
}

int ReadWholeFile(const std::string& path, std::string& bytes) {
  // Without O_NONBLOCK, opening a FIFO would wait for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat status {};
  int error = fstat(fd, &status) != 0 ? errno : 0;
  // The directory test comes first because a directory is also not regular and would otherwise
  // give kNotARegularFile.
  if (error == 0 && S_ISDIR(status.st_mode)) error = EISDIR;
  if (error == 0 && !S_ISREG(status.st_mode)) error = kNotARegularFile;
  // The size is checked here and again while reading, since the file can grow in between.
  if (error == 0 && static_cast<std::uintmax_t>(status.st_size) > kLargestFileRead) error = EFBIG;
  if (error == 0) error = ReadAllFrom(fd, bytes);
  close(fd);
  return error;
}

std::string CurrentProgramDirectory() {
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  return (error ? std::string(".") : current.string()) + "/";
}

void RunPresentationProgram(const std::string& path) {
  char* const argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, environ) != 0) return;
  int status = 0;
  // A wait interrupted by a signal is repeated; the child's status is not used.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

namespace {

void RunExitChain(VirtualPC& pc) {
  // The handler is cleared before it runs, so this call runs it at most once.
  if (std::function<void()> handler = std::exchange(pc.exitHandler, nullptr)) handler();
}

// The error stop for the failure being handled, which the game did not expect.
ProgramExit UnexpectedFailure() {
  try {
    // This rethrows the exception being handled, so it may only be called inside a catch block.
    throw;
  } catch (const std::bad_alloc&) {
    return {kHeapOverflow, "out of memory"};
  } catch (const std::exception& failure) {
    return {kUnexpectedFailure, failure.what()};
  } catch (...) {
    return {kUnexpectedFailure, "a failure of an unknown kind"};
  }
}

}  // namespace

int RunProgram(VirtualPC& pc, const std::function<void()>& mainFlow) {
  // A write past a file-size limit then fails like one to a full disk
  // (error 101, the old file kept) instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  ProgramExit end;
  try {
    mainFlow();
  } catch (ProgramExit& exit) {
    end = std::move(exit);
  } catch (const ProgramStoppedFromOutside&) {
    // This leaves without the exit chain or the error line, for the outside driver to catch.
    throw;
  } catch (...) {
    end = UnexpectedFailure();
  }
  RunExitChain(pc);
  // A main flow that returns normally leaves end at code 0, so nothing is printed.
  if (end.code != 0) {
    std::cerr << "Runtime error " << end.code;
    if (!end.explanation.empty()) std::cerr << ": " << end.explanation;
    std::cerr << std::endl;
  }
  return end.code;
}

}  // namespace tavolen
