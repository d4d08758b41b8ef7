#include "platform/speaker_output.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tavolen {
namespace {

// The device's clock and the game's clock drift apart a little (a sound
// card's crystal; more with a driver that paces itself by sleeping, as
// SDL's disk writer runs 2 to 3 % slow). The stream follows the game's
// clock by running up to 5 % fast or slow: in proportion to the gap, closing
// it over about 300 ms, plus the device's own drift, learned over a second
// or two from the gap that remains, so that a steadily drifting device
// does not leave the sound a steady few milliseconds late. The gap is
// smoothed over about 100 ms first, so devices that ask for several buffers
// at once do not make the stream's pace wobble.
constexpr double kMaxRateChange = 0.05;
constexpr double kCatchUpNs = 300e6;
constexpr double kLearnDriftNs = 1.2e9;
constexpr double kSmoothingNs = 100e6;
// A gap this large (a stalled device, the first buffer) is closed at once.
constexpr double kJumpNs = 50e6;

}  // namespace

SpeakerOutput::SpeakerOutput(SpeakerQueue& changes, int sampleRate, std::int64_t delayNs)
    : changes_(changes),
      synthesizer_(sampleRate),
      nominalNsPerSample_(1e9 / sampleRate),
      delayNs_(delayNs),
      nsPerSample_(nominalNsPerSample_) {}

void SpeakerOutput::FollowClock(std::int64_t nowNs, std::size_t samples) {
  const double target = static_cast<double>(nowNs - delayNs_);
  const double gap = target - streamNs_;
  if (!started_ || std::abs(gap) > kJumpNs) {
    started_ = true;
    streamNs_ = target;
    smoothedGapNs_ = 0;
    nsPerSample_ = nominalNsPerSample_ * (1.0 + driftRate_);
    return;
  }
  const double bufferNs = static_cast<double>(samples) * nominalNsPerSample_;
  smoothedGapNs_ += (gap - smoothedGapNs_) * std::min(1.0, bufferNs / kSmoothingNs);
  const double closing = smoothedGapNs_ / kCatchUpNs;
  driftRate_ = std::clamp(driftRate_ + closing * bufferNs / kLearnDriftNs, -kMaxRateChange, kMaxRateChange);
  nsPerSample_ = nominalNsPerSample_ * (1.0 + std::clamp(closing + driftRate_, -kMaxRateChange, kMaxRateChange));
}

void SpeakerOutput::Render(std::span<std::int16_t> out) {
  synthesizer_.Render(out);
  streamNs_ += static_cast<double>(out.size()) * nsPerSample_;
}

// A change lands on the first sample at or after its time; one that comes
// too late for its sample sounds at once, still in its order.
void SpeakerOutput::Fill(std::span<std::int16_t> out, std::int64_t nowNs) {
  FollowClock(nowNs, out.size());
  std::size_t done = 0;
  while (done < out.size()) {
    if (!pending_) pending_ = changes_.Pop();
    if (!pending_) break;
    const double samplesAhead = (static_cast<double>(pending_->timeNs) - streamNs_) / nsPerSample_;
    const std::size_t wait = samplesAhead <= 0 ? 0 : static_cast<std::size_t>(std::ceil(samplesAhead));
    if (wait >= out.size() - done) break;
    Render(out.subspan(done, wait));
    done += wait;
    synthesizer_.SetFrequency(pending_->hz);
    pending_.reset();
  }
  Render(out.subspan(done));
}

}  // namespace tavolen
