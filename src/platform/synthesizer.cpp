#include "platform/synthesizer.h"

#include <algorithm>
#include <cmath>

namespace tavolen {
namespace {

// A little under a third of full scale: loud enough, with headroom.
constexpr double kPeak = 0.3 * 32767.0;
// Long enough to avoid a click, short enough that a 2 ms tone keeps its shape.
constexpr double kRampSeconds = 0.0004;

// The correction that rounds off a jump of the naive wave at phase 0, spread
// over one sample on either side (PolyBLEP); dt is the phase step per sample.
double PolyBlep(double phase, double dt) {
  if (phase < dt) {
    const double t = phase / dt;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - dt) {
    const double t = (phase - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// A square wave of +1 for the first half period and -1 for the second, with
// its two edges band-limited.
double BandLimitedSquare(double phase, double dt) {
  const double naive = phase < 0.5 ? 1.0 : -1.0;
  const double falling = std::fmod(phase + 0.5, 1.0);
  return naive + PolyBlep(phase, dt) - PolyBlep(falling, dt);
}

std::size_t SamplePosition(std::int64_t timeNs, int sampleRate) {
  const double position = std::round(static_cast<double>(timeNs) * sampleRate / 1e9);
  return position <= 0 ? 0 : static_cast<std::size_t>(position);
}

}  // namespace

Synthesizer::Synthesizer(int sampleRate) : sampleRate_(sampleRate) {}

void Synthesizer::SetFrequency(double hz) {
  sounding_ = hz > 0 && hz < sampleRate_ / 2.0;
  if (sounding_) hz_ = hz;
}

void Synthesizer::Render(std::span<std::int16_t> out) {
  const double rampStep = 1.0 / (kRampSeconds * sampleRate_);
  const double dt = hz_ / sampleRate_;
  const double target = sounding_ ? 1.0 : 0.0;
  for (std::int16_t& sample : out) {
    amplitude_ = amplitude_ < target ? std::min(target, amplitude_ + rampStep)
                                     : std::max(target, amplitude_ - rampStep);
    if (amplitude_ == 0) {
      sample = 0;
      continue;
    }
    sample = static_cast<std::int16_t>(std::lround(kPeak * amplitude_ * BandLimitedSquare(phase_, dt)));
    phase_ += dt;
    phase_ -= std::floor(phase_);
  }
}

std::vector<std::int16_t> RenderTimeline(std::span<const SpeakerEvent> events, std::int64_t endNs,
                                         int sampleRate) {
  std::vector<std::int16_t> samples(SamplePosition(endNs, sampleRate));
  const std::span<std::int16_t> all(samples);
  Synthesizer synthesizer(sampleRate);
  std::size_t rendered = 0;
  for (const SpeakerEvent& event : events) {
    const std::size_t position = std::clamp(SamplePosition(event.timeNs, sampleRate), rendered, samples.size());
    synthesizer.Render(all.subspan(rendered, position - rendered));
    synthesizer.SetFrequency(event.hz);
    rendered = position;
  }
  synthesizer.Render(all.subspan(rendered));
  return samples;
}

}  // namespace tavolen
