#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "errors/ErrorLogging.h"
#include "errors/RaisedError.h"
#include "main/engine/Minimisation.h"
#include "testsupport/Seams.h"

namespace {

using engine::BracketMinimum;
using engine::BrentMinimum;
using engine::Objective;

// Keeps every point the objective was asked about.
struct Recorded {
  explicit Recorded(std::function<double(double)> g)
      : f([this, g](double F) {
          points.push_back(F);
          return g(F);
        }) {}
  std::vector<double> points;
  Objective f;
};

double Lowest(const std::vector<double>& points) {
  double lowest = points.front();
  for (double p : points) lowest = std::min(lowest, p);
  return lowest;
}

TEST(Minimisation, BracketsAndFindsTheMinimumOfAParabola) {
  const Objective f = [](double F) { return (F - 2) * (F - 2); };
  double ax = 0, bx = 1e-8, cx = 0, fa = f(ax), fb = f(bx), fc = 0;
  ASSERT_TRUE(BracketMinimum(f, ax, bx, cx, fa, fb, fc, "CalcMSYmnBrak"));
  EXPECT_LT(std::min(ax, cx), 2);
  EXPECT_GT(std::max(ax, cx), 2);
  EXPECT_LE(fb, fa);
  EXPECT_LE(fb, fc);
  EXPECT_EQ(fa, f(ax));
  EXPECT_EQ(fb, f(bx));
  EXPECT_EQ(fc, f(cx));

  const engine::Minimum minimum = BrentMinimum(f, ax, bx, cx, 1e-8, "CalcMSYBrent");
  ASSERT_TRUE(minimum.Found);
  EXPECT_NEAR(minimum.X, 2, 1e-7);
  EXPECT_NEAR(minimum.Value, 0, 1e-14);
  EXPECT_EQ(minimum.Value, f(minimum.X));
}

TEST(Minimisation, WalksWithoutBracketGiveUp) {
  struct Case {
    const char* name;
    std::function<double(double)> g;
  } cases[] = {
      {"falls for ever", [](double F) { return -F; }},
      {"flat", [](double) { return 3.0; }},
  };
  for (const Case& c : cases) {
    const Objective f = c.g;
    double ax = 0, bx = 1e-8, cx = 0, fa = f(ax), fb = f(bx), fc = 0;
    EXPECT_FALSE(BracketMinimum(f, ax, bx, cx, fa, fb, fc, "YperRmnbrak")) << c.name;
    EXPECT_GE(ax, 100) << c.name;
    EXPECT_LT(ax, 1000) << c.name;  // it stops at the first pass past the limit
  }
}

// Rising from the start sends the walk towards negative F, where the front ends' objectives are
// constant: it stops at once instead of walking for ever.
TEST(Minimisation, AWalkHeadingBelowZeroStops) {
  for (auto g : {std::function<double(double)>([](double F) { return F; }),
                 std::function<double(double)>([](double F) { return F < 0 ? 1.0 : 1.0 + F; })}) {
    Recorded objective(g);
    double ax = 0, bx = 1e-8, cx = 0, fa = g(ax), fb = g(bx), fc = 0;
    EXPECT_FALSE(BracketMinimum(objective.f, ax, bx, cx, fa, fb, fc, "BiomassTargetmnBrak"));
    for (double F : objective.points) EXPECT_GE(F, 0);
  }
  // Starting higher up, the walk goes down as far as 0 and no further.
  Recorded objective([](double F) { return F; });
  double ax = 5, bx = 4, cx = 0, fa = 5, fb = 4, fc = 0;
  EXPECT_FALSE(BracketMinimum(objective.f, ax, bx, cx, fa, fb, fc, "BiomassTargetmnBrak"));
  ASSERT_FALSE(objective.points.empty());
  EXPECT_GE(Lowest(objective.points), 0);
}

TEST(Minimisation, BrentOnAFlatObjectiveSettlesInsideTheBracket) {
  const Objective f = [](double) { return 7.0; };
  const engine::Minimum minimum = BrentMinimum(f, 0, 1, 2, 1e-8, "YperRBrent");
  ASSERT_TRUE(minimum.Found);
  EXPECT_EQ(minimum.Value, 7);
  EXPECT_GE(minimum.X, 0);
  EXPECT_LE(minimum.X, 2);
}

// Without a relative tolerance the bracket would have to be narrower than the spacing of doubles
// near 2: the iterations run out, and that is no minimum, whatever x was reached.
TEST(Minimisation, BrentOutOfIterationsFindsNothing) {
  Recorded objective([](double F) { return (F - 2) * (F - 2); });
  const engine::Minimum minimum = BrentMinimum(objective.f, 0, 1, 5, 0, "CalcMSYBrent");
  EXPECT_FALSE(minimum.Found);
  EXPECT_EQ(objective.points.size(), 101u);  // one at bx, one per iteration
  EXPECT_FALSE(
      engine::Search(objective.f, 0, 1e-8, 4, objective.f(1e-8), 0, "CalcMSYmnBrak", "CalcMSYBrent")
          .Found);
}

// A failing evaluation is logged under the search's name and leaves the value it would have set.
TEST(Minimisation, FailingEvaluationIsLoggedAndTheSearchGoesOn) {
  testsupport::DriveC drive;
  const Objective f = [](double F) {
    if (F > 1 && F < 1.1) throw RaisedError(6, "Overflow");
    return (F - 2) * (F - 2);
  };
  const engine::Minimum minimum =
      engine::Search(f, 0, 1e-8, 4, f(1e-8), 1e-8, "YperRmnbrak", "YperRBrent");
  EXPECT_TRUE(minimum.Found);
  EXPECT_NEAR(minimum.X, 2, 1e-7);
  BrentMinimum(f, 1, 1.05, 3, 1e-8, "YperRBrent");
  const std::string log = testsupport::ReadAll(ErrorLogging::TodaysLogPath());
  EXPECT_NE(log.find("6 Overflow in FUNCTION YperRBrent of clsSimpleModel (Orvanta.exe)"),
            std::string::npos)
      << log;
}

}  // namespace
