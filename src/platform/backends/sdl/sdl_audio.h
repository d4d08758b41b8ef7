// The sound device: the PC speaker's timeline played through the
// synthesizer at 48000 Hz, 16-bit mono, a fixed delay behind the game.
// Without a usable sound device the game runs silent and says so once on
// standard error.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/speaker_output.h"
#include "platform/speaker_queue.h"
#include "platform/real_time_pacer.h"

namespace tavolen {

class SdlAudio {
 public:
  // The rate most sound cards run at natively.
  static constexpr int kRate = 48000;
  // 5 ms a buffer: short enough for a small delay, long enough that the
  // device is not asked too often, and a whole number of milliseconds, which
  // drivers that pace themselves by sleeping (SDL's disk writer) keep best.
  static constexpr Uint16 kBufferSamples = 240;

  // SDL's audio subsystem must be initialised.
  // The speaker's changes carry the game's virtual time; the pacer says
  // which of it is due.
  SdlAudio(SpeakerQueue& changes, const RealTimePacer& pacer);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Paused, the device is closed: it plays nothing and asks for nothing.
  // The game's sound goes on where it stopped when it opens again.
  void SetPaused(bool paused);

 private:
  static void SDLCALL FillBuffer(void* self, Uint8* stream, int bytes);
  void Open();
  void Close();

  SpeakerQueue& changes_;
  const RealTimePacer& pacer_;
  // The rate the output was made for.
  int rate_ = 0;
  std::optional<SpeakerOutput> output_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace tavolen
