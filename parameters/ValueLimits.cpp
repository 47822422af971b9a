/*
 * Applies default limits to a clsDualval and builds the messages shown when a number or a uniform
 * range breaks exclusive limits. The helpers that change limits go through clsDualval's own
 * setters, which refuse a lower limit at or above an entered upper limit.
 */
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
  // Example with defaults 0 and 100: a block holding only an upper limit of 5 gets the lower limit
  // 0, while a block holding only a lower limit of 200 gets no upper limit, since 100 is not above
  // 200.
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
    // The old limit is formatted before it is overwritten. The throw only carries the message to
    // the trap's log, and the raised limit stays in place.
    const std::string was = platform::FormatUserNumber(value.LowerLimit());
    value.LowerLimit(limits.lower);
    throw RaisedError(100, "Lower limit " + was + " of " + value.Name() +
                               " must be greater than 0; " +
                               platform::FormatUserNumber(limits.lower) + " is used instead");
  });
}

std::string LimitMessage(double x, std::optional<double> lower, std::optional<double> upper,
                         const std::string& name) {
  const auto num = [](double number) { return platform::FormatUserNumber(number, 15); };
  if (lower && upper) {
    if (x > *lower && x < *upper) return "";
    return "Allowed values: " + num(*lower) + " < " + name + " < " + num(*upper);
  }
  if (lower && !(x > *lower)) return name + " must be greater than " + num(*lower);
  if (upper && !(x < *upper)) return name + " must be smaller than " + num(*upper);
  return "";
}

std::string UniformRangeMessage(double mean, double range, std::optional<double> lower,
                                std::optional<double> upper) {
  double widest = 0;
  if (lower && !(mean - range / 2 > *lower)) {
    // Example: mean 10, range 6 and lower limit 8 put the low end at 7, so the widest range
    // allowed is 2 x (10 - 8) = 4.
    widest = 2 * (mean - *lower);
  } else if (upper && !(mean + range / 2 < *upper)) {
    widest = 2 * (*upper - mean);
  } else {
    return "";
  }
  return "When the Mean is " + platform::FormatUserNumber(mean, 15) +
         " the value for Range must \rbe smaller than " + platform::FormatUserNumber(widest, 15);
}

}  // namespace valuelimits
