// The last word of every program of the game: a failure that escapes its
// work is reported on standard error after the program's name, and the
// program ends with exit code 70 (an internal failure), never by a crash.
#pragma once

#include <exception>
#include <functional>
#include <iostream>
#include <string_view>

namespace tavolen {

inline constexpr int kInternalFailure = 70;

inline int ReportingFailures(std::string_view program, const std::function<int()>& work) {
  try {
    return work();
  } catch (const std::exception& failure) {
    std::cerr << program << ": " << failure.what() << '\n';
  } catch (...) {
    std::cerr << program << ": a failure of an unknown kind\n";
  }
  return kInternalFailure;
}

}  // namespace tavolen
