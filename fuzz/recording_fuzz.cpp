// Feeds arbitrary bytes to the recording reader: it must never read outside
// the data, a refusal names a line of the text, and a recording it accepts
// must be written and read back to the same recording.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "fuzz_check.h"
#include "recording/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tavolen::RecordingReading reading = tavolen::ReadRecording(text);
  if (const auto* error = std::get_if<tavolen::RecordingError>(&reading)) {
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    Check(error->line >= 1 && static_cast<std::size_t>(error->line) <= lines + 1);
    Check(!error->message.empty());
    return 0;
  }
  const auto& recording = std::get<tavolen::Recording>(reading);
  const tavolen::RecordingReading again = tavolen::ReadRecording(tavolen::WriteRecording(recording));
  Check(std::holds_alternative<tavolen::Recording>(again) && std::get<tavolen::Recording>(again) == recording);
  return 0;
}
