/*
 * Implements RecordingPlayer as the run's tap: seeds, file reads, key points, the window closing,
 * games and the program's end are each answered from the next recorded event of that kind. next_
 * holds one cursor per event kind over the shared event list, so each kind is matched in its own
 * order, independent of the others. Keys are placed by the count of Delays ended and, for idles
 * and window closes, by virtual times that are scheduled on the backend. Any mismatch throws
 * RecordingDiverged from Diverged. A GameOver or TimeReached stop throws RecordingFinished once
 * CheckEnd passes.
 */
#include "replay/recording_player.h"

#include <algorithm>
#include <cstdio>

#include "platform/dos.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

std::string Seconds(std::int64_t ns) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", static_cast<double>(ns) / 1e9);
  return text;
}

std::string Counters(const GameEntry& game) {
  return "score " + std::to_string(game.score) + ", greatest length " + std::to_string(game.greatestLength) +
         ", level " + std::to_string(game.level) + ", lives " + std::to_string(game.lives);
}

}  // namespace

RecordingPlayer::RecordingPlayer(const Recording& recording, HeadlessBackend& backend, VirtualPC& pc)
    : recording_(recording), backend_(backend), pc_(pc) {
  // Counts every GameEntry up front, so GameOver can tell when it reaches the last one.
  gamesLeft_ = static_cast<std::size_t>(std::count_if(recording.events.begin(), recording.events.end(),
      [](const RecordingEvent& event) { return std::holds_alternative<GameEntry>(event); }));
  pc_.tap = this;
  // An idle wait ends at the next scheduled moment: the recording's end is one.
  backend_.At(recording.end.timeNs, [this] {
    // The moment is scheduled whatever the stop kind, but only a TimeReached recording ends here.
    if (recording_.end.stop != RecordingStop::TimeReached) return;
    CheckEnd("at its time");
    throw RecordingFinished{};
  });
  // Gives the first idle or window-close key entry its moment before the run starts.
  ScheduleNextEntry();
}

RecordingPlayer::~RecordingPlayer() { pc_.tap = nullptr; }

template <typename Entry>
const Entry* RecordingPlayer::Next() {
  // The cursor is held by reference, so skipping events of other kinds moves it for good. Calling
  // Next again returns the same entry until Consume steps past it.
  std::size_t& next = next_[IndexOf<Entry>()];
  while (next < recording_.events.size() && !std::holds_alternative<Entry>(recording_.events[next])) ++next;
  return next < recording_.events.size() ? &std::get<Entry>(recording_.events[next]) : nullptr;
}

// Keys from anywhere but the recording would change the run.
void RecordingPlayer::KeyEntered(KeyCode) { Diverged("a key came from outside the recording"); }

// Whether the run has gone past the point where these keys were due.
bool RecordingPlayer::PassedBy(const KeyEntry& entry, WaitKind kind) const {
  // A different count decides on its own: an entry at 4 Delays is passed once 5 have ended. With
  // equal counts, a Delay entry is passed by an idle ending. An idle entry is passed only when an
  // idle ends later than its time.
  if (entry.delaysEnded != delaysEnded_) return entry.delaysEnded < delaysEnded_;
  if (entry.wait == WaitKind::Delay) return kind == WaitKind::Idle;
  return kind == WaitKind::Idle && backend_.NowNs() > entry.timeNs;
}

void RecordingPlayer::WaitEnded(VirtualPC& pc, WaitKind kind) {
  // Counts first, so an entry's delaysEnded includes the Delay it ends.
  if (kind == WaitKind::Delay) ++delaysEnded_;
  if (pc.backend.NowNs() > recording_.end.timeNs) Diverged("the run goes on past the recording's end");
  const KeyEntry* entry = Next<KeyEntry>();
  if (entry == nullptr) return;
  if (PassedBy(*entry, kind)) Diverged("the run went past the point where keys were recorded");
  // A Delay entry recorded at count 7 is due when the 7th Delay ends. An idle entry also needs the
  // exact virtual time.
  const bool due = !entry->windowClosed && entry->delaysEnded == delaysEnded_ && entry->wait == kind &&
                   (kind == WaitKind::Delay || pc.backend.NowNs() == entry->timeNs);
  if (!due) return;
  CheckPoint(*entry);
  for (const KeyCode key : entry->keys) pc_.keyboard.Push(key);
  Consume<KeyEntry>();
  // Consumes before scheduling, so the following entry's idle time or window close gets its own
  // wake-up.
  ScheduleNextEntry();
}

