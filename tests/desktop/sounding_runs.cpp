/*
 * Finds the audible stretches of rendered speaker samples and measures how long a rendered 1000 Hz
 * tone sounds.
 */
#include "sounding_runs.h"

#include "platform/synthesizer.h"

namespace tavolen {

// zeros starts at kSilence, so the first nonzero sample opens a run. Gaps shorter than 8 zeros
// stay inside the run, and a run ends at its last nonzero sample: 5, 0, 0, 7 is one run of length
// 4.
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

double SoundingSamples(double ms, int sampleRate) {
  constexpr double kNsPerMs = 1e6;
  const std::vector<SpeakerEvent> tone = {{0, 1000}, {static_cast<std::int64_t>(ms * kNsPerMs), 0}};
  // Rendering 10 ms past the tone's end lets its fade finish inside the samples.
  const auto end = static_cast<std::int64_t>((ms + 10) * kNsPerMs);
  return static_cast<double>(SoundingRuns(RenderTimeline(tone, end, sampleRate)).at(0).length);
}

}  // namespace tavolen
