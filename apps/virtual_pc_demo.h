// A short demonstration of the virtual PC on the desktop: shapes, text,
// tones, the keyboard words, a moving block on the timer's pace, text mode
// with a typed line. Esc ends it.
#pragma once

#include "platform/virtual_pc.h"

namespace tavolen {

int RunVirtualPcDemo(VirtualPC& pc);

}  // namespace tavolen
