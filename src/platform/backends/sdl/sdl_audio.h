// The sound device: the PC speaker's timeline played through the
// synthesizer at 44100 Hz, 16-bit mono, a fixed delay behind the game.
// Without a usable sound device the game runs silent and says so once on
// standard error.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/speaker_output.h"
#include "platform/speaker_queue.h"
#include "platform/real_time_pacer.h"

namespace tavolen {

class SdlAudio {
 public:
  // SDL's audio subsystem must be initialised.
  // The speaker's changes carry the game's virtual time; the pacer says
  // which of it is due.
  SdlAudio(SpeakerQueue& changes, const RealTimePacer& pacer);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Paused, the device plays silence and asks for nothing.
  void SetPaused(bool paused);
  // The delay between a change of the speaker and its sample; 0 when silent.
  std::int64_t DelayNs() const { return delayNs_; }

 private:
  static void SDLCALL FillBuffer(void* self, Uint8* stream, int bytes);

  const RealTimePacer& pacer_;
  std::optional<SpeakerOutput> output_;
  SDL_AudioDeviceID device_ = 0;
  std::int64_t delayNs_ = 0;
};

}  // namespace tavolen
