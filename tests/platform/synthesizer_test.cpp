/*
 * Tests how timelines of speaker pitch changes become 16-bit samples at 44100 Hz: silence outside
 * each tone, a level near 0.3 of full scale, pitch counted as two zero crossings per cycle, short
 * ramps at start and stop, silence at or above half the sample rate, and clipping of events
 * outside the rendered time. SampleAt maps event times to sample indexes, and Window,
 * ZeroCrossings, Peak and AllZero measure stretches of the result. One test drives a Synthesizer
 * directly to show that chunked rendering matches a single call.
 */
#include "platform/synthesizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tavolen {
namespace {

constexpr int kRate = 44100;
constexpr std::int64_t kMs = 1'000'000;
constexpr double kFullScale = 32767.0;
// The start and stop ramps last well under a millisecond.
constexpr std::size_t kRampSamples = kRate / 1000;

// Rounds to the nearest sample: 10 ms is 10,000,000 × 44100 / 1e9 = 441.
std::size_t SampleAt(std::int64_t ns) { return static_cast<std::size_t>(std::llround(static_cast<double>(ns) * kRate / 1e9)); }

// from must not exceed to, nor to the sample count.
std::span<const std::int16_t> Window(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
  return std::span<const std::int16_t>(samples).subspan(from, to - from);
}

// Zero samples are skipped, so +, 0, − counts as one crossing, not two; a full cycle gives two.
int ZeroCrossings(std::span<const std::int16_t> samples) {
  int crossings = 0;
  int lastSign = 0;
  for (std::int16_t sample : samples) {
    const int sign = (sample > 0) - (sample < 0);
    if (sign == 0) continue;
    if (lastSign != 0 && sign != lastSign) ++crossings;
    lastSign = sign;
  }
  return crossings;
}

int Peak(std::span<const std::int16_t> samples) {
  int peak = 0;
  // Widened to int first, so −32768 gives 32768.
  for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  return peak;
}

bool AllZero(std::span<const std::int16_t> samples) {
  return std::ranges::all_of(samples, [](std::int16_t sample) { return sample == 0; });
}

TEST(Synthesizer, SilenceRendersZeros) {
  const SpeakerEvent events[] = {{0, 0}, {5 * kMs, 0}};
  const auto samples = RenderTimeline(events, 10 * kMs, kRate);
  ASSERT_EQ(samples.size(), SampleAt(10 * kMs));
  EXPECT_TRUE(AllZero(samples));
  EXPECT_TRUE(AllZero(RenderTimeline({}, 10 * kMs, kRate)));
}

TEST(Synthesizer, ToneSoundsOnlyInItsWindow) {
  const SpeakerEvent events[] = {{10 * kMs, 1000}, {60 * kMs, 0}};
  const auto samples = RenderTimeline(events, 100 * kMs, kRate);
  // Samples 441 and 2646; 1000 Hz over 50 ms gives 2 × 50 = 100 crossings, and the level is
  // checked only after the start ramp.
  const std::size_t start = SampleAt(10 * kMs);
  const std::size_t stop = SampleAt(60 * kMs);

  EXPECT_TRUE(AllZero(Window(samples, 0, start)));
  EXPECT_TRUE(AllZero(Window(samples, stop + kRampSamples, samples.size())));
  const auto tone = Window(samples, start + kRampSamples, stop);
  EXPECT_NEAR(Peak(tone), 0.3 * kFullScale, 0.03 * kFullScale);
  EXPECT_NEAR(ZeroCrossings(Window(samples, start, stop)), 100, 2);
}

TEST(Synthesizer, PitchGivesTheNumberOfZeroCrossings) {
  struct Case {
    double hz;
    std::int64_t durationMs;
  };
  const Case cases[] = {{18.3, 300}, {440, 100}, {1000, 50}, {8000, 10}};
  for (const Case& c : cases) {
    const SpeakerEvent events[] = {{0, c.hz}, {c.durationMs * kMs, 0}};
    // Rendered 10 ms past the stop so the stop event lies inside the timeline; e.g. 18.3 Hz for
    // 300 ms expects 2 × 18.3 × 0.3 ≈ 11 crossings.
    const auto samples = RenderTimeline(events, (c.durationMs + 10) * kMs, kRate);
    const double expected = 2 * c.hz * static_cast<double>(c.durationMs) / 1000;
    const auto tone = Window(samples, 0, SampleAt(c.durationMs * kMs));
    EXPECT_NEAR(ZeroCrossings(tone), expected, 2) << c.hz << " Hz";
  }
}

TEST(Synthesizer, PitchesBeyondHalfTheSampleRateAreSilent) {
  // 22050 Hz itself is already silent, as is 100000 Hz.
  const SpeakerEvent events[] = {{0, kRate / 2.0}, {5 * kMs, 100000}};
  EXPECT_TRUE(AllZero(RenderTimeline(events, 10 * kMs, kRate)));
}

TEST(Synthesizer, ShortTonesKeepTheirLengthAndPitch) {
  const SpeakerEvent events[] = {{0, 2000}, {2 * kMs, 4000}, {4 * kMs, 0}};
  const auto samples = RenderTimeline(events, 10 * kMs, kRate);
  // Samples 88 and 176: 2000 Hz over 2 ms gives 8 crossings, 4000 Hz gives 16, and the peaks show
  // each short tone reaches its level despite the ramps.
  const std::size_t change = SampleAt(2 * kMs);
  const std::size_t stop = SampleAt(4 * kMs);

  EXPECT_NEAR(ZeroCrossings(Window(samples, 0, change)), 8, 1);
  EXPECT_NEAR(ZeroCrossings(Window(samples, change, stop)), 16, 1);
  EXPECT_GT(Peak(Window(samples, 0, change)), 0.25 * kFullScale);
  EXPECT_GT(Peak(Window(samples, change, stop)), 0.25 * kFullScale);
  EXPECT_TRUE(AllZero(Window(samples, stop + kRampSamples, samples.size())));
}

TEST(Synthesizer, StartAndStopAreRamped) {
  const SpeakerEvent events[] = {{1 * kMs, 1000}, {11 * kMs, 0}};
  const auto samples = RenderTimeline(events, 20 * kMs, kRate);
  const std::size_t start = SampleAt(1 * kMs);
  const std::size_t stop = SampleAt(11 * kMs);

  // Start is sample 44, where the first sample and the first three stay low; stop is 485, and
  // samples 507 to 528, the second half of the stop ramp, stay under 0.15.
  EXPECT_LT(std::abs(samples[start]), 0.05 * kFullScale);
  EXPECT_LT(Peak(Window(samples, start, start + 3)), 0.1 * kFullScale);
  // The last samples of the fade stay well below the tone's level.
  EXPECT_LT(Peak(Window(samples, stop + kRampSamples / 2, stop + kRampSamples)), 0.15 * kFullScale);
}

TEST(Synthesizer, RenderingInPiecesEqualsRenderingAtOnce) {
  Synthesizer whole(kRate);
  Synthesizer pieces(kRate);
  whole.SetFrequency(1234);
  pieces.SetFrequency(1234);
  std::vector<std::int16_t> once(1000);
  std::vector<std::int16_t> split(1000);
  whole.Render(once);
  const std::span<std::int16_t> parts(split);
  // Pieces of 1, 336 and 663 samples; the state the synthesizer carries between calls must make
  // them match one 1000-sample call.
  pieces.Render(parts.first(1));
  pieces.Render(parts.subspan(1, 336));
  pieces.Render(parts.subspan(337));
  EXPECT_EQ(once, split);
}

TEST(Synthesizer, EventsOutsideTheTimelineAreHarmless) {
  // The event at −5 ms sounds from sample 0, the one at 50 ms lies past the 10 ms end and adds
  // nothing, and a zero duration renders no samples.
  const SpeakerEvent events[] = {{-5 * kMs, 1000}, {3 * kMs, 0}, {50 * kMs, 500}};
  const auto samples = RenderTimeline(events, 10 * kMs, kRate);
  ASSERT_EQ(samples.size(), SampleAt(10 * kMs));
  EXPECT_GT(Peak(Window(samples, 0, SampleAt(3 * kMs))), 0.25 * kFullScale);
  EXPECT_TRUE(AllZero(Window(samples, SampleAt(3 * kMs) + kRampSamples, samples.size())));
  EXPECT_TRUE(RenderTimeline(events, 0, kRate).empty());
}

}  // namespace
}  // namespace tavolen
