// Waiting for a key the way the menu screens do: polling without a pause.
#pragma once

#include "platform/virtual_pc.h"

namespace tavolen {

// Calls GetKeyEvent until it yields a keystroke and returns its KeyCode.
KeyCode WaitForKeystroke(VirtualPC& pc);

}  // namespace tavolen
