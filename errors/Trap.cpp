#include "errors/Trap.h"

#include "errors/Pelagon_Error.h"
#include "errors/TrappedError.h"

namespace errors {

std::string TrapText(long number, const std::string& description, const std::string& kind,
                     const std::string& procedure, const std::string& owner,
                     const std::string& deliverable) {
  std::string where = kind;
  if (!kind.empty() && !procedure.empty()) where += " ";
  where += procedure;
  const std::string text = std::to_string(number) + " " + description + " in " + where;
  if (owner.empty()) return text + " ";
  return text + " of " + owner + " (" + deliverable + ")";
}

void TrapError(const std::string& kind, const std::string& procedure, const std::string& owner,
               const std::string& deliverable) noexcept {
  ReportError(kind, procedure, owner, deliverable, false);
}

namespace {

void Report(TrappedError& error, const std::string& kind, const std::string& procedure,
            const std::string& owner, const std::string& deliverable, bool display) {
  const std::string title =
      TrapText(error.Number, error.Description, kind, procedure, owner, deliverable);
  Pelagon_Error().HandleError(error, std::nullopt, title, display, true);
}

}  // namespace

void ReportError(const std::string& kind, const std::string& procedure, const std::string& owner,
                 const std::string& deliverable, bool display) noexcept {
  try {
    TrappedError error = TrappedError::FromCurrentException();
    Report(error, kind, procedure, owner, deliverable, display);
  } catch (...) {
    // Reporting an error must never end the program.
  }
}

void TrapError(const TrapSite& site) noexcept { ReportError(site, false); }

void ReportError(const TrapSite& site, bool display) noexcept {
  ReportError(site.Kind, site.Procedure, site.Owner, site.Deliverable, display);
}

void ReportRaised(const TrapSite& site, long number, const std::string& description,
                  bool display) noexcept {
  // The record a caught RaisedError would give, made without the throw: a damaged parameter file
  // raises one for every block it lacks, and a throw is dear under the sanitizers.
  try {
    TrappedError error;
    error.Number = number;
    error.Description = description;
    Report(error, site.Kind, site.Procedure, site.Owner, site.Deliverable, display);
  } catch (...) {
    // Reporting an error must never end the program.
  }
}

}  // namespace errors
