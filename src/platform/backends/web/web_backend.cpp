#include "platform/backends/web/web_backend.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/backends/web/page_bridge.h"
#include "platform/render_frame.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

// A sleep that ends later than this after its moment (a hidden page, a
// stalled tab) moves the whole schedule on: the game continues where it
// stopped instead of racing to catch up.
constexpr double kLongestLateMs = 250;
constexpr double kNsPerMs = 1e6;

void Paint(const Screen& screen, std::vector<std::uint8_t>& rgba) {
  rgba.resize(static_cast<std::size_t>(kScreenWidth * kScreenHeight * 4));
  if (!screen.graphicsMode) {
    std::size_t i = 0;
    for (const Rgb& pixel : RenderFrame(screen)) {
      rgba[i++] = pixel.r;
      rgba[i++] = pixel.g;
      rgba[i++] = pixel.b;
      rgba[i++] = 0xFF;
    }
    return;
  }
  std::array<Rgb, kMaxColour + 1> shown{};
  for (int index = 0; index <= kMaxColour; ++index) shown[static_cast<std::size_t>(index)] = ShownColour(screen, index);
  std::uint8_t* out = rgba.data();
  for (const std::uint8_t pixel : screen.pixels) {
    const Rgb& colour = shown[pixel & kMaxColour];
    *out++ = colour.r;
    *out++ = colour.g;
    *out++ = colour.b;
    *out++ = 0xFF;
  }
}

}  // namespace

WebBackend::WebBackend(std::uint64_t seed) : seed_(seed), epochMs_(page::NowMs()) { page::TellEpoch(epochMs_); }

void WebBackend::Wait(VirtualPC& pc, std::int64_t ns) {
  PaceTo(pc, nowNs_ + std::max<std::int64_t>(ns, 0), false);
  TakeKeys(pc);
}

void WebBackend::Idle(VirtualPC& pc) {
  PaceTo(pc, TickTimeNs(ticksFired_ + 1), true);
  TakeKeys(pc);
}

void WebBackend::SpeakerChanged(std::int64_t ns, double hz) { speakerChanges_.push_back({ns, hz}); }

std::uint64_t WebBackend::TimeOfDaySeed() const { return seed_ * 0x100000001B3ULL ^ static_cast<std::uint64_t>(nowNs_); }

void WebBackend::PaceTo(VirtualPC& pc, std::int64_t targetNs, bool wakeOnKey) {
  for (;;) {
    const std::int64_t nextTick = TickTimeNs(ticksFired_ + 1);
    const std::int64_t next = std::min(nextTick, targetNs);
    HandOver(pc);
    const std::int64_t woke = SleepUntil(next, wakeOnKey);
    if (woke < next) {
      nowNs_ = std::max(nowNs_, woke);
      return;
    }
    nowNs_ = next;
    if (next != nextTick) return;
    ++ticksFired_;
    pc.timer.Tick();
    if (next == targetNs) return;
  }
}

std::int64_t WebBackend::SleepUntil(std::int64_t ns, bool wakeOnKey) {
  const double dueMs = epochMs_ + static_cast<double>(ns) / kNsPerMs;
  double wokeMs = page::NowMs();
  if (wokeMs < dueMs) wokeMs = page::SleepUntil(dueMs, wakeOnKey);
  if (wokeMs - dueMs > kLongestLateMs) {
    epochMs_ += wokeMs - dueMs;
    page::TellEpoch(epochMs_);
    return ns;
  }
  return std::min(ns, static_cast<std::int64_t>((wokeMs - epochMs_) * kNsPerMs));
}

void WebBackend::HandOver(VirtualPC& pc) {
  if (pc.screen.revision != shownRevision_) {
    shownRevision_ = pc.screen.revision;
    Paint(pc.screen, picture_);
    page::ShowPicture(picture_.data());
  }
  page::PlaySpeakerChanges(speakerChanges_);
  speakerChanges_.clear();
  if (page::FilesChanged()) page::SaveFiles();
}

void WebBackend::TakeKeys(VirtualPC& pc) {
  for (const page::ArrivedKey& key : page::TakeArrivedKeys()) pc.keyboard.Push(key.code);
}

}  // namespace tavolen
