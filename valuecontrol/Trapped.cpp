#include "valuecontrol/Trapped.h"

#include <optional>

#include "errors/Pelagon_Error.h"
#include "errors/TrappedError.h"

namespace valuecontrol {

void LogTrappedError(const std::string& suffix) noexcept {
  try {
    TrappedError error = TrappedError::FromCurrentException();
    const std::string title = std::to_string(error.Number) + " " + error.Description + suffix;
    // The service holds no state, so one instance serves the whole library.
    static Pelagon_Error service;
    service.HandleError(error, std::nullopt, title, false, true);
  } catch (...) {
    // A handler must never end the program, not even when the log cannot take the error.
  }
}

}  // namespace valuecontrol
