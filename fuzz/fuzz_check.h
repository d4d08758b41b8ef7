// A property every input must keep; a broken one stops the fuzzer with a
// crash it reports, together with the input that broke it.
#pragma once

#include <cstdlib>

inline void Check(bool condition) {
  if (!condition) std::abort();
}
