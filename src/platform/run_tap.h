// What comes into a run from outside the virtual PC passes a tap, when one
// is attached: the keys, the Randomize seeds and the game files read, and
// the end of each wait, where keys become visible to the game. A recorder
// notes them; a replay supplies them from a recording. Time passes only in
// waits, so these and nothing else decide the run.
#pragma once

#include <cstdint>
#include <string>

#include "platform/keyboard.h"

namespace tavolen {

struct VirtualPC;

// The two kinds of wait at whose end keys enter the keyboard: a Delay, and
// an idle (the game polling an empty keyboard).
enum class WaitKind { Delay, Idle };

class RunTap {
 public:
  // A key entered the keyboard; the game sees it when the wait ends.
  virtual void KeyEntered(KeyCode code) = 0;
  virtual void WaitEnded(VirtualPC& pc, WaitKind kind) = 0;
  // The program was ended from outside (its window closed) during a wait.
  virtual void EndedInWait(VirtualPC& pc, WaitKind kind) = 0;
  // Randomize asks for a seed; the backend offers one from the time of day.
  virtual std::uint64_t Seed(std::uint64_t timeOfDaySeed) = 0;
  // Reads a whole game file; returns 0, or the system's error number.
  virtual int ReadFile(const std::string& path, std::string& bytes) = 0;
  // False when the run's own files are left alone (a replay).
  virtual bool WritesFiles() const = 0;

 protected:
  ~RunTap() = default;
};

// A fingerprint of what the game has done so far: the screen's pixels and
// mode, and the random generator's state.
std::uint64_t RunCheck(const VirtualPC& pc);

}  // namespace tavolen
