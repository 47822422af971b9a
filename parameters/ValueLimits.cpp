#include "parameters/ValueLimits.h"

#include "parameters/clsDualval.h"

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

}  // namespace valuelimits
