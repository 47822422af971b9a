#pragma once
#include <string>

#include "errors/Trap.h"

namespace mortality {

inline constexpr const char* kDeliverable = "Dramsel.dll";
inline constexpr const char* kHelpFile = "orvanta.hlp";

// The deliverable's own error texts, by number ("" for a number it does not know).
std::string Text(long number);
// Raises object-error base + number with the table's text.
[[noreturn]] void RaiseOwn(long number, const std::string& source);

// Runs one step; an error in it is logged under the procedure's trap text and the caller goes on.
template <typename Step>
bool Trapped(const char* kind, const char* procedure, const char* owner, Step&& step) noexcept {
  return errors::RunTrapped(errors::TrapSite{kind, procedure, owner, kDeliverable},
                            std::forward<Step>(step));
}

// A dialog's Help button; a failure is told in a box with OK and Cancel, titled with the handler.
void ShowDialogHelp(long context, const std::string& form);

}  // namespace mortality
