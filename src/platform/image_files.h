// Pictures and sounds as files: the screen as a PNG with the palette
// applied, samples as a WAV file. Each returns false and sets error when
// the file cannot be written.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace tavolen {

bool WritePng(const std::string& path, const Screen& screen, std::string& error);
// 16-bit mono PCM.
bool WriteWav(const std::string& path, std::span<const std::int16_t> samples, int sampleRate, std::string& error);

}  // namespace tavolen
