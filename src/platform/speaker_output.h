// Plays the speaker's timeline into the sound device's buffers a fixed delay
// behind the game. Each change is applied at the sample that belongs to its
// own time, so tones of 2 or 3 ms keep their length and their order however
// the device's buffers happen to fall.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/speaker_queue.h"
#include "platform/synthesizer.h"

namespace tavolen {

class SpeakerOutput {
 public:
  // delayNs must cover two of the device's buffers: a buffer is asked for
  // while the changes of its last sample may still be on their way.
  SpeakerOutput(SpeakerQueue& changes, int sampleRate, std::int64_t delayNs);

  // Fills the device's next buffer; nowNs is the game's clock at the moment
  // the device asks for it.
  void Fill(std::span<std::int16_t> out, std::int64_t nowNs);

 private:
  void FollowClock(std::int64_t nowNs, std::size_t samples);
  void Render(std::span<std::int16_t> out);

  SpeakerQueue& changes_;
  Synthesizer synthesizer_;
  double nominalNsPerSample_;
  std::int64_t delayNs_;
  bool started_ = false;
  // The game time of the next sample, and how far it moves per sample.
  double streamNs_ = 0;
  double nsPerSample_;
  // How far the stream lags behind where it should be, smoothed.
  double smoothedGapNs_ = 0;
  // How much faster than nominal the stream must run to keep pace with the
  // device, as learned so far.
  double driftRate_ = 0;
  std::optional<SpeakerEvent> pending_;
};

}  // namespace tavolen
