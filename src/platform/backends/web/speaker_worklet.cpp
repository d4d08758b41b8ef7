// The page's sound, as the audio worklet runs it: a small WebAssembly module
// of its own that plays the speaker's changes through the desktop's own
// speaker output and synthesizer, a fixed delay behind the game.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/speaker_output.h"
#include "platform/speaker_queue.h"

namespace {

struct PageSpeaker {
  PageSpeaker(int sampleRate, std::int64_t delayNs) : output(changes, sampleRate, delayNs) {}
  tavolen::SpeakerQueue changes;
  tavolen::SpeakerOutput output;
  std::vector<std::int16_t> samples;
  std::vector<float> heard;
};

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE PageSpeaker* tavolen_speaker_new(int sampleRate, double delayNs) {
  return new PageSpeaker(sampleRate, static_cast<std::int64_t>(delayNs));
}

// The speaker sounds hz (0: silent) from the game's virtual moment timeNs.
EMSCRIPTEN_KEEPALIVE void tavolen_speaker_change(PageSpeaker* speaker, double timeNs, double hz) {
  speaker->changes.Push({static_cast<std::int64_t>(timeNs), hz});
}

// The next count samples, as the page's audio takes them (-1 to 1); nowNs is
// the game's virtual time whose moment is heard when the first of them is.
EMSCRIPTEN_KEEPALIVE const float* tavolen_speaker_fill(PageSpeaker* speaker, int count, double nowNs) {
  speaker->samples.resize(static_cast<std::size_t>(count));
  speaker->heard.resize(speaker->samples.size());
  speaker->output.Fill(speaker->samples, static_cast<std::int64_t>(nowNs));
  std::transform(speaker->samples.begin(), speaker->samples.end(), speaker->heard.begin(),
                 [](std::int16_t sample) { return static_cast<float>(sample) / 32768.0f; });
  return speaker->heard.data();
}

}  // extern "C"
