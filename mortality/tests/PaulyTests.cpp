/*
 * Tests the Pauly method on its own: its defaults, its rate from the Pauly equation with an
 * effective temperature, and its handling of bad arguments, stored values and growth values handed
 * over by another owner. Mortality takes an optional temperature, Linfinity and K, and uses the
 * stored value for each one left out. Rates are compared within a tolerance, and log lines are
 * counted through the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "LogFixture.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "parameters/modUsefulFunctions.h"
#include "testsupport/Raised.h"

namespace {

using testsupport::ExpectClose;
using testsupport::RaisedBy;

class Pauly : public mortalitytests::LogFixture {
 protected:
  // Marked uncertain with a uniform distribution, so that drawing a new value changes it.
  static std::shared_ptr<clsDualval> Uniform(double mean, double range) {
    auto value = std::make_shared<clsDualval>();
    value->UseUncertain(true);
    value->DistributionType(uncDTUniform);
    value->Mean(mean);
    value->Range(range);
    return value;
  }

  clsPaulyNaturalMortality pauly_;
};

TEST_F(Pauly, StartsNamedWithTemperatureLimitsAndNothingEntered) {
  EXPECT_EQ(pauly_.Name(), "clsPaulyNaturalMortality");
  EXPECT_EQ(pauly_.Temperature()->Name(), "Temperature");
  EXPECT_EQ(pauly_.Linfinity()->Name(), "Linfinity (from von Bertalanffy)");
  EXPECT_EQ(pauly_.K()->Name(), "K (from von Bertalanffy)");
  EXPECT_EQ(pauly_.Temperature()->LowerLimit(), -5);
  EXPECT_EQ(pauly_.Temperature()->UpperLimit(), 50);
  EXPECT_FALSE(pauly_.Temperature()->UseUncertain());
  EXPECT_FALSE(pauly_.AllPropertiesEntered());
}

// Hand-computed from M = exp(-0.279 ln L - 0.0066 + 0.6543 ln K + 0.4634 ln Teff), with
// Teff = T from 4 degrees up and (52 - 10 T) / 3 below.
TEST_F(Pauly, MatchesTheEquationWithTheEffectiveTemperatureRule) {
  const struct {
    // Holds either a double or a text, so a temperature can also be passed as text.
    Value temperature;
    double m;
    bool logged;
  } cases[] = {
      {4.0, 0.4028577279243468, false},  // both rules give Teff 4
      {20.0, 0.8492868486966474, false},
      {0.0, 0.7947948768720051, false},   // Teff 52/3: colder water, larger M
      {-4.0, 1.0353290234800119, false},  // Teff 92/3
      {-5.0, 1.0860365193628607, true},   // on the strict lower limit: logged, still used
      {60.0, 1.4130332732586552, true},   // above the upper limit: logged, still used
      {std::string("abc"), 0.7947948768720051, true},  // not a number: counts as 0
      {std::string("20"), 0.8492868486966474, false},
  };
  // Every case uses Linfinity 50 and K 0.5. For T 0: Teff = 52/3 = 17.33, so -1.0915 - 0.0066 -
  // 0.4535 + 0.4634 ln 17.33 (1.3219) = -0.2297, and exp gives 0.7948.
  for (const auto& c : cases) {
    const long before = LogLines();
    ExpectClose(pauly_.Mortality(c.temperature, 50.0, 0.5), c.m);
    // Each out-of-range or unreadable temperature logs exactly one line but is still used.
    EXPECT_EQ(LogLines() - before, c.logged ? 1 : 0) << ValueToText(c.temperature);
  }
  EXPECT_TRUE(Logged("100 Allowed values: -5 < Temperature < 50"));
  EXPECT_TRUE(Logged(" in FUNCTION Mortality of clsPaulyNaturalMortality (Dramsel.dll)"));
}

TEST_F(Pauly, AFailedGrowthParameterGivesZeroAndLogsBothFailures) {
  // A Linfinity of 0 gives a rate of 0 rather than raising; the two calls together log four lines.
  EXPECT_EQ(pauly_.Mortality(20.0, 0.0, 0.5), 0);
  EXPECT_TRUE(Logged("33 Linfinity must be a number > 0"));
  EXPECT_TRUE(Logged("5 Invalid procedure call or argument"));
  EXPECT_EQ(pauly_.Mortality(20.0, 50.0, std::string("x")), 0);
  EXPECT_TRUE(Logged("33 K must be a number > 0"));
  EXPECT_EQ(LogLines(), 4);
}

TEST_F(Pauly, TheStoredValuesServeWhenNoArgumentIsGiven) {
  // With nothing stored, each missing value is logged and the rate is 0.
  EXPECT_EQ(pauly_.Mortality(), 0);
  EXPECT_TRUE(Logged("Temperature missing"));
  EXPECT_TRUE(Logged("Linfinity missing"));
  EXPECT_TRUE(Logged("K missing"));
  EXPECT_EQ(pauly_.ComputedMortality(), std::nullopt);

  pauly_.Temperature()->Value(4);
  pauly_.Linfinity()->Value(50);
  pauly_.K()->Value(0.5);
  ASSERT_TRUE(pauly_.AllPropertiesEntered());
  const long before = LogLines();
  ExpectClose(pauly_.Mortality(), 0.4028577279243468);
  ExpectClose(pauly_.ComputedMortality().value(), 0.4028577279243468);
  // An argument replaces one value only.
  ExpectClose(pauly_.Mortality(std::nullopt, 80.0, 0.3),
              std::exp((-0.279 * std::log(80.0) - 0.0066) + 0.6543 * std::log(0.3) +
                       0.4634 * std::log(4.0)));
  EXPECT_EQ(LogLines(), before);
}

// A missing temperature still gives the rate of a temperature of 0, but never passes as computed.
TEST_F(Pauly, AMissingTemperatureIsNoComputedRate) {
  pauly_.Linfinity()->Value(50);
  pauly_.K()->Value(0.5);
  ExpectClose(pauly_.Mortality(), 0.7947948768720051);
  EXPECT_EQ(pauly_.ComputedMortality(), std::nullopt);
}

TEST_F(Pauly, HandedOverGrowthValuesAreDrawnByTheirOwnerOnly) {
  auto linfinity = Uniform(50, 20);
  auto k = Uniform(0.5, 0.2);
  pauly_.Temperature()->Value(10);
  pauly_.Linfinity(linfinity);
  pauly_.K(k);
  // Records what seed 5 gives the growth values and the next number in the stream after them.
  modUsefulFunctions::RestartRandom(5);
  linfinity->GenerateNewValue();
  k->GenerateNewValue();
  const double l = linfinity->Value(), kDrawn = k->Value();
  const double next = modUsefulFunctions::NextRandom();

  modUsefulFunctions::RestartRandom(5);
  linfinity->GenerateNewValue();
  k->GenerateNewValue();
  // The temperature is not uncertain, so if handed-over values are skipped, this call takes
  // nothing from the stream.
  pauly_.GenerateNewValues();
  // The growth values stay those drawn for the simulation, and the stream moved on by none.
  EXPECT_EQ(linfinity->Value(), l);
  EXPECT_EQ(k->Value(), kDrawn);
  EXPECT_EQ(modUsefulFunctions::NextRandom(), next);

  // Its own values are drawn with the temperature.
  clsPaulyNaturalMortality own;
  // Growth values of its own, not handed over, are drawn by GenerateNewValues.
  own.Linfinity()->CopyFrom(*Uniform(50, 20));
  const double first = own.Linfinity()->Value();
  own.GenerateNewValues();
  EXPECT_NE(own.Linfinity()->Value(), first);
}

TEST_F(Pauly, CopyOverwritesTheSharedGrowthValuesAndSetNothingEnteredLeavesThem) {
  auto linfinity = std::make_shared<clsDualval>();
  linfinity->Value(70);
  clsPaulyNaturalMortality linked;
  linked.Linfinity(linfinity);
  pauly_.Temperature()->Value(12);
  pauly_.Linfinity()->Value(50);
  pauly_.K()->Value(0.5);
  // Copy writes into the target's Linfinity object, which is the shared one: its 70 becomes 50
  // while the pointer stays. The temperature goes into the target's own object.
  pauly_.Copy(linked);
  EXPECT_EQ(linked.Linfinity(), linfinity);
  EXPECT_EQ(linfinity->Mean(), 50);
  EXPECT_EQ(linked.Temperature()->Mean(), 12);
  EXPECT_NE(linked.Temperature(), pauly_.Temperature());

  // Only the temperature is cleared; the shared Linfinity and the method's own K, copied as 0.5,
  // stay entered.
  linked.SetNothingEntered();
  EXPECT_FALSE(linked.Temperature()->MeanEntered());
  EXPECT_TRUE(linfinity->MeanEntered());
  EXPECT_TRUE(linked.K()->MeanEntered());
}

TEST_F(Pauly, CopyThroughTheInterfaceNeedsTheSameMethod) {
  clsFixedNaturalMortality fixed;
  clsGenericNaturalMortality& method = pauly_;
  // Copying into a different method through the base class raises error 13.
  EXPECT_EQ(RaisedBy([&] { method.Copy(fixed); }).number, 13);
  clsPaulyNaturalMortality other;
  pauly_.Temperature()->Value(7);
  method.Copy(other);
  EXPECT_EQ(other.Temperature()->Mean(), 7);
}

}  // namespace
