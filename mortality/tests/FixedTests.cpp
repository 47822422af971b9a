/*
 * Checks clsFixedNaturalMortality on its own: a new component's name and its missing-value
 * behaviour, the rate's limits, an exact rate across simulations, and Copy.
 */
#include <gtest/gtest.h>

#include "LogFixture.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "testsupport/Raised.h"

namespace {

using testsupport::RaisedBy;

class Fixed : public mortalitytests::LogFixture {
 protected:
  clsFixedNaturalMortality fixed_;
};

TEST_F(Fixed, ANewRateIsNamedLimitedAndGivesNoMortality) {
  EXPECT_EQ(fixed_.Name(), "clsFixedNaturalMortality");
  EXPECT_EQ(fixed_.FixedM()->Name(), "Natural mortality rate");
  EXPECT_FALSE(fixed_.FixedM()->UseUncertain());
  EXPECT_FALSE(fixed_.AllPropertiesEntered());
  // Without an entered rate, Mortality returns 0 and logs, while ComputedMortality gives no value
  // at all.
  EXPECT_EQ(fixed_.Mortality(), 0);
  EXPECT_EQ(fixed_.ComputedMortality(), std::nullopt);
  EXPECT_TRUE(
      Logged("100 Some properties are missing, unable to return mortality in FUNCTION "
             "Mortality of clsFixedNaturalMortality (Dramsel.dll)"));
}

TEST_F(Fixed, TheLimitsExcludeTheirEndsAndComeBackAfterSetNothingEntered) {
  fixed_.FixedM()->LowerLimit(0.5);
  // SetNothingEntered puts back the lower limit changed just before it.
  fixed_.SetNothingEntered();
  const clsDualval& m = *fixed_.FixedM();
  EXPECT_EQ(m.LowerLimit(), 0.0001);
  EXPECT_EQ(m.UpperLimit(), 100);
  // Both limits are exclusive: 0.0001 and 100 are refused, while values just inside them are
  // accepted.
  for (double refused : {0.0001, 100.0, 0.0}) EXPECT_FALSE(m.IsValid(refused)) << refused;
  for (double accepted : {0.00011, 99.9}) EXPECT_TRUE(m.IsValid(accepted)) << accepted;
  EXPECT_FALSE(fixed_.AllPropertiesEntered());
}

TEST_F(Fixed, AnExactRateIsTheSameInEverySimulation) {
  fixed_.FixedM()->Value(0.2);
  EXPECT_EQ(fixed_.Mortality(), 0.2);
  fixed_.GenerateNewValues();
  EXPECT_EQ(fixed_.Mortality(), 0.2);
  EXPECT_EQ(fixed_.ComputedMortality(), 0.2);
}

TEST_F(Fixed, CopyGivesTheNameAndAnIndependentRate) {
  fixed_.Name("mine");
  fixed_.FixedM()->Value(0.3);
  clsFixedNaturalMortality x;
  fixed_.Copy(x);
  EXPECT_EQ(x.Name(), "mine");
  EXPECT_EQ(x.Mortality(), 0.3);
  x.FixedM()->Value(0.4);
  EXPECT_EQ(fixed_.Mortality(), 0.3);

  clsGenericNaturalMortality& method = fixed_;
  clsPaulyNaturalMortality pauly;
  // Copying into another method type raises error 13 instead of copying.
  EXPECT_EQ(RaisedBy([&] { method.Copy(pauly); }).number, 13);
}

}  // namespace
