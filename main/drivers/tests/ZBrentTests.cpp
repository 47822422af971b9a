#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "errors/RaisedError.h"
#include "main/drivers/ZBrent.h"
#include "main/lengthfreq/tests/ManagementTestSupport.h"
#include "testsupport/Seams.h"

namespace {

using drivers::ZBrent;
using drivers::ZBrentEnd;
using drivers::ZBrentOutcome;

// A probability as the run estimates it: k of n simulations fallen, k growing with F.
double P(double F, int n) { return std::floor(n * (1 - std::exp(-F))) / n; }
double Tenths(double F) { return std::min(1.0, std::floor(10 * F) / 10); }

// f with its calls and the hooks' calls counted.
struct Probe {
  Probe(std::function<double(double)> probability, double target)
      : p(std::move(probability)), X(target) {}

  std::function<double(double)> p;
  double X = 0;
  std::vector<double> calls;
  int steps = 0;
  int cancelAfter = 0;  // Cancel is pressed once this many evaluations have run (0: never)

  ZBrentOutcome Run(double x1, double x2) {
    drivers::ZBrentHooks hooks;
    hooks.IncrementProgress = [this] { ++steps; };
    hooks.CancelPressed = [this] {
      return cancelAfter > 0 && static_cast<int>(calls.size()) >= cancelAfter;
    };
    return ZBrent(
        x1, x2,
        [this](double F) {
          calls.push_back(F);
          return p(F) - X;
        },
        hooks);
  }
};

TEST(ZBrent, RangeCheckAtHalfTheUpperEndEndsTheSearchOnAnExactZero) {
  testsupport::MessageBoxes boxes;
  Probe probe{Tenths, 0.3};
  const ZBrentOutcome out = probe.Run(0, 0.7);
  EXPECT_EQ(out.End, ZBrentEnd::Converged);
  EXPECT_EQ(out.F, 0.35);
  EXPECT_EQ(probe.calls, (std::vector<double>{0, 0.7, 0.35}));
  ASSERT_EQ(out.Record.size(), 2u);  // the range-check point is not recorded
  EXPECT_EQ(out.Record[1].F, 0.7);
  EXPECT_DOUBLE_EQ(out.Record[1].f, 0.4);
  EXPECT_EQ(probe.steps, 3);
  EXPECT_EQ(boxes.Count(), 0u);
}

TEST(ZBrent, ExactZeroAtTheLowerEndIsTheAnswer) {
  // f(x1) = 0 with f(x2) > 0 still runs the range check; the answer is x1, not the far end.
  testsupport::MessageBoxes boxes;
  Probe probe{Tenths, 0.3};
  const ZBrentOutcome out = probe.Run(0.35, 1.0);
  EXPECT_EQ(out.End, ZBrentEnd::Converged);
  EXPECT_EQ(out.F, 0.35);
  EXPECT_EQ(probe.calls, (std::vector<double>{0.35, 1.0, 0.5}));
  EXPECT_EQ(out.Record.size(), 2u);
  EXPECT_EQ(boxes.Count(), 0u);
}

TEST(ZBrent, NarrowBracketConvergesInTheFirstIterationOnTheUpperEnd) {
  struct Case {
    double fAtRangeCheck;  // f(x2 / 2), the point with the smaller |f| in both cases
  };
  for (const Case c : {Case{0.01}, Case{-0.01}}) {
    Probe probe{[&](double F) { return F == 0 ? -0.5 : F == 0.0015 ? 0.4 : c.fAtRangeCheck; }, 0};
    const ZBrentOutcome out = probe.Run(0, 0.0015);
    EXPECT_EQ(out.End, ZBrentEnd::Converged);
    EXPECT_EQ(out.F, 0.0015) << c.fAtRangeCheck;
    EXPECT_EQ(probe.calls.size(), 3u);
    EXPECT_EQ(out.Record.size(), 2u);
  }
}

TEST(ZBrent, RecordHoldsEveryEvaluatedPointButTheRangeCheck) {
  for (int n : {10, 100, 1000}) {
    for (double X : {0.05, 0.1, 0.5, 0.85}) {
      Probe probe{[n](double F) { return P(F, n); }, X};
      const ZBrentOutcome out = probe.Run(0, 4.0);
      ASSERT_EQ(out.End, ZBrentEnd::Converged) << n << " " << X;
      ASSERT_EQ(probe.calls.size(), out.Record.size() + 1);
      EXPECT_EQ(probe.calls[2], 2.0);
      for (std::size_t i = 0; i < out.Record.size(); ++i) {
        const double F = probe.calls[i < 2 ? i : i + 1];
        EXPECT_EQ(out.Record[i].F, F);
        EXPECT_EQ(out.Record[i].f, P(F, n) - X);
      }
      EXPECT_EQ(out.F, out.Record.back().F);
      EXPECT_EQ(probe.steps, static_cast<int>(out.Record.size()) + 1);
      // The answer lies where P crosses X, to within the search's tolerance.
      const double tol = 2 * (6e-8 * out.F + 0.0005);
      EXPECT_LE(P(out.F - tol, n), X) << n << " " << X;
      EXPECT_GE(P(out.F + tol, n), X) << n << " " << X;
      EXPECT_LE(probe.calls.size(), 103u);
    }
  }
}

TEST(ZBrent, CancelAfterAnyEvaluationEndsTheSearchThere) {
  Probe whole{[](double F) { return P(F, 1000); }, 0.1};
  whole.Run(0, 4.0);
  ASSERT_EQ(whole.calls.size(), 6u);  // so the last case presses Cancel after the last iterate
  for (int after : {1, 2, 3, 4, 6}) {
    Probe probe{[](double F) { return P(F, 1000); }, 0.1};
    probe.cancelAfter = after;
    const ZBrentOutcome out = probe.Run(0, 4.0);
    EXPECT_EQ(out.End, ZBrentEnd::Cancelled) << after;
    EXPECT_TRUE(out.Record.empty());
    EXPECT_EQ(probe.calls.size(), static_cast<std::size_t>(after));
  }
}

TEST(ZBrent, HundredIterationsWithoutConvergenceMakeAtMost103Evaluations) {
  // A step at 1 inside an enormous bracket: bisection cannot narrow it in 100 iterations.
  Probe probe{[](double F) { return F >= 1 ? 1.0 : 0.0; }, 0.5};
  const ZBrentOutcome out = probe.Run(0, 1e200);
  EXPECT_EQ(out.End, ZBrentEnd::NotConverged);
  EXPECT_EQ(probe.calls.size(), 103u);
  EXPECT_EQ(out.Record.size(), 102u);
  EXPECT_EQ(probe.steps, 103);
}

TEST(ZBrent, UnbracketedEndsAreNotConvergedAfterTheirBox) {
  struct Case {
    double X;
    double x2;
  };
  // P(0) above X; and P below X at both ends.
  for (const Case c : {Case{-0.1, 1.0}, Case{0.9, 0.3}}) {
    testsupport::MessageBoxes boxes;
    Probe probe{Tenths, c.X};
    const ZBrentOutcome out = probe.Run(0, c.x2);
    EXPECT_EQ(out.End, ZBrentEnd::NotConverged);
    EXPECT_EQ(probe.calls.size(), 2u);
    EXPECT_EQ(out.Record.size(), 2u);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().prompt, "UNBRACKETED");
    EXPECT_EQ(boxes.Last().buttons, 0);
    EXPECT_EQ(boxes.Last().title, "");  // the program's title
  }
}

TEST(ZBrent, TrappedErrorsAreLoggedAndTheSearchGoesOn) {
  mgmttest::Log log;
  drivers::ZBrentHooks hooks;
  hooks.IncrementProgress = [] { throw RaisedError(6, "Overflow"); };
  int calls = 0;
  const ZBrentOutcome out = ZBrent(
      0, 3.0,
      [&](double F) {
        if (++calls == 4) throw RaisedError(11, "Division by zero");
        return P(F, 100) - 0.1;
      },
      hooks);
  EXPECT_EQ(out.End, ZBrentEnd::Converged);
  EXPECT_EQ(log.Count("6 Overflow in FUNCTION ZBrent of frmSimpleModel (Orvanta.exe)"),
            out.Record.size() + 1);
  EXPECT_EQ(log.Count("11 Division by zero in FUNCTION ZBrent of frmSimpleModel (Orvanta.exe)"),
            1u);
}

}  // namespace
