// The desktop backend's measurements (see scripts/measure-desktop.sh).
#pragma once

#include <cstdint>
#include <vector>

namespace tavolen {

// Worm-step pacing with the window shown, and the timer tick's schedule.
int MeasureTiming(int seconds);
// Delay and length of tones in the sound device's output, recorded by
// SDL's disk writer.
int MeasureSound();

struct Summary {
  double median = 0;
  double p95 = 0;
  double min = 0;
  double max = 0;
};
Summary Summarise(std::vector<double> values);

}  // namespace tavolen
