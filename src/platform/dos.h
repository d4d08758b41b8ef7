// The DOS services of the game: its directory, running the presentation
// programs, and the runtime's error stop with its one way out.
#pragma once

#include <cstddef>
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

// Thrown by whatever drives the program from outside (a replay whose script
// ran out, or whose run parted from its recording) to stop the program where
// it stands: it passes RunProgram to the driver without the exit chain, as
// the program has not ended.
struct ProgramStoppedFromOutside {};

// The runtime's error stop: "Runtime error N" with a short plain
// explanation, and exit code N.
[[noreturn]] void RuntimeError(int code, std::string explanation);
enum class FileAccess { Read, Write };
// The DOS error number of a failed file operation: 2 file not found, 3 path
// not found, 4 too many open files, 5 access denied (also a directory, a
// FIFO or a device in place of a file), otherwise 100 (disk read error, also
// a file too large to read) or 101 (disk write error, also a full disk or a
// file-size limit).
int DosErrorOf(int systemError, FileAccess access);
// The error stop for a failed file operation; the explanation names the
// operation, the file and the system's reason.
[[noreturn]] void FileError(FileAccess access, const std::string& operation, const std::string& path,
                            int systemError);

// No valid file of the game comes near this size; a larger one is refused
// (EFBIG, "File too large") before it fills the memory.
inline constexpr std::size_t kLargestFileRead = std::size_t{64} << 20;
// The error ReadWholeFile gives for a FIFO or a device (EISDIR for a
// directory): it is refused at once, without waiting for a writer. Counts
// as access denied (5).
inline constexpr int kNotARegularFile = -1;
// The system's text for an error number, or "not a regular file".
std::string SystemErrorText(int systemError);

// Reads a whole regular file of at most kLargestFileRead bytes; returns 0,
// or the system's error number (EISDIR, kNotARegularFile or EFBIG for a
// file it refuses).
int ReadWholeFile(const std::string& path, std::string& bytes);
// Reads at most kLargestFileRead bytes from an open file descriptor (a pipe
// too) up to its end; returns 0, EFBIG when there is more, or the errno.
int ReadAllFrom(int fd, std::string& bytes);

// The current directory followed by "/" (so the root gives "//").
std::string CurrentProgramDirectory();
// Runs a program with an empty command line, without a shell, and waits for
// it to end. A program that is missing or cannot be run is skipped silently.
void RunPresentationProgram(const std::string& path);

// Runs the program's main flow and its exit chain (a file-size limit makes
// writes fail instead of ending the program); prints the error stop's
// line to standard error and returns the exit code. Whatever else the main
// flow throws ends it the same way: out of memory as runtime error 203,
// anything else as 217, with what the failure says about itself.
int RunProgram(VirtualPC& pc, const std::function<void()>& mainFlow);

}  // namespace tavolen
