#pragma once
#include <string>

namespace errors {

// The text a trap handler logs: number, blank, description, " in ", kind (SUB, FUNCTION,
// PROPERTY LET, PROPERTY GET, PROPERTY SET), blank, procedure, " of ", class or form, " (",
// deliverable file name, ")".
std::string TrapText(long number, const std::string& description, const std::string& kind,
                     const std::string& procedure, const std::string& owner,
                     const std::string& deliverable);

// For use inside a catch block: logs the error being handled under that text, shows nothing,
// and lets the caller go on. Never throws.
void TrapError(const std::string& kind, const std::string& procedure, const std::string& owner,
               const std::string& deliverable) noexcept;

// As TrapError; with `display` the user also sees the error in a box titled with that text.
void ReportError(const std::string& kind, const std::string& procedure, const std::string& owner,
                 const std::string& deliverable, bool display) noexcept;

}  // namespace errors
