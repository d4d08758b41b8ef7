// Turns the speaker's timeline into sound: a band-limited square wave at the
// speaker's pitch, with short ramps where a tone starts or stops so that no
// click is heard, and the phase kept across pitch changes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tavolen {

// One change of what the speaker sounds: hz 0 is silence.
struct SpeakerEvent {
  std::int64_t timeNs = 0;
  double hz = 0;
};

class Synthesizer {
 public:
  explicit Synthesizer(int sampleRate = 44100);
  // The pitch from the next sample on (0: silence). Pitches of half the
  // sample rate or more cannot be played and are silence too.
  void SetFrequency(double hz);
  // Continues the sound for out.size() samples.
  void Render(std::span<std::int16_t> out);
  int SampleRate() const { return sampleRate_; }

 private:
  int sampleRate_;
  double hz_ = 0;          // the oscillator's pitch, kept while a stopped tone fades
  bool sounding_ = false;  // the level the amplitude ramps towards: full or none
  double phase_ = 0;       // 0..1 within the current period
  double amplitude_ = 0;   // follows the target level with a short ramp
};

// The sound of a whole timeline from time 0 to endNs, 16-bit mono.
std::vector<std::int16_t> RenderTimeline(std::span<const SpeakerEvent> events, std::int64_t endNs,
                                         int sampleRate = 44100);

}  // namespace tavolen
