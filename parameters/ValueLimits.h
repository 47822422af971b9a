#pragma once
#include <optional>
#include <string>

class clsDualval;

namespace valuelimits {

struct Limits {
  double lower;
  double upper;
};

// Lower, then upper, through the value's setters.
void SetLimits(clsDualval& value, Limits limits);
// After a value read its block: a limit the block left out gets its default again, so that the
// dialogs never accept a number the component cannot use. A default that would contradict the
// block's other limit is left out.
void RestoreMissingLimits(clsDualval& value, Limits limits);
// For a value that must stay above 0: a lower limit of 0 or less (read from a file) is raised to
// the default, with a log line under the trap text of `procedure` of `owner` in `deliverable`.
void KeepAboveZero(clsDualval& value, Limits limits, const char* procedure, const char* owner,
                   const char* deliverable);

// Tests a number against exclusive limits, either of which may be absent (a number that is not
// one is never within a limit). Empty when the number is allowed, else the message that names it
// `name`.
std::string LimitMessage(double x, std::optional<double> lower, std::optional<double> upper,
                         const std::string& name);
// Empty when a uniform range around `mean` stays within the limits, else the message giving the
// widest range allowed at that mean.
std::string UniformRangeMessage(double mean, double range, std::optional<double> lower,
                                std::optional<double> upper);

}  // namespace valuelimits
