/*
 * Reports the pitch heard, which is silence unless both gate bits are set.
 */
#include "platform/speaker.h"

namespace tavolen {

double Speaker::AudibleHz() const {
  if ((Port61() & 3) != 3) return 0;
  const std::uint16_t divisor = Divisor();
  return kTimerInputHz / (divisor == 0 ? 65536.0 : double(divisor));
}

}  // namespace tavolen
