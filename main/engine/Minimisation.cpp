/*
 * Minimises a one-dimensional objective over fishing mortality in two stages. BracketMinimum walks
 * downhill from two starting points, using parabolic extrapolation and golden-ratio steps, until
 * it holds three points whose middle value is below both ends. BrentMinimum then narrows that
 * bracket by parabolic interpolation, falling back to golden-section steps when a parabola cannot
 * be trusted. Search chains the two and reports not found when bracketing gives up or Brent runs
 * out of iterations. Every evaluation is trapped, so an objective that throws leaves the previous
 * value in place and the search continues.
 */
#include "main/engine/Minimisation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "main/engine/EngineTraps.h"
#include "main/engine/modEngineUtilities.h"

namespace engine {
namespace {

using modUsefulFunctions::Shift3;
using modUsefulFunctions::Sign;

// The golden ratio: a default step past cx is 1.618034 times the last spacing.
constexpr double kGold = 1.618034;
// A parabolic step may reach at most 100 spacings (cx − bx) beyond cx.
constexpr double kParabolicReach = 100;
// Keeps the parabola's denominator away from zero while preserving its sign.
constexpr double kTiny = 1e-20;
constexpr double kBracketLimit = 100;
// One minus the reciprocal of the golden ratio: a golden-section step covers this share of the
// larger segment.
constexpr double kGoldenFraction = 0.381966;
// Added to the relative tolerance so that convergence at x = 0 still has a positive width.
constexpr double kAbsoluteTolerance = 1e-20;
constexpr int kIterations = 100;

// An evaluation that fails leaves `value` as it was, as the next statement would find it.
void Evaluate(const Objective& f, double F, double& value, const char* procedure) {
  Trapped("FUNCTION", procedure, [&] { value = f(F); });
}

}  // namespace

bool BracketMinimum(const Objective& f, double& ax, double& bx, double& cx, double& fa, double& fb,
                    double& fc, const char* procedure) {
  // F below 0 is no fishing mortality, and the objectives are constant there: a walk that heads
  // that way would never end.
  auto at = [&](double F, double& value) {
    // A point below 0 aborts the whole bracket with false instead of being clamped.
    if (F < 0) return false;
    Evaluate(f, F, value, procedure);
    return true;
  };
  // Swaps so the walk goes downhill from ax toward bx; e.g. ax = 0 and bx = 1e-8 give a first cx
  // of 2.618034e-8.
  if (fb > fa) {
    std::swap(ax, bx);
    std::swap(fa, fb);
  }
  cx = bx + kGold * (bx - ax);
  if (!at(cx, fc)) return false;
  while (fb >= fc && ax < kBracketLimit) {
    const double r = (bx - ax) * (fb - fc);
    const double q = (bx - cx) * (fb - fa);
    // u is the vertex of the parabola through (ax, fa), (bx, fb) and (cx, fc).
    double u =
        bx - ((bx - cx) * q - (bx - ax) * r) / (2 * Sign(std::max(std::fabs(q - r), kTiny), q - r));
    const double ulim = bx + kParabolicReach * (cx - bx);
    double fu = 0;
    // u lies strictly between bx and cx.
    if ((bx - u) * (u - cx) > 0) {
      if (!at(u, fu)) return false;
      // A minimum between bx and cx: the bracket becomes (bx, u, cx).
      if (fu < fc) {
        ax = bx;
        bx = u;
        fa = fb;
        fb = fu;
        return true;
      }
      // A minimum between ax and u: the bracket becomes (ax, bx, u).
      if (fu > fb) {
        cx = u;
        fc = fu;
        return true;
      }
      // The parabola gave no bracket, so a default golden step is taken past cx.
      u = cx + kGold * (cx - bx);
      if (!at(u, fu)) return false;
    } else if ((cx - u) * (u - ulim) > 0) {
      if (!at(u, fu)) return false;
      if (fu < fc) {
        bx = cx;
        cx = u;
        u = cx + kGold * (cx - bx);
        fb = fc;
        fc = fu;
        if (!at(u, fu)) return false;
      }
    } else if ((u - ulim) * (ulim - cx) >= 0) {
      u = ulim;
      if (!at(u, fu)) return false;
    } else {
      u = cx + kGold * (cx - bx);
      if (!at(u, fu)) return false;
    }
    // Drops the oldest point and continues with the last three.
    ax = bx;
    bx = cx;
    cx = u;
    fa = fb;
    fb = fc;
    fc = fu;
  }
  // True when the loop ended on fb < fc; false when ax reached the limit.
  return ax < kBracketLimit;
}

Minimum BrentMinimum(const Objective& f, double ax, double bx, double cx, double tol,
                     const char* procedure) {
  // a and b stay ordered; x is the best point so far, w the second best, v the previous w, and e
  // the step before last, which bounds how far a parabolic step may go.
  double a = std::min(ax, cx);
  double b = std::max(ax, cx);
  double x = bx, w = bx, v = bx;
  double d = 0, e = 0;
  double fx = 0;
  // bx is evaluated again rather than reusing fb from the bracket; a failed evaluation leaves fx
  // at 0.
  Evaluate(f, bx, fx, procedure);
  double fw = fx, fv = fx;
  for (int iteration = 1; iteration <= kIterations; ++iteration) {
    const double xm = 0.5 * (a + b);
    const double tol1 = tol * std::fabs(x) + kAbsoluteTolerance;
    const double tol2 = 2 * tol1;
    // Converged when both ends lie within 2·tol1 of x; e.g. tol = 1e-8 at x = 0.2 gives tol1 =
    // 2e-9, so each side must have shrunk to 4e-9.
    if (std::fabs(x - xm) <= tol2 - 0.5 * (b - a)) return Minimum{true, x, fx};
    bool golden = true;
    if (std::fabs(e) > tol1) {
      const double r = (x - w) * (fx - fv);
      double q = (x - v) * (fx - fw);
      double p = (x - v) * q - (x - w) * r;
      q = 2 * (q - r);
      if (q > 0) p = -p;
      q = std::fabs(q);
      const double etemp = e;
      e = d;
      // The parabolic step is accepted only if it moves less than half the step before last and
      // lands inside (a, b).
      if (std::fabs(p) < std::fabs(0.5 * q * etemp) && p > q * (a - x) && p < q * (b - x)) {
        golden = false;
        d = p / q;
        const double u = x + d;
        // Too close to an end, so the step becomes tol1 toward the midpoint.
        if (u - a < tol2 || b - u < tol2) d = Sign(tol1, xm - x);
      }
    }
    if (golden) {
      // Golden section into the larger of the two segments.
      e = x >= xm ? a - x : b - x;
      d = kGoldenFraction * e;
    }
    // A step is never shorter than tol1, so no two evaluations fall closer together than the
    // tolerance can resolve.
    const double u = std::fabs(d) >= tol1 ? x + d : x + Sign(tol1, d);
    double fu = 0;
    Evaluate(f, u, fu, procedure);
    // u is no worse than x: it becomes x, and the bracket shrinks to the side that holds u.
    if (fu <= fx) {
      if (u >= x) {
        a = x;
      } else {
        b = x;
      }
      Shift3(v, w, x, u);
      Shift3(fv, fw, fx, fu);
    } else {
      if (u < x) {
        a = u;
      } else {
        b = u;
      }
      if (fu <= fw || w == x) {
        v = w;
        w = u;
        fv = fw;
        fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u;
        fv = fu;
      }
    }
  }
  // After 100 iterations the best point is returned, but marked not found.
  return Minimum{false, x, fx};
}

Minimum Search(const Objective& f, double ax, double bx, double fa, double fb, double tol,
               const char* bracketing, const char* minimising) {
  double cx = 0, fc = 0;
  if (!BracketMinimum(f, ax, bx, cx, fa, fb, fc, bracketing)) return Minimum{};
  return BrentMinimum(f, ax, bx, cx, tol, minimising);
}

}  // namespace engine
