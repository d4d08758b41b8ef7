// The speaker's timeline as CSV: a header line "ms,hz", then one line per
// change, the time in milliseconds and the pitch heard from then on (0 for
// silence).
#pragma once

#include <span>
#include <string>

#include "platform/synthesizer.h"

namespace tavolen {

std::string SpeakerTimelineCsv(std::span<const SpeakerEvent> timeline);

}  // namespace tavolen
