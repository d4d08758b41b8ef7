/*
 * Each event becomes one line, its nanosecond time shown as milliseconds to three places and its
 * pitch to two: 1500000 ns gives 1.500.
 */
#include "platform/backends/headless/timeline_csv.h"

#include <cstdio>

namespace tavolen {

std::string SpeakerTimelineCsv(std::span<const SpeakerEvent> timeline) {
  std::string csv = "ms,hz\n";
  char line[64];
  for (const SpeakerEvent& event : timeline) {
    std::snprintf(line, sizeof line, "%.3f,%.2f\n", double(event.timeNs) / 1e6, event.hz);
    csv += line;
  }
  return csv;
}

}  // namespace tavolen
