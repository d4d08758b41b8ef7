// Measures the desktop backend as a player meets it:
//   tavolen_desktop_measure timing SECONDS   worm-step pacing, timer ticks
//   tavolen_desktop_measure sound            tones in the sound output
// Both open the game's window; run them under a display (Xvfb will do).
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "measure.h"

namespace tavolen {

Summary Summarise(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  const auto at = [&](double share) { return values[static_cast<std::size_t>(share * double(values.size() - 1))]; };
  return {at(0.5), at(0.95), values.front(), values.back()};
}

}  // namespace tavolen

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "timing" && argc == 3) return tavolen::MeasureTiming(std::atoi(argv[2]));
  if (mode == "sound" && argc == 2) return tavolen::MeasureSound();
  std::cerr << "usage: tavolen_desktop_measure timing SECONDS | sound\n";
  return 64;
}
