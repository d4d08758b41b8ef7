#include "platform/backends/web/web_backend.h"

#include <algorithm>
#include <cmath>

#include "platform/backends/web/page_bridge.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

constexpr double kNsPerMs = 1e6;
// The sound is told of a new epoch only when it moved this far: reading the
// two clocks one after the other gives a few microseconds of jitter.
constexpr double kEpochToleranceMs = 0.5;

}  // namespace

void WebBackend::Wait(VirtualPC& pc, std::int64_t ns) {
  RunTo(pc, clock_.NowNs() + std::max<std::int64_t>(ns, 0));
  TakeKeys(pc);
}

void WebBackend::Idle(VirtualPC& pc) {
  while (!SleepUntil(pc, clock_.NextTickNs(), true)) clock_.FireNextTick(pc.timer);
  RunTo(pc, pacer_.DueNs());
  TakeKeys(pc);
}

void WebBackend::SpeakerChanged(std::int64_t ns, double hz) { speakerChanges_.push_back({ns, hz}); }

std::uint64_t WebBackend::TimeOfDaySeed() const {
  return seed_ * 0x100000001B3ULL ^ static_cast<std::uint64_t>(clock_.NowNs());
}

// A moment already due needs no sleep: the game catches up at once, and
// the pacer forgives a stall.
bool WebBackend::SleepUntil(VirtualPC& pc, std::int64_t ns, bool keysWake) {
  HandOver(pc);
  for (;;) {
    if (keysWake && page::KeysWaiting()) return true;
    pacer_.SetPaused(page::Hidden());
    const std::int64_t aheadNs = ns - pacer_.DueNs();
    if (!pacer_.Paused() && aheadNs <= 0) break;
    page::Sleep(pacer_.Paused() ? -1 : static_cast<double>(aheadNs) / kNsPerMs, keysWake);
  }
  pacer_.SleepUntil(ns, [] { return false; });
  FollowPacer();
  return false;
}

// Nothing the game can see happens between the ends of its waits, and a
// tick only plays music, whose changes carry their own moments: so the
// ticks within a wait fire when it begins, and the wait sleeps once. Each
// sleep costs the page a timer and an unwinding of the game's stack.
void WebBackend::RunTo(VirtualPC& pc, std::int64_t ns) {
  while (clock_.NextTickNs() <= ns) clock_.FireNextTick(pc.timer);
  SleepUntil(pc, ns, false);
  clock_.MoveTo(ns);
}

void WebBackend::HandOver(VirtualPC& pc) {
  if (pc.screen.revision != shownRevision_) {
    shownRevision_ = pc.screen.revision;
    const PagePicture::Rows rows = picture_.Update(pc.screen);
    if (rows.top < rows.bottom) page::ShowPicture(picture_.Rgba(), rows.top, rows.bottom);
  }
  page::PlaySpeakerChanges(speakerChanges_);
  speakerChanges_.clear();
  if (page::FilesChanged()) page::SaveFiles();
}

void WebBackend::FollowPacer() {
  const double epochMs = page::NowMs() - static_cast<double>(pacer_.DueNs()) / kNsPerMs;
  if (std::abs(epochMs - epochMs_) <= kEpochToleranceMs) return;
  epochMs_ = epochMs;
  page::TellEpoch(epochMs_);
}

void WebBackend::TakeKeys(VirtualPC& pc) {
  for (const KeyCode code : page::TakeArrivedKeys()) EnterKey(pc, code);
}

}  // namespace tavolen
