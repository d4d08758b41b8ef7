/*
 * Acts as the virtual PC's tap. Keys are buffered as they enter and become one entry when the wait
 * in which the game first sees them ends, tagged with the total of delays ended, the run's check
 * and, for idle waits, the virtual time. Seeds, file reads and game results are appended in the
 * order they happen, and SoFar returns a copy with an end marker.
 */
#include "recording/recorder.h"

#include "platform/dos.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

std::string NameInDirectory(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// Replaces any tap already installed; the destructor leaves the PC with none.
Recorder::Recorder(VirtualPC& pc) : pc_(pc) { pc_.tap = this; }

Recorder::~Recorder() { pc_.tap = nullptr; }

void Recorder::KeyEntered(KeyCode code) { entered_.push_back(code); }

void Recorder::WaitEnded(VirtualPC& pc, WaitKind kind) {
  // Delays are counted even when no keys came, so each entry can be placed by the delay total
  // alone.
  if (kind == WaitKind::Delay) ++delaysEnded_;
  if (entered_.empty()) return;
  // The entry takes the buffered keys by move; the clear after it leaves the buffer empty for the
  // next wait.
  KeyEntry entry{kind, delaysEnded_, 0, static_cast<std::uint16_t>(RunCheck(pc)), std::move(entered_), false};
  if (kind == WaitKind::Idle) entry.timeNs = pc.backend.NowNs();
  entered_.clear();
  events_.emplace_back(std::in_place_type<KeyEntry>, std::move(entry));
}

// Keys that came in the wait the program never finished are never seen.
void Recorder::EndedInWait(VirtualPC& pc, WaitKind kind) {
  if (kind == WaitKind::Delay) ++delaysEnded_;
  entered_.clear();
  events_.emplace_back(std::in_place_type<KeyEntry>,
                       KeyEntry{kind, delaysEnded_, pc.backend.NowNs(), static_cast<std::uint16_t>(RunCheck(pc)), {}, true});
}

std::uint64_t Recorder::Seed(std::uint64_t timeOfDaySeed) {
  events_.emplace_back(std::in_place_type<SeedEntry>, SeedEntry{timeOfDaySeed});
  // The seed goes back unchanged, so recording does not alter the run.
  return timeOfDaySeed;
}

int Recorder::ReadFile(const std::string& path, std::string& bytes) {
  const int error = ReadWholeFile(path, bytes);
  // A failed read keeps only its error number, with no bytes.
  events_.emplace_back(std::in_place_type<FileEntry>, FileEntry{NameInDirectory(path), error, error == 0 ? bytes : std::string()});
  return error;
}

void Recorder::GameOver(const GameEntry& result) { events_.emplace_back(std::in_place_type<GameEntry>, result); }

Recording Recorder::SoFar(RecordingStop stop, int exitCode) const {
  return {events_, {stop, exitCode, pc_.backend.NowNs(), RunCheck(pc_)}};
}

}  // namespace tavolen
