/*
 * Writes the screen as an RGB PNG through libpng's simplified API, and samples as a WAV with a
 * 44-byte header. Both share the open and close helpers, which put the system's reason into error.
 */
#include "platform/image_files.h"

#include <png.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/render_frame.h"

namespace tavolen {
namespace {

std::FILE* OpenForWriting(const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) error = "cannot write " + path + ": " + std::strerror(errno);
  return file;
}

// Closes the file and reports whether everything written reached it.
bool CloseWritten(std::FILE* file, const std::string& path, std::string& error) {
  const bool writeFailed = std::ferror(file) != 0;
  // Both values are read before fclose, which can change errno, because ferror must be asked while
  // the stream is still open.
  const int writeErrno = errno;
  if (std::fclose(file) != 0 || writeFailed) {
    error = "cannot write " + path + ": " + std::strerror(writeFailed ? writeErrno : errno);
    return false;
  }
  return true;
}

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int byteCount) {
  for (int i = 0; i < byteCount; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<std::uint8_t>& bytes, const char (&tag)[5]) { bytes.insert(bytes.end(), tag, tag + 4); }

std::vector<std::uint8_t> WavBytes(std::span<const std::int16_t> samples, int sampleRate) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(44 + dataSize);
  PutTag(bytes, "RIFF");
  // The RIFF size counts everything after its own 8 bytes: 1000 samples give a data size of 2000,
  // a RIFF size of 2036 and a 2044-byte file.
  PutLittleEndian(bytes, 36 + dataSize, 4);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutLittleEndian(bytes, 16, 4);  // size of the format block
  PutLittleEndian(bytes, 1, 2);   // PCM
  PutLittleEndian(bytes, 1, 2);   // mono
  PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate), 4);
  // Bytes per second, then the block alignment of one 16-bit mono sample.
  PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate) * kBytesPerSample, 4);
  PutLittleEndian(bytes, kBytesPerSample, 2);
  PutLittleEndian(bytes, 16, 2);  // bits per sample
  PutTag(bytes, "data");
  PutLittleEndian(bytes, dataSize, 4);
  // The cast keeps the two's-complement bits, which are written low byte first.
  for (std::int16_t sample : samples) PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

}  // namespace

bool WritePng(const std::string& path, const Screen& screen, std::string& error) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(kScreenWidth * kScreenHeight * 3));
  for (const Rgb& pixel : RenderFrame(screen)) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});

  std::FILE* file = OpenForWriting(path, error);
  if (file == nullptr) return false;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 lets libpng take the rows as tightly packed RGB, 3 bytes per pixel.
  const bool encoded = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
  if (!encoded) error = "cannot write " + path + ": " + image.message;
  png_image_free(&image);
  // CloseWritten is evaluated first, so the file is closed even when encoding failed; a close
  // failure replaces the encoder's message in error.
  return CloseWritten(file, path, error) && encoded;
}

bool WriteWav(const std::string& path, std::span<const std::int16_t> samples, int sampleRate, std::string& error) {
  // The RIFF sizes are 32-bit numbers.
  if (samples.size() > (std::numeric_limits<std::uint32_t>::max() - 36) / 2) {
    error = "cannot write " + path + ": too many samples for a WAV file";
    return false;
  }
  const std::vector<std::uint8_t> bytes = WavBytes(samples, sampleRate);
  std::FILE* file = OpenForWriting(path, error);
  if (file == nullptr) return false;
  // The return value is not checked here; a failed fwrite sets the stream's error flag, which
  // CloseWritten reports.
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  return CloseWritten(file, path, error);
}

}  // namespace tavolen
