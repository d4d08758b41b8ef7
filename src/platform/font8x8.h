// The 8 x 8 character set of code page 437: 256 glyphs of 8 rows, the most
// significant bit of a row being its leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace tavolen {

extern const std::array<std::array<std::uint8_t, 8>, 256> kFont8x8;

}  // namespace tavolen
