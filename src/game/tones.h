// A sound effect: a tone of hz for ms milliseconds, then silence. Effects
// block: the game waits while they sound.
#pragma once

#include "platform/virtual_pc.h"

namespace tavolen {

inline void PlayTone(VirtualPC& pc, int hz, int ms) {
  Sound(pc, hz);
  Delay(pc, ms);
  NoSound(pc);
}

}  // namespace tavolen
