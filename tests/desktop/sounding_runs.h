// Where rendered speaker sound is heard: the stretches of nonzero samples,
// apart from the single zero samples a square wave can pass through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavolen {

struct SoundingRun {
  std::size_t start;
  std::size_t length;
};

std::vector<SoundingRun> SoundingRuns(const std::vector<std::int16_t>& samples);

// How many samples a 1000 Hz tone of this many milliseconds sounds when
// rendered at sampleRate, its fade included.
double SoundingSamples(double ms, int sampleRate);

}  // namespace tavolen