void RecordingPlayer::EndedInWait(VirtualPC&, WaitKind kind) {
  if (kind == WaitKind::Delay) ++delaysEnded_;
  const KeyEntry* entry = Next<KeyEntry>();
  // A close is accepted only when the next key entry is a close at this same count and wait kind.
  if (entry == nullptr || !entry->windowClosed || entry->delaysEnded != delaysEnded_ || entry->wait != kind) {
    Diverged("the window closed at another point of the run");
  }
  CheckPoint(*entry);
  Consume<KeyEntry>();
}

void RecordingPlayer::CheckPoint(const KeyEntry& entry) const {
  // Only the low 16 bits are compared, since that is all a KeyEntry keeps.
  if (static_cast<std::uint16_t>(RunCheck(pc_)) != entry.check) {
    Diverged("the screen or the random numbers differ from the recording's");
  }
}

// An idle wait ends at the next scheduled moment, so the moment of the next
// keys from an idle is scheduled; so is the window closing.
void RecordingPlayer::ScheduleNextEntry() {
  const KeyEntry* entry = Next<KeyEntry>();
  if (entry == nullptr) return;
  if (entry->windowClosed) {
    // The close arrives as ProgramExit thrown from the backend at the recorded time.
    backend_.At(entry->timeNs, [] { throw ProgramExit{}; });
  } else if (entry->wait == WaitKind::Idle) {
    // The empty callback exists only to end the idle wait at that moment.
    backend_.At(entry->timeNs, [] {});
  }
}

// The time-of-day seed is ignored; the recorded seed takes its place.
std::uint64_t RecordingPlayer::Seed(std::uint64_t) {
  const SeedEntry* entry = Next<SeedEntry>();
  if (entry == nullptr) Diverged("Randomize was called more often than recorded");
  const std::uint64_t seed = entry->seed;
  Consume<SeedEntry>();
  return seed;
}

int RecordingPlayer::ReadFile(const std::string& path, std::string& bytes) {
  // Only the part after the last '/' is compared. With no '/', rfind gives npos, and npos + 1
  // wraps to 0, which keeps the whole path.
  const std::string name = path.substr(path.rfind('/') + 1);
  const FileEntry* entry = Next<FileEntry>();
  if (entry == nullptr || entry->name != name) Diverged("the game read " + name + " where the recording has not");
  // On an error, bytes is left as it was and only the error number is returned.
  if (entry->error == 0) bytes = entry->bytes;
  const int error = entry->error;
  Consume<FileEntry>();
  return error;
}

void RecordingPlayer::GameOver(const GameEntry& result) {
  const GameEntry* entry = Next<GameEntry>();
  if (entry == nullptr) Diverged("a game ended that the recording does not have");
  if (!(*entry == result)) {
    Diverged("the game ended with " + Counters(result) + ", the recording says " + Counters(*entry));
  }
  Consume<GameEntry>();
  // Only a GameOver recording stops, and only at its last game; other recordings run on.
  if (--gamesLeft_ == 0 && recording_.end.stop == RecordingStop::GameOver) {
    CheckEnd("after the last game");
    throw RecordingFinished{};
  }
}

void RecordingPlayer::ProgramEnded(int exitCode) {
  if (recording_.end.stop != RecordingStop::ProgramEnded) Diverged("the program ended, the recording goes on");
  if (exitCode != recording_.end.exitCode) {
    Diverged("the program ended with exit code " + std::to_string(exitCode) + ", the recording says " +
             std::to_string(recording_.end.exitCode));
  }
  CheckEnd("at the program's end");
}

void RecordingPlayer::CheckEnd(const std::string& where) {
  // Any unused key, seed or file means the run stopped early. Leftover games are not checked here.
  if (Next<KeyEntry>() != nullptr || Next<SeedEntry>() != nullptr || Next<FileEntry>() != nullptr) {
    Diverged("the run ended " + where + " before the recording did");
  }
  if (backend_.NowNs() != recording_.end.timeNs) {
    Diverged("the run ended " + where + " at " + Seconds(backend_.NowNs()) + ", the recording at " +
             Seconds(recording_.end.timeNs));
  }
  // Unlike a key point, the end compares all 64 bits of RunCheck.
  if (RunCheck(pc_) != recording_.end.check) Diverged("the final screen differs from the recording's");
}

void RecordingPlayer::Diverged(const std::string& reason) const {
  // Carries the backend's tick count and virtual time, so the report says where the divergence was
  // noticed.
  throw RecordingDiverged{{}, backend_.TicksFired(), reason + " (at " + Seconds(backend_.NowNs()) + ")"};
}

}  // namespace tavolen
