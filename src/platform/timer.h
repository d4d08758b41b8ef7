// The timer tick: 1193182 / 65536 times a second (about 18.2065 Hz) the
// installed handler runs, at any point of the game's flow and during every
// wait. A handler installs itself by saving the vector it replaces and
// chaining to it, as on the real machine.
#pragma once

#include <cstdint>

namespace tavolen {

inline constexpr double kTicksPerSecond = 1193182.0 / 65536.0;

// The virtual time of tick number n (n = 1 is the first tick after time 0).
std::int64_t TickTimeNs(std::int64_t n);

class TickHandler {
 public:
  virtual void OnTick() = 0;

 protected:
  ~TickHandler() = default;
};

class Timer {
 public:
  TickHandler* TickVector() const { return vector_; }
  void SetTickVector(TickHandler* handler) { vector_ = handler; }
  // One timer interrupt.
  void Tick() {
    if (TickHandler* handler = TickVector()) handler->OnTick();
  }

 private:
  TickHandler* vector_ = nullptr;
};

}  // namespace tavolen
