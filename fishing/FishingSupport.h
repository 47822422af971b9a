#pragma once
#include <string>
#include <utility>

#include "errors/Trap.h"

namespace fishing {

inline constexpr const char* kDeliverable = "Tolvane.dll";
inline constexpr const char* kHelpFile = "orvanta.hlp";
// The most rows a year-and-F schedule holds.
inline constexpr long kMaxScheduleRows = 2000;
// The most years the schedule dialogs accept: no projection runs longer.
inline constexpr long kMaxNumYears = 2000;

// Runs one step of a procedure; an error in it is logged under the procedure's trap text and the
// procedure goes on with its next step.
template <typename Step>
bool Trapped(const char* kind, const char* procedure, const char* owner, Step&& step) noexcept {
  return errors::RunTrapped(errors::TrapSite{kind, procedure, owner, kDeliverable},
                            std::forward<Step>(step));
}

// The key of a schedule row's year or F in a parameter-file block.
std::string YearKey(long row);
std::string FValueKey(long row);

}  // namespace fishing
