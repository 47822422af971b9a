#pragma once
#include <string>
#include <utility>

namespace errors {

// Where a trap handler sits: kind of procedure, procedure, class or form, deliverable file name.
struct TrapSite {
  std::string Kind;
  std::string Procedure;
  std::string Owner;
  std::string Deliverable;
};

// The text a trap handler logs: number, blank, description, " in ", kind (SUB, FUNCTION,
// PROPERTY LET, PROPERTY GET, PROPERTY SET), blank, procedure, " of ", class or form, " (",
// deliverable file name, ")". A few handlers name less: without a kind or a procedure the other
// stands alone; without an owner the text ends after the procedure and a blank.
std::string TrapText(long number, const std::string& description, const std::string& kind,
                     const std::string& procedure, const std::string& owner,
                     const std::string& deliverable);

// For use inside a catch block: logs the error being handled under that text, shows nothing,
// and lets the caller go on. Never throws.
void TrapError(const std::string& kind, const std::string& procedure, const std::string& owner,
               const std::string& deliverable) noexcept;
void TrapError(const TrapSite& site) noexcept;

// As TrapError; with `display` the user also sees the error in a box titled with that text.
void ReportError(const std::string& kind, const std::string& procedure, const std::string& owner,
                 const std::string& deliverable, bool display) noexcept;
void ReportError(const TrapSite& site, bool display) noexcept;

// Logs error `number` as raised at the site and trapped there (shown too with `display`), as
// TrapError would inside a catch block. Never throws.
void ReportRaised(const TrapSite& site, long number, const std::string& description,
                  bool display = false) noexcept;

// "Trap the error and go on with the next statement": runs one step; an error in it is logged
// under the site's trap text (and shown too with `display`). Returns whether the step succeeded.
template <typename Step>
bool RunTrapped(const TrapSite& site, Step&& step, bool display = false) noexcept {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (...) {
    ReportError(site, display);
    return false;
  }
}

}  // namespace errors
