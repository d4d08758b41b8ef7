// Plays a recording back into a run on the headless backend: the seeds and
// the files' contents come from the recording, never from the disk, and
// each key enters at the point of the run where it was recorded. Wherever
// the run and the recording part, the replay stops with the tick at which
// it noticed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/backends/headless/headless_backend.h"
#include "platform/dos.h"
#include "platform/run_tap.h"
#include "recording/recording.h"

namespace tavolen {

// Thrown from inside the run when it parts from the recording.
struct RecordingDiverged : ProgramStoppedFromOutside {
  std::int64_t tick = 0;
  std::string reason;
};

// Thrown from inside the run when it reaches the end of a recording that
// stops after a game or at a moment.
struct RecordingFinished : ProgramStoppedFromOutside {};

class RecordingPlayer final : public RunTap {
 public:
  // Attaches itself to pc until it is destroyed.
  RecordingPlayer(const Recording& recording, HeadlessBackend& backend, VirtualPC& pc);
  ~RecordingPlayer();
  RecordingPlayer(const RecordingPlayer&) = delete;
  RecordingPlayer& operator=(const RecordingPlayer&) = delete;

  void KeyEntered(KeyCode code) override;
  void WaitEnded(VirtualPC& pc, WaitKind kind) override;
  void EndedInWait(VirtualPC& pc, WaitKind kind) override;
  std::uint64_t Seed(std::uint64_t timeOfDaySeed) override;
  int ReadFile(const std::string& path, std::string& bytes) override;
  bool WritesFiles() const override { return false; }

  // A game of the run is over with these counters.
  void GameOver(const GameEntry& result);
  // The program ended with this exit code: it must end as recorded.
  void ProgramEnded(int exitCode);

 private:
  // The next event of this kind, or null when the recording has no more.
  template <typename Entry>
  const Entry* Next();
  template <typename Entry>
  void Consume() {
    Next<Entry>();
    ++next_[IndexOf<Entry>()];
  }
  template <typename Entry>
  static constexpr std::size_t IndexOf() {
    return RecordingEvent(Entry{}).index();
  }
  bool PassedBy(const KeyEntry& entry, WaitKind kind) const;
  void CheckPoint(const KeyEntry& entry) const;
  void ScheduleNextEntry();
  void CheckEnd(const std::string& where);
  [[noreturn]] void Diverged(const std::string& reason) const;

  const Recording& recording_;
  HeadlessBackend& backend_;
  VirtualPC& pc_;
  // Per kind of event, the position of the next one in the recording.
  std::size_t next_[std::variant_size_v<RecordingEvent>] = {};
  std::int64_t delaysEnded_ = 0;
  std::size_t gamesLeft_ = 0;
};

}  // namespace tavolen
