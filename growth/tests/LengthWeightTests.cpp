/*
 * Checks clsLengthWeight without a dialog: its starting names and limits, the weight alpha ·
 * length^beta, the order in which Weight reports problems, saving and loading, Copy and
 * SetNothingEntered. Weight takes optional alpha and beta arguments that replace the entered
 * values for that one call. RaisedBy catches the raised error so that its number and text can be
 * compared.
 */
#include <gtest/gtest.h>

#include <functional>

#include "growth/clsLengthWeight.h"
#include "parameters/clsDualval.h"
#include "testsupport/Raised.h"
#include "testsupport/Seams.h"

namespace {

using testsupport::ExpectClose;
using testsupport::RaisedBy;

class LengthWeight : public ::testing::Test {
 protected:
  void Enter(double alpha, double beta) {
    lw_.Alpha()->Value(alpha);
    lw_.Beta()->Value(beta);
  }

  testsupport::DriveC drive_;
  clsLengthWeight lw_;
};

TEST_F(LengthWeight, StartsNamedWithLimitsAndNothingEntered) {
  EXPECT_EQ(lw_.Name(), "clsLengthWeight");
  EXPECT_EQ(lw_.Alpha()->Name(), "Alpha (Length-weight)");
  EXPECT_EQ(lw_.Beta()->Name(), "Beta (Length-weight)");
  EXPECT_FALSE(lw_.AllPropertiesEntered());
  EXPECT_EQ(lw_.Alpha()->LowerLimit(), 1E-08);
  EXPECT_EQ(lw_.Alpha()->UpperLimit(), 10);
  EXPECT_EQ(lw_.Beta()->LowerLimit(), 1);
  EXPECT_EQ(lw_.Beta()->UpperLimit(), 10);
}

TEST_F(LengthWeight, WeightAtLength) {
  Enter(0.01, 3);
  const struct {
    double length;
    std::optional<Value> alpha, beta;
    double weight;
  } cases[] = {
      {0, std::nullopt, std::nullopt, 0},
      {10, std::nullopt, std::nullopt, 10},
      {50, std::nullopt, std::nullopt, 1250},
      {2, std::string("3"), 2L, 12},
      {10, 20.0, 3.0, 20000},  // the limits are not applied
      {4, std::nullopt, 0.5, 0.02},
  };
  for (const auto& c : cases) ExpectClose(lw_.Weight(c.length, c.alpha, c.beta), c.weight);
}

TEST_F(LengthWeight, ChecksAlphaThenBetaThenLength) {
  clsLengthWeight empty;
  Enter(0.01, 3);
  const struct {
    std::function<void()> call;
    long number;
    const char* text;
  } cases[] = {
      {[&] { empty.Weight(-1); }, 100, "Alpha missing"},
      {[&] { empty.Weight(-1, 1.0); }, 100, "Beta missing"},
      {[&] { lw_.Weight(10, 0.0, 3.0); }, 33, "Alpha must be a number > 0"},
      {[&] { lw_.Weight(10, std::string("a")); }, 33, "Alpha must be a number > 0"},
      {[&] { lw_.Weight(10, std::string("inf")); }, 33, "Alpha must be a number > 0"},
      {[&] { lw_.Weight(10, std::nullopt, Value()); }, 33, "Beta must be a number > 0"},
      {[&] { lw_.Weight(-1); }, 26, "Length must be a positive number"},
      {[&] { lw_.Weight(1e300, 10.0, 10.0); }, 6, "Overflow"},
  };
  // Missing alpha comes before missing beta, and both come before a bad length. An argument stands
  // in for a missing value, so `empty.Weight(-1, 1.0)` gets past alpha and fails on beta.
  // (1e300)^10 overflows a double and raises number 6.
  for (const auto& c : cases) {
    const auto raised = RaisedBy(c.call);
    EXPECT_EQ(raised.number, c.number) << c.text;
    EXPECT_EQ(raised.text, c.text);
  }
}

TEST_F(LengthWeight, BlocksRoundTripInTheirOrder) {
  testsupport::TempDir dir;
  const std::string file = dir.File("lw.txt");
  Enter(0.0123, 2.95);
  // Beta is made uncertain so that the round trip covers distribution and range as well as the
  // mean.
  lw_.Beta()->UseUncertain(true);
  lw_.Beta()->DistributionType(uncDTUniform);
  lw_.Beta()->Range(0.2);
  ASSERT_TRUE(lw_.WriteParameters(file));
  clsLengthWeight loaded;
  loaded.ReadParameters(file);
  EXPECT_TRUE(loaded.AllPropertiesEntered());
  EXPECT_TRUE(loaded.Alpha()->Equals(*lw_.Alpha()));
  EXPECT_TRUE(loaded.Beta()->Equals(*lw_.Beta()));
}

TEST_F(LengthWeight, CopyFillsValuesByContents) {
  Enter(0.01, 3);
  lw_.Name("Other");
  clsLengthWeight x;
  // Copy fills x's own values, so changing x afterwards leaves lw_ at 0.01.
  lw_.Copy(x);
  EXPECT_EQ(x.Name(), "Other");
  ExpectClose(x.Weight(10), 10);
  x.Alpha()->Value(0.02);
  EXPECT_EQ(lw_.Alpha()->Mean(), 0.01);
}

TEST_F(LengthWeight, SetNothingEnteredResetsTheLimits) {
  Enter(0.01, 3);
  // SetNothingEntered also puts back the default lower limit of 1E-08, not just the mean.
  lw_.Alpha()->LowerLimit(0.001);
  lw_.SetNothingEntered();
  EXPECT_FALSE(lw_.AllPropertiesEntered());
  EXPECT_EQ(lw_.Alpha()->LowerLimit(), 1E-08);
  EXPECT_EQ(RaisedBy([&] { lw_.Weight(1); }).text, "Alpha missing");
}

}  // namespace
