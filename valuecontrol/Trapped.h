#pragma once
#include <string>

namespace valuecontrol {

// Logs the error being handled (call only inside a catch block) as its number, a blank, its
// description and the suffix naming the procedure; shows nothing and never throws.
void LogTrappedError(const std::string& suffix) noexcept;

// Runs one step of a handler; an error in it is logged and the handler goes on.
template <typename Step>
void Trapped(const std::string& suffix, Step&& step) noexcept {
  try {
    step();
  } catch (...) {
    LogTrappedError(suffix);
  }
}

}  // namespace valuecontrol
