#include "platform/dos.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
    case EISDIR: return 5;
    default: return access == FileAccess::Read ? 100 : 101;
  }
}

void FileError(FileAccess access, const std::string& operation, const std::string& path, int systemError) {
  RuntimeError(DosErrorOf(systemError, access),
               "cannot " + operation + " " + path + ": " + std::strerror(systemError));
}

int ReadWholeFile(const std::string& path, std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return errno;
  std::string contents;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, got);
  const int error = std::ferror(file) ? errno : 0;
  std::fclose(file);
  if (error == 0) bytes = std::move(contents);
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
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

namespace {

void RunExitChain(VirtualPC& pc) {
  if (std::function<void()> handler = std::exchange(pc.exitHandler, nullptr)) handler();
}

// The error stop for the failure being handled, which the game did not expect.
ProgramExit UnexpectedFailure() {
  try {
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
  ProgramExit end;
  try {
    mainFlow();
  } catch (ProgramExit& exit) {
    end = std::move(exit);
  } catch (const ProgramStoppedFromOutside&) {
    throw;
  } catch (...) {
    end = UnexpectedFailure();
  }
  RunExitChain(pc);
  if (end.code != 0) {
    std::cerr << "Runtime error " << end.code;
    if (!end.explanation.empty()) std::cerr << ": " << end.explanation;
    std::cerr << std::endl;
  }
  return end.code;
}

}  // namespace tavolen
