#pragma once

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

}  // namespace valuelimits
