#include "platform/speaker_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/synthesizer.h"
#include "sounding_runs.h"

namespace tavolen {
namespace {

constexpr int kRate = 44100;
constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kDelayNs = 30 * kMs;
constexpr std::size_t kBuffer = 512;
constexpr double kBufferNs = 1e9 * kBuffer / kRate;

double Ms(double samples) { return samples * 1000 / kRate; }

double SoundingLength(double ms) { return SoundingSamples(ms, kRate); }

// A sound device asking for buffers, burst at a time; deviceRate > 1 is a
// device that runs slow against the game's clock.
class SimulatedDevice {
 public:
  explicit SimulatedDevice(double deviceRate = 1.0, int burst = 1) : deviceRate_(deviceRate), burst_(burst) {}

  void RunUntil(double endNs) {
    while (nextCallNs_ < endNs) {
      for (int i = 0; i < burst_; ++i) Call();
      nextCallNs_ += burst_ * kBufferNs * deviceRate_;
    }
  }
  void Call() {
    std::vector<std::int16_t> buffer(kBuffer);
    output_.Fill(buffer, static_cast<std::int64_t>(nextCallNs_));
    callTimesNs_.push_back(nextCallNs_);
    samples_.insert(samples_.end(), buffer.begin(), buffer.end());
  }
  // How long this many samples last when the device plays them.
  double DeviceMs(std::size_t samples) const { return double(samples) * 1000.0 / kRate * deviceRate_; }
  void Stall(double ns) { nextCallNs_ += ns; }
  // When the device asked for the buffer holding this sample.
  double CallTimeOfSample(std::size_t sample) const { return callTimesNs_.at(sample / kBuffer); }

  SpeakerQueue queue;
  std::vector<std::int16_t> samples_;

 private:
  SpeakerOutput output_{queue, kRate, kDelayNs};
  double deviceRate_;
  int burst_;
  double nextCallNs_ = 40.0 * kMs;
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

// Devices whose clock drifts against the game's (a sound card a little, a
// driver pacing itself by sleeping a few per cent), and one that asks for
// four buffers at a time: each tone keeps its length and order as the device
// plays it, and once the output has learned the device's pace the delay is
// the one asked for, to within the buffers the device takes at a time.
TEST(SpeakerOutputTest, KeepsTheLengthsAndOrderOfTonesOnDriftingAndBurstyDevices) {
  struct Device {
    double rate;
    int burst;
  };
  for (const Device kind : {Device{1.0, 1}, Device{1.022, 1}, Device{0.978, 1}, Device{1.04, 1}, Device{1.0, 4}}) {
    SCOPED_TRACE(testing::Message() << "device rate " << kind.rate << ", burst " << kind.burst);
    SimulatedDevice device(kind.rate, kind.burst);
    constexpr std::int64_t kStartMs = 60'000;
    for (int i = 0; i < 30; ++i) {
      device.queue.Push({(kStartMs + 4 * i) * kMs, 300.0 + 10 * i});
      device.queue.Push({(kStartMs + 2 + 4 * i) * kMs, 0});
    }
    device.queue.Push({(kStartMs + 1000) * kMs, 1000});
    device.queue.Push({(kStartMs + 1050) * kMs, 0});
    device.RunUntil((kStartMs + 1500) * kMs);
    const std::vector<SoundingRun> runs = SoundingRuns(device.samples_);
    ASSERT_EQ(runs.size(), 31u);
    for (int i = 0; i < 30; ++i) EXPECT_NEAR(device.DeviceMs(runs[i].length), Ms(SoundingLength(2)), 0.1);
    EXPECT_NEAR(device.DeviceMs(runs[30].length), Ms(SoundingLength(50)), 1.0);
    const double latencyNs = device.CallTimeOfSample(runs[30].start) - (kStartMs + 1000) * kMs;
    EXPECT_NEAR(latencyNs, kDelayNs, kind.burst * kBufferNs + kMs);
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
