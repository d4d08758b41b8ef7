// Feeds arbitrary bytes to the replay script reader: it must never read
// outside the text, and every script it takes must keep the promises the
// runner relies on: lines in order, waits that add up within the virtual
// clock's reach, keys only where keys are pressed, a file for every snapshot.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "fuzz_check.h"
#include "replay/replay_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tavolen::ReplayScript script = tavolen::ParseReplayScript(text);
  if (const auto* error = std::get_if<tavolen::ReplayScriptError>(&script)) {
    Check(error->line >= 1 && static_cast<std::size_t>(error->line) <= size + 1);
    Check(!error->message.empty());
    return 0;
  }
  std::int64_t totalMs = 0;
  int lastLine = 0;
  for (const tavolen::ReplayCommand& command : std::get<std::vector<tavolen::ReplayCommand>>(script)) {
    Check(command.line > lastLine);
    lastLine = command.line;
    Check(command.waitMs >= 0);
    totalMs += command.waitMs;
    Check(totalMs <= tavolen::kLongestReplayMs);
    Check(command.action == tavolen::ReplayAction::Keys || command.keys.empty());
    const bool snapshot = command.action != tavolen::ReplayAction::Wait &&
                          command.action != tavolen::ReplayAction::Keys && command.action != tavolen::ReplayAction::Set;
    Check(snapshot == !command.file.empty());
  }
  return 0;
}
