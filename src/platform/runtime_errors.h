// Error numbers of the runtime's error stop that the game's readers give,
// and those of failures the game does not expect.
#pragma once

namespace tavolen {

// A token in a text file that should be a number is none.
inline constexpr int kInvalidNumericFormat = 106;
// The memory ran out.
inline constexpr int kHeapOverflow = 203;
// Any other failure that reached the top of the program.
inline constexpr int kUnexpectedFailure = 217;

}  // namespace tavolen
