#include "main/drivers/ZBrent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "errors/Trap.h"
#include "main/drivers/DriverServices.h"
#include "main/drivers/ProgressSteps.h"
#include "main/drivers/clsDrivers.h"
#include "main/model/Orvanta.h"
#include "platform/MessageBox.h"

namespace drivers {

namespace {

constexpr double kEps = 3.0e-8;
constexpr double kTol = 0.001;
constexpr int kItMax = 100;

// Each step is trapped on its own, so an error in one evaluation or progress step leaves the
// value it would have set as it was and the search goes on.
class Steps {
 public:
  Steps(const std::function<double(double)>& f, const ZBrentHooks& hooks) : f_(f), hooks_(hooks) {}

  void Evaluate(double x, double& fx) {
    Trapped([&] { fx = f_(x); });
  }
  void IncrementProgress() {
    if (hooks_.IncrementProgress) Trapped([&] { hooks_.IncrementProgress(); });
  }
  bool CancelPressed() {
    bool pressed = false;
    if (hooks_.CancelPressed) Trapped([&] { pressed = hooks_.CancelPressed(); });
    return pressed;
  }
  void Unbracketed() {
    Trapped([] { platform::MsgBox("UNBRACKETED", platform::box::OkOnly, ""); });
  }

 private:
  template <typename Body>
  static void Trapped(Body&& body) {
    errors::RunTrapped({"FUNCTION", "ZBrent", "frmSimpleModel", orvanta::kDeliverable},
                       std::forward<Body>(body));
  }

  const std::function<double(double)>& f_;
  const ZBrentHooks& hooks_;
};

ZBrentOutcome Closed(ZBrentEnd end, std::vector<ZBrentPoint>& record, double F = 0) {
  return {end, std::move(record), F};
}

}  // namespace

ZBrentOutcome ZBrent(double x1, double x2, const std::function<double(double)>& f,
                     const ZBrentHooks& hooks) {
  Steps step(f, hooks);
  std::vector<ZBrentPoint> record;
  double a = x1, b = x2, c = 0, d = 0, e = 0;
  double fa = 0, fb = 0, fc = 0;

  step.IncrementProgress();
  step.Evaluate(a, fa);
  if (step.CancelPressed()) return {};
  record.push_back({a, fa});
  if (step.CancelPressed()) return {};
  step.Evaluate(b, fb);
  step.IncrementProgress();
  if (step.CancelPressed()) return {};
  record.push_back({b, fb});

  // One bisection step towards 0 first: the upper end was found by widening, so the root often
  // lies well below it.
  if (fa <= 0 && fb > 0) {
    c = b / 2;
    step.Evaluate(c, fc);
    if (step.CancelPressed()) return {};
    step.IncrementProgress();
    if (fc < 0) {
      a = c;
      fa = fc;
    } else if (fc > 0) {
      b = c;
      fb = fc;
    } else {
      return Closed(ZBrentEnd::Converged, record, c);
    }
  }

  // Iterating on without a bracket ends on a point that is no root.
  if (fa * fb > 0) {
    step.Unbracketed();
    return Closed(ZBrentEnd::NotConverged, record);
  }

  fc = fb;
  for (int iter = 1; iter <= kItMax; ++iter) {
    if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
      c = a;
      fc = fa;
      d = b - a;
      e = d;
    }
    if (std::fabs(fc) < std::fabs(fb)) {
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const double tol1 = 2 * kEps * std::fabs(b) + 0.5 * kTol;
    const double xm = 0.5 * (c - b);
    if (std::fabs(xm) <= tol1 || fb == 0) {
      // An exact root is the answer; otherwise the point evaluated last, which lies within the
      // tolerance of the bracket. The exact root may be x1, far from the last point.
      return Closed(ZBrentEnd::Converged, record, fb == 0 ? b : record.back().F);
    }
    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      const double s = fb / fa;
      double p = 0, q = 0;
      if (a == c) {
        p = 2 * xm * s;
        q = 1 - s;
      } else {
        q = fa / fc;
        const double r = fb / fc;
        p = s * (2 * xm * q * (q - r) - (b - a) * (r - 1));
        q = (q - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      const double min1 = 3 * xm * q - std::fabs(tol1 * q);
      const double min2 = std::fabs(e * q);
      if (2 * p < std::min(min1, min2)) {
        e = d;
        d = p / q;
      } else {
        d = xm;
        e = d;
      }
    } else {
      d = xm;
      e = d;
    }
    a = b;
    fa = fb;
    if (std::fabs(d) > tol1) {
      b += d;
    } else {
      b += xm >= 0 ? std::fabs(tol1) : -std::fabs(tol1);
    }
    step.Evaluate(b, fb);
    step.IncrementProgress();
    if (step.CancelPressed()) return {};
    record.push_back({b, fb});
  }
  return Closed(ZBrentEnd::NotConverged, record);
}

}  // namespace drivers

drivers::ZBrentOutcome clsDrivers::ZBrent(double x1, double x2, double X) {
  errors::RunTrapped({"FUNCTION", "ZBrent", "frmSimpleModel", orvanta::kDeliverable},
                     [&] { services_.Enabled(false); });
  // An evaluation that could not give a probability (the user cancelled its cross-check or gave
  // up its draws) ends the search at the Cancel test that follows it.
  bool ended = false;
  const auto f = [&](double F) {
    const std::optional<double> P = TransientSSBRefPt(F);
    if (!P) ended = true;
    return P.value_or(0) - X;
  };
  drivers::ZBrentHooks hooks;
  hooks.IncrementProgress = [&] { IncrementProgress(); };
  hooks.CancelPressed = [&] { return ended || OwnSteps().CancelPressed(); };
  return drivers::ZBrent(x1, x2, f, hooks);
}
