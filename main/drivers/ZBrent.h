#pragma once
#include <functional>
#include <vector>

namespace drivers {

// One evaluated point of the root search, in the order of evaluation.
struct ZBrentPoint {
  double F = 0;
  double f = 0;
};

enum class ZBrentEnd { Cancelled, Converged, NotConverged };

struct ZBrentOutcome {
  ZBrentEnd End = ZBrentEnd::Cancelled;
  // The two ends and one point per iteration; empty when cancelled.
  std::vector<ZBrentPoint> Record;
  // The answer of a converged search.
  double F = 0;
};

// What the search asks of its caller besides f: a progress step, and whether Cancel was pressed.
// Either may be empty.
struct ZBrentHooks {
  std::function<void()> IncrementProgress;
  std::function<bool()> CancelPressed;
};

// Brent's root search for f between x1 and x2 to within about 0.001, after one bisection step at
// x2 / 2. Ends that do not bracket a root are reported in a box "UNBRACKETED" and end the search
// as not converged. At most 103 evaluations of f. Errors of f and of the hooks are logged and the
// search goes on.
ZBrentOutcome ZBrent(double x1, double x2, const std::function<double(double)>& f,
                     const ZBrentHooks& hooks = {});

}  // namespace drivers
