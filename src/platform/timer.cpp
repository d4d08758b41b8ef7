#include "platform/timer.h"

namespace tavolen {

std::int64_t TickTimeNs(std::int64_t n) {
  // n x 65536 / 1193182 seconds, exact to the nanosecond for any run length.
  __extension__ using Wide = __int128;
  return static_cast<std::int64_t>(static_cast<Wide>(n) * 65536 * 1'000'000'000 / 1193182);
}

}  // namespace tavolen
