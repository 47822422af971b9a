#include "errors/Trap.h"

#include "errors/Pelagon_Error.h"
#include "errors/TrappedError.h"

namespace errors {

std::string TrapText(long number, const std::string& description, const std::string& kind,
                     const std::string& procedure, const std::string& owner,
                     const std::string& deliverable) {
  return std::to_string(number) + " " + description + " in " + kind + " " + procedure + " of " +
         owner + " (" + deliverable + ")";
}

void TrapError(const std::string& kind, const std::string& procedure, const std::string& owner,
               const std::string& deliverable) noexcept {
  ReportError(kind, procedure, owner, deliverable, false);
}

void ReportError(const std::string& kind, const std::string& procedure, const std::string& owner,
                 const std::string& deliverable, bool display) noexcept {
  try {
    TrappedError error = TrappedError::FromCurrentException();
    const std::string title =
        TrapText(error.Number, error.Description, kind, procedure, owner, deliverable);
    Pelagon_Error().HandleError(error, std::nullopt, title, display, true);
  } catch (...) {
    // Reporting an error must never end the program.
  }
}

}  // namespace errors
