#include "parameters/ValueLimits.h"

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/clsDualval.h"
#include "platform/Numbers.h"

namespace valuelimits {

void SetLimits(clsDualval& value, Limits limits) {
  value.LowerLimit(limits.lower);
  value.UpperLimit(limits.upper);
}

void RestoreMissingLimits(clsDualval& value, Limits limits) {
  if (!value.LowerLimitEntered() &&
      (!value.UpperLimitEntered() || limits.lower < value.UpperLimit())) {
    value.LowerLimit(limits.lower);
  }
  if (!value.UpperLimitEntered() && limits.upper > value.LowerLimit()) {
    value.UpperLimit(limits.upper);
  }
}

void KeepAboveZero(clsDualval& value, Limits limits, const char* procedure, const char* owner,
                   const char* deliverable) {
  if (!value.LowerLimitEntered() || value.LowerLimit() > 0) return;
  errors::RunTrapped(errors::TrapSite{"SUB", procedure, owner, deliverable}, [&] {
    const std::string was = platform::FormatUserNumber(value.LowerLimit());
    value.LowerLimit(limits.lower);
    throw RaisedError(100, "Lower limit " + was + " of " + value.Name() +
                               " must be greater than 0; " +
                               platform::FormatUserNumber(limits.lower) + " is used instead");
  });
}

}  // namespace valuelimits
