// Error numbers of the runtime's error stop that the game's readers give.
#pragma once

namespace tavolen {

// A token in a text file that should be a number is none.
inline constexpr int kInvalidNumericFormat = 106;

}  // namespace tavolen
