// The three built-in tunes that the play loop picks from at random.
#pragma once

#include <array>
#include <string_view>

namespace tavolen {

inline constexpr int kTuneCount = 3;

// 1: "Greensleeves" (traditional, 16th century), in G minor, verse and the
//    second half of the refrain, with a few turns: 255 characters.
// 2: "Ode to Joy" (Beethoven's Ninth Symphony), as a quick march: 160.
// 3: the opening of "Fur Elise" (Beethoven), in C minor, legato: 123.
extern const std::array<std::string_view, kTuneCount> kTunes;

}  // namespace tavolen
