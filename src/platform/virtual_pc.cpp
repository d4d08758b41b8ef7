#include "platform/virtual_pc.h"

#include <algorithm>
#include <utility>

#include "platform/dos.h"

namespace tavolen {
namespace {

void SpeakerWritten(VirtualPC& pc) { pc.backend.SpeakerChanged(pc.backend.NowNs(), pc.speaker.AudibleHz()); }

// Every wait goes through here, so that a tap sees where it ends, and where
// the program is ended from outside in one.
template <typename Waiting>
void Wait(VirtualPC& pc, WaitKind kind, Waiting waiting) {
  try {
    waiting();
  } catch (const ProgramExit&) {
    if (pc.tap != nullptr) pc.tap->EndedInWait(pc, kind);
    throw;
  }
  if (pc.tap != nullptr) pc.tap->WaitEnded(pc, kind);
}

// The idle rule: a poll that finds nothing right after another empty poll,
// with no Delay between them, means the game is waiting for a key.
void NoteEmptyPoll(VirtualPC& pc) {
  if (pc.lastPollEmpty && pc.pendingExit) throw *std::exchange(pc.pendingExit, std::nullopt);
  if (pc.lastPollEmpty) Wait(pc, WaitKind::Idle, [&pc] { pc.backend.Idle(pc); });
  pc.lastPollEmpty = true;
}

}  // namespace

void Delay(VirtualPC& pc, int ms) {
  pc.lastPollEmpty = false;
  Wait(pc, WaitKind::Delay, [&pc, ms] { pc.backend.Wait(pc, std::int64_t{std::max(ms, 0)} * 1'000'000); });
}

void EnterKey(VirtualPC& pc, KeyCode code) {
  if (pc.tap != nullptr) pc.tap->KeyEntered(code);
  pc.keyboard.Push(code);
}

KeyEvent GetKeyEvent(VirtualPC& pc) {
  if (const auto code = pc.keyboard.Take()) {
    pc.lastPollEmpty = false;
    return {0x10, *code};
  }
  NoteEmptyPoll(pc);
  return {};
}

bool KeyPressed(VirtualPC& pc) {
  if (pc.keyboard.HasKey()) {
    pc.lastPollEmpty = false;
    return true;
  }
  NoteEmptyPoll(pc);
  return false;
}

void SpeakerOff(VirtualPC& pc) {
  pc.speaker.AndPort61(0xF8);
  SpeakerWritten(pc);
}

void SpeakerTone(VirtualPC& pc, std::uint16_t divisor) {
  pc.speaker.SetDivisor(divisor);
  pc.speaker.OrPort61(3);
  SpeakerWritten(pc);
}

void Sound(VirtualPC& pc, int hz) {
  if (hz <= 18) return;
  SpeakerTone(pc, static_cast<std::uint16_t>(std::max(1193181 / hz, 1)));
}

void NoSound(VirtualPC& pc) {
  pc.speaker.AndPort61(0xFC);
  SpeakerWritten(pc);
}

int Random(VirtualPC& pc, int n) { return pc.random.Below(n); }

void Randomize(VirtualPC& pc) {
  const std::uint64_t seed = pc.backend.TimeOfDaySeed();
  pc.random.Seed(pc.tap != nullptr ? pc.tap->Seed(seed) : seed);
}

bool WritesGameFiles(const VirtualPC& pc) { return pc.tap == nullptr || pc.tap->WritesFiles(); }

void InitGraph(VirtualPC& pc) {
  InitGraph(pc.screen);
  pc.console = {};
}

int ReadGameFile(VirtualPC& pc, const std::string& path, std::string& bytes) {
  return pc.tap != nullptr ? pc.tap->ReadFile(path, bytes) : ReadWholeFile(path, bytes);
}

}  // namespace tavolen
