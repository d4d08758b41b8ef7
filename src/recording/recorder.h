// Records a run as it happens: attached to the virtual PC, it notes every
// key with the point of the run where the game could first see it, every
// Randomize seed and every game file read, and leaves the run unchanged.
#pragma once

#include <vector>

#include "platform/run_tap.h"
#include "recording/recording.h"

namespace tavolen {

class Recorder final : public RunTap {
 public:
  // Attaches itself to pc until it is destroyed.
  explicit Recorder(VirtualPC& pc);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  void KeyEntered(KeyCode code) override;
  void WaitEnded(VirtualPC& pc, WaitKind kind) override;
  void EndedInWait(VirtualPC& pc, WaitKind kind) override;
  std::uint64_t Seed(std::uint64_t timeOfDaySeed) override;
  int ReadFile(const std::string& path, std::string& bytes) override;
  bool WritesFiles() const override { return true; }

  // A game is over with these counters.
  void GameOver(const GameEntry& result);
  // The run so far, stopping here (exitCode: when the program ended).
  Recording SoFar(RecordingStop stop, int exitCode = 0) const;

 private:
  VirtualPC& pc_;
  std::vector<RecordingEvent> events_;
  std::vector<KeyCode> entered_;
  std::int64_t delaysEnded_ = 0;
};

}  // namespace tavolen
