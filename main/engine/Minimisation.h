#pragma once
#include <functional>

namespace engine {

// The objective of a search over fishing mortality F.
using Objective = std::function<double(double)>;

// Walks downhill from ax and bx (with their values fa and fb) until cx lies beyond a point bx
// that is lower than both ends. Equal values go on walking; the walk gives up, false, once ax
// reaches 100 or a point would fall below F = 0. Errors of an evaluation are logged under
// `procedure` and leave the value it would have set as it was.
bool BracketMinimum(const Objective& f, double& ax, double& bx, double& cx, double& fa, double& fb,
                    double& fc, const char* procedure);

struct Minimum {
  bool Found = false;
  double X = 0;
  double Value = 0;
};

// Brent's minimisation within the bracket ax, bx, cx to the relative tolerance `tol` (plus 1e-20).
// Not found after 100 iterations.
Minimum BrentMinimum(const Objective& f, double ax, double bx, double cx, double tol,
                     const char* procedure);

// Brackets from ax, bx and minimises: not found when either step fails.
Minimum Search(const Objective& f, double ax, double bx, double fa, double fb, double tol,
               const char* bracketing, const char* minimising);

}  // namespace engine
