/*
 * Checks clsVonBertalanffy without a dialog: the length at age, Linfinity·(1 − e^(−K·(age − T0))),
 * and its inverse; the order in which problems are raised; uncertain draws; saving and loading;
 * Copy, SetNothingEntered and the setters. Length and Age take optional Linfinity, K and T0
 * arguments that replace the entered values one by one for a single call. The three values are
 * shared objects. Several tests therefore check that loading, resetting and copying fill the
 * existing objects instead of replacing them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "errors/ErrorLogging.h"
#include "growth/clsVonBertalanffy.h"
#include "parameters/clsDualval.h"
#include "testsupport/Raised.h"
#include "testsupport/Seams.h"

namespace {

using testsupport::ExpectClose;
using testsupport::RaisedBy;

class VonBertalanffy : public ::testing::Test {
 protected:
  void Enter(double linfinity, double k, double t0) {
    vb_.Linfinity()->Value(linfinity);
    vb_.K()->Value(k);
    vb_.T0()->Value(t0);
  }

  testsupport::DriveC drive_;  // keeps the error log of logged failures out of the user's folder
  clsVonBertalanffy vb_;
};

TEST_F(VonBertalanffy, StartsNamedWithLimitsAndNothingEntered) {
  EXPECT_EQ(vb_.Name(), "clsVonBertalanffy");
  EXPECT_FALSE(vb_.AllPropertiesEntered());
  struct Case {
    clsDualval& value;
    const char* name;
    double lower, upper;
  } cases[] = {{*vb_.Linfinity(), "Linfinity", 0.1, 10000},
               {*vb_.K(), "K", 0.0001, 100},
               {*vb_.T0(), "T0", -100, 100}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.Name(), c.name);
    EXPECT_FALSE(c.value.UseUncertain());
    EXPECT_FALSE(c.value.MeanEntered());
    EXPECT_EQ(c.value.LowerLimit(), c.lower) << c.name;
    EXPECT_EQ(c.value.UpperLimit(), c.upper) << c.name;
  }
}

TEST_F(VonBertalanffy, LengthAndAgeMatchHandComputedValuesAndInvertEachOther) {
  Enter(100, 0.2, -0.5);
  ASSERT_TRUE(vb_.AllPropertiesEntered());
  const struct {
    double age, length;
  } cases[] = {{0, 9.51625819640405}, {5, 66.71289163019205}, {2.965735902799726, 50}};
  for (const auto& c : cases) {
    ExpectClose(vb_.Length(c.age), c.length);
    ExpectClose(vb_.Age(c.length), c.age);
  }
  for (double age : {0.25, 1.0, 7.5, 30.0}) ExpectClose(vb_.Age(vb_.Length(age)), age);
  // Below the curve's zero the length is 0, and a length of 0 is at age 0, not at T0.
  EXPECT_EQ(vb_.Age(0), 0);
}

TEST_F(VonBertalanffy, AgesUpToAPositiveT0HaveLengthZero) {
  Enter(100, 0.2, 2);
  // The curve is 0 up to age 2. Age(0) gives 2 here, the end of that zero stretch, while a
  // negative T0 gives 0.
  EXPECT_EQ(vb_.Length(0), 0);
  EXPECT_EQ(vb_.Length(2), 0);
  EXPECT_GT(vb_.Length(2.001), 0);
  EXPECT_EQ(vb_.Age(0), 2);
}

TEST_F(VonBertalanffy, ArgumentsReplaceTheValuesOneByOne) {
  Enter(100, 0.2, -0.5);
  // Only K is replaced by 0.3: 100·(1 − e^(−0.3·5.5)) ≈ 80.80.
  ExpectClose(vb_.Length(5, std::nullopt, 0.3), 80.7950091379246);
  ExpectClose(vb_.Length(5, 20000.0), 13342.57832603841);  // the value's limit is not applied
  ExpectClose(vb_.Length(5, std::nullopt, std::nullopt, std::string("0.5")),
              100 * (1 - std::exp(-0.2 * 4.5)));
  // An empty Value passed as T0 is taken as 0, giving 100·(1 − e^(−1)) ≈ 63.21. The same empty
  // Value is refused for Linfinity, as the next test shows.
  ExpectClose(vb_.Length(5, std::nullopt, std::nullopt, Value()), 63.212055882855765);
  ExpectClose(vb_.Length(5, 100L, std::string("0.2"), -0.5), 66.71289163019205);
  // Arguments alone suffice on a component with nothing entered.
  clsVonBertalanffy empty;
  ExpectClose(empty.Age(50, 100.0, 0.2, -0.5), 2.965735902799726);
}

TEST_F(VonBertalanffy, RaisesTheFirstFailureInTheOrderLinfinityKT0ThenTheArgument) {
  Enter(87.5, 0.2, -0.5);
  clsVonBertalanffy empty;
  const struct {
    std::function<void()> call;
    long number;
    const char* text;
  } cases[] = {
      {[&] { vb_.Length(-1); }, 37, "Age must be >= 0 years."},
      {[&] { vb_.Age(87.5); }, 37, "Valid lengths are: 0 <= Length < 87.5"},
      {[&] { vb_.Age(-0.1); }, 37, "Valid lengths are: 0 <= Length < 87.5"},
      {[&] { vb_.Length(5, 0.0); }, 33, "Linfinity must be a number > 0"},
      {[&] { vb_.Length(5, Value()); }, 33, "Linfinity must be a number > 0"},
      {[&] { vb_.Length(5, std::nullopt, std::string("abc")); }, 33, "K must be a number > 0"},
      {[&] { vb_.Length(5, std::nullopt, -0.2); }, 33, "K must be a number > 0"},
      {[&] { vb_.Age(5, std::nullopt, std::nullopt, std::string("t")); }, 34,
       "T0 must be a number"},
      {[&] { vb_.Length(5, std::nullopt, std::nullopt, std::string("nan")); }, 34,
       "T0 must be a number"},
      {[&] { vb_.Age(5, std::string("inf")); }, 33, "Linfinity must be a number > 0"},
      {[&] { empty.Length(-1); }, 100, "Linfinity missing"},
      {[&] { empty.Length(5, 100.0); }, 100, "K missing"},
      {[&] { empty.Age(5, 100.0, 0.2); }, 100, "T0 missing"},
      {[&] { empty.Length(5, 0.0, std::string("x")); }, 33, "Linfinity must be a number > 0"},
  };
  // Missing values raise 100, a non-positive or non-numeric Linfinity or K raises 33, an unusable
  // T0 raises 34, and a bad age or length raises 37. Values are checked before the age argument,
  // and Linfinity before K: 0 fails first even though K is "x". Lengths must be below Linfinity,
  // so 87.5 itself fails.
  for (const auto& c : cases) {
    const auto raised = RaisedBy(c.call);
    EXPECT_EQ(raised.number, c.number) << c.text;
    EXPECT_EQ(raised.text, c.text);
  }
}

TEST_F(VonBertalanffy, UsesTheCurrentDrawOfAnUncertainValue) {
  Enter(100, 0.2, -0.5);
  clsDualval& k = *vb_.K();
  k.UseUncertain(true);
  k.DistributionType(uncDTUniform);
  k.Range(0.2);
  vb_.GenerateNewValues();
  const double drawn = k.Value();
  // The draw from a range of 0.2 around 0.2 must lie between 0.1 and 0.3.
  EXPECT_GT(drawn, 0.1);
  EXPECT_LT(drawn, 0.3);
  // Length uses the drawn K until the next GenerateNewValues, and age 5 minus T0 -0.5 is 5.5.
  ExpectClose(vb_.Length(5), 100 * (1 - std::exp(-drawn * 5.5)));
  ExpectClose(vb_.Length(5), vb_.Length(5));  // the same draw until the next one
}

// The T0 spread is entered as a standard deviation, also for a mean of 0.
TEST_F(VonBertalanffy, DrawsT0WithItsSpreadAsAStandardDeviation) {
  Enter(100, 0.2, 0);
  clsDualval& t0 = *vb_.T0();
  t0.UseUncertain(true);
  t0.DistributionType(uncDTNormal);
  // With a mean of 0, a true coefficient of variation would give no spread at all. The expected
  // standard deviation of 0.5 shows that this value is used as an absolute spread for T0.
  t0.CV(0.5);
  double sum = 0, squares = 0;
  const int n = 4000;
  for (int i = 0; i < n; ++i) {
    vb_.GenerateNewValues();
    const double x = t0.Value();
    sum += x;
    squares += x * x;
  }
  const double mean = sum / n;
  const double sd = std::sqrt(squares / n - mean * mean);
  // With 4000 draws, 0.05 is about six standard errors for the mean and about nine for the
  // standard deviation.
  EXPECT_NEAR(mean, 0, 0.05);
  EXPECT_NEAR(sd, 0.5, 0.05);
}

// Linfinity and K of 0 or less are never usable, whatever lower limit a file carries.
TEST_F(VonBertalanffy, AFileLowerLimitOfZeroOrLessIsRaisedToTheDefault) {
  testsupport::TempDir dir;
  const std::string file = dir.File("growth.txt");
  Enter(87.5, 0.25, -0.75);
  vb_.Linfinity()->LowerLimit(0);
  vb_.K()->LowerLimit(-1);
  // T0 may be negative, so its -50 is kept.
  vb_.T0()->LowerLimit(-50);
  ASSERT_TRUE(vb_.WriteParameters(file));
  clsVonBertalanffy read;
  read.ReadParameters(file);
  EXPECT_EQ(read.Linfinity()->LowerLimit(), 0.1);
  EXPECT_EQ(read.K()->LowerLimit(), 0.0001);
  EXPECT_EQ(read.T0()->LowerLimit(), -50);
  const std::string log = testsupport::ReadAll(ErrorLogging::TodaysLogPath());
  EXPECT_NE(log.find("Lower limit 0 of Linfinity must be greater than 0; 0.1 is used instead in "
                     "SUB ReadParameters of clsVonBertalanffy (Ombrin.dll)"),
            std::string::npos)
      << log;
  // Each raised limit is also written to today's error log.
  EXPECT_NE(log.find("Lower limit -1 of K must be greater than 0"), std::string::npos);
}

TEST_F(VonBertalanffy, BlocksRoundTripAndTheSharedObjectsSeeTheLoadedValues) {
  testsupport::TempDir dir;
  const std::string file = dir.File("growth.txt");
  Enter(87.5, 0.25, -0.75);
  vb_.K()->UseUncertain(true);
  vb_.K()->DistributionType(uncDTNormal);
  vb_.K()->CV(0.1);
  ASSERT_TRUE(vb_.WriteParameters(file));
  const std::string text = testsupport::ReadAll(file);
  const auto linfinity = text.find("\"Name\",\"Linfinity\"");
  const auto k = text.find("\"Name\",\"K\"");
  const auto t0 = text.find("\"Name\",\"T0\"");
  ASSERT_NE(t0, std::string::npos);
  // Linfinity is written before K, and K before T0.
  EXPECT_LT(linfinity, k);
  EXPECT_LT(k, t0);
  EXPECT_EQ(text.find("clsVonBertalanffy"), std::string::npos);  // no block of its own

  clsVonBertalanffy loaded;
  const std::shared_ptr<clsDualval> shared = loaded.Linfinity();  // as linked by the model
  loaded.ReadParameters(file);
  // Loading fills the existing object, so anything sharing it sees 87.5.
  EXPECT_EQ(loaded.Linfinity(), shared);
  EXPECT_TRUE(loaded.AllPropertiesEntered());
  EXPECT_TRUE(loaded.Linfinity()->Equals(*vb_.Linfinity()));
  EXPECT_TRUE(loaded.K()->Equals(*vb_.K()));
  EXPECT_TRUE(loaded.T0()->Equals(*vb_.T0()));
  EXPECT_EQ(shared->Mean(), 87.5);
}

TEST_F(VonBertalanffy, AValueReadWithoutLimitsGetsTheDefaultLimitsBack) {
  testsupport::TempDir dir;
  const std::string file = dir.File("nolimits.txt");
  for (const auto& [name, mean] : {std::pair{"Linfinity", 80.0}, {"K", 0.3}, {"T0", 0.0}}) {
    clsDualval bare;  // limits never entered: written as "No value saved"
    bare.Name(name);
    bare.Value(mean);
    ASSERT_TRUE(bare.WriteParameters(file));
  }
  // Each value read without limits gets its default ones back, so 0 and -5 are refused afterwards.
  vb_.ReadParameters(file);
  EXPECT_TRUE(vb_.AllPropertiesEntered());
  EXPECT_TRUE(vb_.Linfinity()->LowerLimitEntered());
  EXPECT_EQ(vb_.Linfinity()->LowerLimit(), 0.1);
  EXPECT_EQ(vb_.K()->LowerLimit(), 0.0001);
  EXPECT_EQ(vb_.K()->UpperLimit(), 100);
  EXPECT_EQ(vb_.T0()->LowerLimit(), -100);
  EXPECT_FALSE(vb_.K()->IsValid(0));
  EXPECT_FALSE(vb_.Linfinity()->IsValid(-5));
}

TEST_F(VonBertalanffy, CopyFillsTheTargetsOwnValues) {
  Enter(100, 0.2, -0.5);
  vb_.Name("Growth A");
  clsVonBertalanffy x;
  const std::shared_ptr<clsDualval> xK = x.K();
  // Copy fills x's own K rather than sharing vb_'s, so later changes to x do not reach vb_.
  vb_.Copy(x);
  EXPECT_EQ(x.Name(), "Growth A");
  EXPECT_EQ(x.K(), xK);
  EXPECT_NE(x.K(), vb_.K());
  EXPECT_TRUE(x.AllPropertiesEntered());
  ExpectClose(x.Length(5), vb_.Length(5));
  x.K()->Value(0.4);
  EXPECT_EQ(vb_.K()->Mean(), 0.2);
}

TEST_F(VonBertalanffy, SetNothingEnteredKeepsObjectsAndNamesAndResetsTheLimits) {
  Enter(100, 0.2, -0.5);
  const std::shared_ptr<clsDualval> k = vb_.K();
  k->LowerLimit(0.05);
  // The reset keeps the same objects and names, puts K's lower limit back from 0.05 to 0.0001, and
  // Length then fails on the first missing value.
  vb_.SetNothingEntered();
  EXPECT_FALSE(vb_.AllPropertiesEntered());
  EXPECT_EQ(vb_.K(), k);
  EXPECT_EQ(k->Name(), "K");
  EXPECT_EQ(k->LowerLimit(), 0.0001);
  EXPECT_EQ(RaisedBy([&] { vb_.Length(1); }).text, "Linfinity missing");
}

TEST_F(VonBertalanffy, SettersShareTheCallersObjectAndAnEmptySlotIsRefilled) {
  auto linfinity = std::make_shared<clsDualval>();
  linfinity->Value(50);
  vb_.Linfinity(linfinity);
  vb_.K()->Value(0.2);
  vb_.T0()->Value(0);
  ExpectClose(vb_.Length(5), 50 * (1 - std::exp(-1.0)));
  // The setter shares the caller's object, so the change to 60 shows at once: 60·(1 − e^(−0.2·5))
  // ≈ 37.93.
  linfinity->Value(60);  // seen at once
  ExpectClose(vb_.Length(5), 60 * (1 - std::exp(-1.0)));
  // Passing nullptr leaves an empty K object in the slot rather than a null one, so Length reports
  // "K missing".
  vb_.K(nullptr);
  ASSERT_NE(vb_.K(), nullptr);
  EXPECT_EQ(RaisedBy([&] { vb_.Length(5); }).text, "K missing");
}

}  // namespace
