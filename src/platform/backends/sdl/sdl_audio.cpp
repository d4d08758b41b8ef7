#include "platform/backends/sdl/sdl_audio.h"

#include <algorithm>
#include <iostream>
#include <span>

namespace tavolen {
namespace {

// The delay between the game and its sound: 15 ms, or more when the device
// insists on long buffers, as it must cover two of them.
constexpr std::int64_t kShortestDelayNs = 15'000'000;
constexpr std::int64_t kDelayMarginNs = 5'000'000;

std::int64_t DelayFor(const SDL_AudioSpec& format) {
  const std::int64_t bufferNs = std::int64_t{format.samples} * 1'000'000'000 / format.freq;
  return std::max(kShortestDelayNs, 2 * bufferNs + kDelayMarginNs);
}

}  // namespace

SdlAudio::SdlAudio(SpeakerQueue& changes, const RealTimePacer& pacer) : changes_(changes), pacer_(pacer) { Open(); }

SdlAudio::~SdlAudio() { Close(); }

void SdlAudio::Open() {
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = FillBuffer;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // The buffer size is not left to the device: SDL then asks for exactly
  // this many samples a call, whatever the device's own period.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    std::cerr << "No sound: " << SDL_GetError() << std::endl;
    return;
  }
  if (!output_ || obtained.freq != rate_) {
    rate_ = obtained.freq;
    output_.emplace(changes_, obtained.freq, DelayFor(obtained));
  }
  SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
}

// SDL's audio thread keeps asking for buffers, of silence, while its device
// is merely paused; closed, it sleeps.
void SdlAudio::SetPaused(bool paused) {
  if (paused) {
    Close();
  } else if (device_ == 0 && output_) {
    Open();
  }
}

void SDLCALL SdlAudio::FillBuffer(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  const std::span samples(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2);
  audio.output_->Fill(samples, audio.pacer_.DueNs());
}

}  // namespace tavolen
