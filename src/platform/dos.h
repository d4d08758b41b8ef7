// The DOS services of the game: its directory, running the presentation
// programs, and the runtime's error stop with its one way out.
#pragma once

#include <functional>
#include <string>

namespace tavolen {

struct VirtualPC;

// Thrown to end the program: by the error stop, by a closed window. It
// unwinds the game normally; RunProgram then runs the exit chain.
struct ProgramExit {
  int code = 0;
  std::string explanation;  // empty for an orderly end
};

// The runtime's error stop: "Runtime error N" with a short plain
// explanation, and exit code N.
[[noreturn]] void RuntimeError(int code, std::string explanation);
// The error stop for a failed file operation: the number follows the
// system's reason (2 for a missing file), the explanation names the
// operation, the file and the reason.
[[noreturn]] void FileError(const std::string& operation, const std::string& path, int systemError);

// The current directory followed by "/" (so the root gives "//").
std::string CurrentProgramDirectory();
// Runs a program with an empty command line, without a shell, and waits for
// it to end. A program that is missing or cannot be run is skipped silently.
void RunPresentationProgram(const std::string& path);

// Runs the program's main flow and its exit chain; prints the error stop's
// line to standard error and returns the exit code.
int RunProgram(VirtualPC& pc, const std::function<void()>& mainFlow);

}  // namespace tavolen
