// Runs the music command loop over arbitrary text, as the player would,
// step after step to the end: it must never read outside the text, must
// always move on, and must keep every setting and count within its range.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "music/music_language.h"

namespace {

void CheckSettings(const tavolen::ReadingState& reading) {
  Check(reading.tunePos >= 1 && reading.tunePos <= reading.tuneText.size() + 2);
  Check(reading.noteLength >= 1 && reading.noteLength <= 64);
  Check(reading.tempo >= 32 && reading.tempo <= 255);
  Check(reading.octave <= 7);
  Check(reading.articulation >= 6 && reading.articulation <= 8);
}

void CheckStep(const tavolen::MusicStep& step, const tavolen::ReadingState& reading) {
  Check(!step.noteNumber || *step.noteNumber <= 95);
  const int total = step.soundTicks + step.gapTicks;
  Check(total <= tavolen::kLongestNoteTicks);
  Check(step.gapTicks <= total / 4);
  if (reading.articulation == 8) Check(step.gapTicks == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // A MusicString holds at most kMusicStringMax characters; PlayMusic cuts the rest.
  const std::string_view text(reinterpret_cast<const char*>(data), std::min(size, tavolen::kMusicStringMax));
  tavolen::ReadingState reading{.tuneText = text};
  while (reading.tunePos <= text.size()) {
    const std::uint16_t before = reading.tunePos;
    const auto step = tavolen::RunMusicCommands(reading);
    CheckSettings(reading);
    Check(reading.tunePos > before);
    if (step) {
      CheckStep(*step, reading);
    } else {
      Check(reading.tunePos > text.size());
    }
  }
  return 0;
}
