#include "platform/backends/sdl/speaker_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/synthesizer.h"

namespace tavolen {
namespace {

constexpr int kRate = 44100;
constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kDelayNs = 30 * kMs;
constexpr std::size_t kBuffer = 512;
constexpr double kBufferNs = 1e9 * kBuffer / kRate;

struct SoundingRun {
  std::size_t start;
  std::size_t length;
};

// The stretches where the speaker sounds: nonzero samples, apart from the
// single zero samples a square wave can pass through.
std::vector<SoundingRun> SoundingRuns(const std::vector<std::int16_t>& samples) {
  constexpr std::size_t kSilence = 8;
  std::vector<SoundingRun> runs;
  std::size_t zeros = kSilence;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] == 0) {
      ++zeros;
      continue;
    }
    if (zeros >= kSilence) runs.push_back({i, 0});
    runs.back().length = i + 1 - runs.back().start;
    zeros = 0;
  }
  return runs;
}

// The length a tone of this many milliseconds sounds, its fade included.
double SoundingLength(double ms) {
  const std::vector<SpeakerEvent> tone = {{0, 1000}, {static_cast<std::int64_t>(ms * kMs), 0}};
  return static_cast<double>(SoundingRuns(RenderTimeline(tone, static_cast<std::int64_t>(ms + 10) * kMs)).at(0).length);
}

// A sound device asking for buffers; deviceRate > 1 is a device that runs
// slow against the game's clock.
class SimulatedDevice {
 public:
  explicit SimulatedDevice(double deviceRate = 1.0, double firstCallNs = 40.0 * kMs)
      : deviceRate_(deviceRate), nextCallNs_(firstCallNs) {}

  void RunUntil(double endNs) {
    while (nextCallNs_ < endNs) Call();
  }
  void Call() {
    std::vector<std::int16_t> buffer(kBuffer);
    output_.Fill(buffer, static_cast<std::int64_t>(nextCallNs_));
    callTimesNs_.push_back(nextCallNs_);
    samples_.insert(samples_.end(), buffer.begin(), buffer.end());
    nextCallNs_ += kBufferNs * deviceRate_;
  }
  void Stall(double ns) { nextCallNs_ += ns; }
  // When the device asked for the buffer holding this sample.
  double CallTimeOfSample(std::size_t sample) const { return callTimesNs_.at(sample / kBuffer); }

  SpeakerQueue queue;
  std::vector<std::int16_t> samples_;

 private:
  SpeakerOutput output_{queue, kRate, kDelayNs};
  double deviceRate_;
  double nextCallNs_;
  std::vector<double> callTimesNs_;
};

TEST(SpeakerOutputTest, PlaysAToneAtItsTimeAFixedDelayLater) {
  SimulatedDevice device;
  device.queue.Push({100 * kMs, 1000});
  device.queue.Push({150 * kMs, 0});
  device.RunUntil(300 * kMs);
  const std::vector<SoundingRun> runs = SoundingRuns(device.samples_);
  ASSERT_EQ(runs.size(), 1u);
  // The stream starts at the first call less the delay: 10 ms.
  EXPECT_NEAR(static_cast<double>(runs[0].start), 0.090 * kRate, 2);
  EXPECT_NEAR(static_cast<double>(runs[0].length), SoundingLength(50), 2);
}

TEST(SpeakerOutputTest, KeepsTheLengthsAndOrderOfTwoMillisecondTonesOnADriftingDevice) {
  for (const double deviceRate : {1.0, 1.015, 0.985}) {
    SimulatedDevice device(deviceRate);
    for (int i = 0; i < 30; ++i) {
      device.queue.Push({(2000 + 4 * i) * kMs, 300.0 + 10 * i});
      device.queue.Push({(2002 + 4 * i) * kMs, 0});
    }
    device.queue.Push({3000 * kMs, 1000});
    device.queue.Push({3050 * kMs, 0});
    device.RunUntil(3500 * kMs);
    const std::vector<SoundingRun> runs = SoundingRuns(device.samples_);
    ASSERT_EQ(runs.size(), 31u) << deviceRate;
    for (int i = 0; i < 30; ++i) EXPECT_NEAR(static_cast<double>(runs[i].length), SoundingLength(2), 3) << deviceRate;
    EXPECT_NEAR(static_cast<double>(runs[30].length), SoundingLength(50), 0.001 * kRate) << deviceRate;
    const double latencyNs = device.CallTimeOfSample(runs[30].start) - 3000 * kMs;
    EXPECT_GT(latencyNs, 0) << deviceRate;
    EXPECT_LT(latencyNs, 50 * kMs) << deviceRate;
  }
}

TEST(SpeakerOutputTest, ChangesThatComeTooLateSoundAtOnceInTheirOrder) {
  SimulatedDevice device;
  device.RunUntil(200 * kMs);
  device.queue.Push({100 * kMs, 1000});
  device.queue.Push({101 * kMs, 0});
  device.queue.Push({102 * kMs, 500});
  device.RunUntil(300 * kMs);
  const std::vector<SoundingRun> runs = SoundingRuns(device.samples_);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_LE(runs[0].start % kBuffer, 1u);  // a tone's first sample, at phase 0, is 0
  EXPECT_EQ(runs[0].start + runs[0].length, device.samples_.size());
}

TEST(SpeakerOutputTest, CatchesUpAtOnceAfterTheDeviceStalled) {
  SimulatedDevice device;
  device.RunUntil(100 * kMs);
  device.Stall(800 * kMs);
  device.queue.Push({1000 * kMs, 1000});
  device.queue.Push({1050 * kMs, 0});
  device.RunUntil(1200 * kMs);
  const std::vector<SoundingRun> runs = SoundingRuns(device.samples_);
  ASSERT_EQ(runs.size(), 1u);
  const double latencyNs = device.CallTimeOfSample(runs[0].start) - 1000 * kMs;
  EXPECT_GT(latencyNs, 0);
  EXPECT_LT(latencyNs, 35 * kMs);
  EXPECT_NEAR(static_cast<double>(runs[0].length), SoundingLength(50), 2);
}

}  // namespace
}  // namespace tavolen
