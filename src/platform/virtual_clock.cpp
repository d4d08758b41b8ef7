/*
 * Time and count advance before the handler runs, which sees them.
 */
#include "platform/virtual_clock.h"

namespace tavolen {

void VirtualClock::FireNextTick(Timer& timer) {
  nowNs_ = NextTickNs();
  ++ticksFired_;
  timer.Tick();
}

}  // namespace tavolen
