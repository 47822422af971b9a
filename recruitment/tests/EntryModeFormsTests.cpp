/*
 * Tests the model side of the entry-mode relationships without dialogs: Beverton-Holt steepness,
 * Ricker with maximum and constant recruitment, plus the significant-digit rounding the dialogs
 * use. Each fixture fills one relationship with values. The tests call Recruitment, Equilibrium,
 * FindSetSSB0R0, GenerateNewValues, the dialog-unit conversions, TakeFromDialog and the
 * parameter-file round trip, and check both the results and the lines the Logged base captures.
 * The entry mode decides which of SSB0 and R0 is entered and which FindSetSSB0R0 derives from the
 * recruits and spawners per unit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "parameters/modUsefulFunctions.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsConstantStandard.h"
#include "recruitment/clsRickerMaximum.h"
#include "recruitment/tests/SRRTestSupport.h"

namespace {

using testsupport::ExpectClose;

// Steepness 0.75 with R0 of one million and SSB0 of 5000, in the default SSB0 mode.
class Steepness : public srrtest::Logged {
 protected:
  Steepness() {
    srr_.Steepness()->Value(0.75);
    srr_.R0()->Value(1000000);
    srr_.SSB0()->Value(5000);
  }
  clsBevHoltSteepness srr_;
};

// A new steepness relationship is in SSB0 mode with limits 0.2 to 1. It counts as complete once
// steepness and SSB0 are set.
TEST_F(Steepness, StartsWithLimitsAndTheSSB0Mode) {
  clsBevHoltSteepness fresh;
  EXPECT_EQ(fresh.Name(), "clsBevHoltSteepness");
  EXPECT_EQ(fresh.SSB0orR0(), srEnterSSB0);
  EXPECT_FALSE(fresh.AllPropertiesEntered());
  EXPECT_EQ(fresh.Steepness()->LowerLimit(), 0.2);
  EXPECT_EQ(fresh.Steepness()->UpperLimit(), 1);
  EXPECT_EQ(fresh.R0()->Name(), "R0 (millions) (Beverton-Holt Steepness)");
  fresh.Steepness()->Value(0.8);
  fresh.SSB0()->Value(100);
  EXPECT_TRUE(fresh.AllPropertiesEntered());  // whatever R0 holds
}

// With h = 0.75, R0 = 1e6 and SSB0 = 5000, the curve gives R0 at SSB0 and h R0 = 750000 at a fifth
// of SSB0 (1000). It gives 0 at 0 and below, and a negative stock is logged. An argument replaces
// the stored value for one call, so h = 0.5 gives 500000, and a non-numeric R0 is logged and gives
// 0.
TEST_F(Steepness, RecruitmentAtZeroBetweenAndAtSSB0) {
  const struct {
    double ssb;
    std::optional<Value> r0, ssb0, steepness;
    double expected;
  } cases[] = {
      {5000, {}, {}, {}, 1000000}, {1000, {}, {}, {}, 750000},
      {0, {}, {}, {}, 0},          {-1, {}, {}, {}, 0},
      {1000, {}, {}, 0.5, 500000}, {1000, std::string("abc"), {}, {}, 0},
  };
  for (const auto& c : cases) {
    ExpectClose(srr_.Recruitment(c.ssb, c.r0, c.ssb0, c.steepness), c.expected);
  }
  EXPECT_TRUE(
      Logs("100 Spawning stock biomass must be >= 0 in FUNCTION Recruitment of "
           "clsBevHoltSteepness (Varnik.dll)"));
  EXPECT_TRUE(Logs("100 R0 must be a number > 0 in FUNCTION Recruitment"));
  // Through the interface the stored values are used, the same each time.
  clsGenericSRR& generic = srr_;
  EXPECT_EQ(generic.Recruitment(1000), generic.Recruitment(1000));
  // h = 1 at SSB 0 is 0 / 0: logged, and no recruitment.
  EXPECT_EQ(srr_.Recruitment(0, {}, {}, 1.0), 0);
  EXPECT_TRUE(Logs("6 Overflow in FUNCTION Recruitment of clsBevHoltSteepness"));
}

// The expected values fit the curve R = 4 h R0 S / (SSB0 (1 - h) + S (5h - 1)). With SSBarb/Rarb =
// 0.005 = SSB0/R0, equilibrium is the unfished stock. With 0.001, S = SSBarb/Rarb × R gives 1250 +
// 2.75 S = 3000, so S = 636.36. The ratio 0.0004 is below the curve's slope at zero, (1 - h) SSB0
// / (4 h R0) = 1/2400, so there is no equilibrium and both outputs are 0. An Rarb of 0 is logged
// and gives zeros.
TEST_F(Steepness, EquilibriumIncludingNoEquilibrium) {
  const struct {
    double rarb, ssbarb, requil, ssbequil;
  } cases[] = {
      {1, 0.005, 1000000, 5000},
      {1, 0.001, 636363.6363636364, 636.3636363636364},
      {1, 0.0004, 0, 0},
      {0, 0.001, 0, 0},
  };
  for (const auto& c : cases) {
    double requil = -9;
    double ssbequil = -9;
    srr_.Equilibrium(c.rarb, c.ssbarb, requil, ssbequil);
    ExpectClose(requil, c.requil);
    ExpectClose(ssbequil, c.ssbequil);
    // Any positive equilibrium must lie on the curve.
    if (ssbequil > 0) ExpectClose(srr_.Recruitment(ssbequil), requil);
  }
  EXPECT_TRUE(Logs("Rarb and SSBarb must be greater than zero in SUB Equilibrium"));
  // A steepness of 0.2, which only a file can hold, would divide by zero.
  srr_.Steepness()->Value(0.2);
  double requil = -9;
  double ssbequil = -9;
  srr_.Equilibrium(1, 0.001, requil, ssbequil);
  EXPECT_EQ(requil, 0);
  EXPECT_EQ(ssbequil, 0);
}

// In R0 mode SSB0 is derived as R0 × SSBarb / Rarb (2e6 × 0.005 = 10000) and stored as an entered,
// certain mean. In SSB0 mode R0 is derived the other way (5000 / 0.005 = 1e6).
TEST_F(Steepness, FindSetSSB0R0InBothEntryModes) {
  srr_.SSB0orR0(srEnterR0);
  srr_.R0()->Value(2000000);
  EXPECT_TRUE(srr_.FindSetSSB0R0(1, 0.005));
  EXPECT_EQ(srr_.SSB0()->Value(), 10000);
  EXPECT_TRUE(srr_.SSB0()->MeanEntered());
  EXPECT_FALSE(srr_.SSB0()->UseUncertain());

  srr_.SSB0orR0(srEnterSSB0);
  srr_.SSB0()->Value(5000);
  EXPECT_TRUE(srr_.FindSetSSB0R0(1, 0.005));
  EXPECT_EQ(srr_.R0()->Value(), 1000000);

  srr_.SSB0orR0(srEnterR0);
  srr_.R0()->Value(2000000);
  EXPECT_TRUE(srr_.FindSetSSB0R0(1000, 0.5));
  EXPECT_EQ(srr_.SSB0()->Value(), 1000);
}

// Each failure returns false and leaves the value it would derive untouched. The failures are: no
// mode chosen, an SSBarb of 0 in SSB0 mode (logged as division by zero), and an Rarb of 0 in R0
// mode.
TEST_F(Steepness, FindSetSSB0R0NeverPassesAStaleValueAsFresh) {
  ASSERT_TRUE(srr_.FindSetSSB0R0(1, 0.005));
  srr_.SSB0orR0(srNothingChosen);
  EXPECT_FALSE(srr_.FindSetSSB0R0(1, 0.002));
  EXPECT_TRUE(
      Logs("100 Must choose whether to enter R0 or SSB0 in constant recruitment in "
           "FUNCTION FindSetSSB0R0 of clsBevHoltSteepness"));
  srr_.SSB0orR0(srEnterSSB0);
  EXPECT_FALSE(srr_.FindSetSSB0R0(1, 0));
  EXPECT_TRUE(Logs("11 Division by zero in FUNCTION FindSetSSB0R0"));
  EXPECT_EQ(srr_.R0()->Value(), 1000000);  // left as it was
  srr_.SSB0orR0(srEnterR0);
  EXPECT_FALSE(srr_.FindSetSSB0R0(0, 0.005));
}

// In R0 mode GenerateNewValues draws only steepness and R0. SSB0 keeps 123 until FindSetSSB0R0
// derives it from the drawn R0. With no mode chosen, the call only logs.
TEST_F(Steepness, DrawsOnlyTheEnteredValues) {
  srr_.SSB0orR0(srEnterR0);
  srrtest::Uncertain(*srr_.Steepness(), 0.7, 0.1);
  srrtest::Uncertain(*srr_.R0(), 1000000, 0.2);
  srr_.SSB0()->Value(123);
  modUsefulFunctions::RestartRandom(42);
  srr_.GenerateNewValues();
  const double h = srr_.Steepness()->Value();
  const double r0 = srr_.R0()->Value();
  EXPECT_NE(h, 0.7);
  EXPECT_NE(r0, 1000000);
  EXPECT_EQ(srr_.SSB0()->Value(), 123);
  // A fixed seed repeats the draws.
  modUsefulFunctions::RestartRandom(42);
  srr_.GenerateNewValues();
  EXPECT_EQ(srr_.Steepness()->Value(), h);
  EXPECT_EQ(srr_.R0()->Value(), r0);
  ASSERT_TRUE(srr_.FindSetSSB0R0(1, 0.005));
  ExpectClose(srr_.SSB0()->Value(), r0 * 0.005);

  srr_.SSB0orR0(srNothingChosen);
  srr_.GenerateNewValues();
  EXPECT_TRUE(
      Logs("100 Method of entry has not been specified: choose SSB0orR0 in sub "
           "GenerateNewValues of clsBevHoltSteepness"));
}

// ToDialogUnits shows R0 in millions and rounds SSB0 to eight significant digits. Coming back, R0
// becomes 123456790, not 123456789.
TEST_F(Steepness, DialogUnitsRoundR0InMillionsAndSSB0ToEightDigits) {
  srr_.R0()->Value(123456789);
  srr_.SSB0()->Value(123.456789012);
  srr_.ToDialogUnits();
  ExpectClose(srr_.R0()->Mean(), 123.45679);
  ExpectClose(srr_.SSB0()->Mean(), 123.45679);
  srr_.FromDialogUnits();
  ExpectClose(srr_.R0()->Mean(), 123456790);

  // A uniform range scales with the mean; a mean of 0 stays 0.
  clsDualval& r0 = *srr_.R0();
  r0.UseUncertain(true);
  r0.DistributionType(uncDTUniform);
  r0.Range(2000000);
  r0.Mean(0);
  srr_.ToDialogUnits();
  EXPECT_EQ(r0.Mean(), 0);
  ExpectClose(r0.Range(), 2);
  srr_.FromDialogUnits();
  ExpectClose(r0.Range(), 2000000);
}

// TakeFromDialog returns 3 when the dialog values equal the stored ones and 2 when it stores
// something. Switching to R0 mode stores that mode and R0 = 3 but ignores the typed SSB0 of 9999.
// A fresh relationship taking its own unentered values still reports 2.
TEST_F(Steepness, DialogOutcomes) {
  clsDualval steepness;
  clsDualval r0;
  clsDualval ssb0;
  srr_.Steepness()->CopyTo(steepness);
  srr_.R0()->CopyTo(r0);
  srr_.SSB0()->CopyTo(ssb0);
  // DialogMode is the mode the dialog would open in, here the stored SSB0 mode.
  EXPECT_EQ(srr_.DialogMode(), srEnterSSB0);
  EXPECT_EQ(srr_.TakeFromDialog(srEnterSSB0, steepness, r0, ssb0), 3);

  // Switching the mode takes the new mode's value only.
  r0.Mean(3);
  ssb0.Mean(9999);
  EXPECT_EQ(srr_.TakeFromDialog(srEnterR0, steepness, r0, ssb0), 2);
  EXPECT_EQ(srr_.SSB0orR0(), srEnterR0);
  EXPECT_EQ(srr_.R0()->Mean(), 3);
  EXPECT_EQ(srr_.SSB0()->Mean(), 5000);

  clsBevHoltSteepness fresh;
  EXPECT_EQ(fresh.TakeFromDialog(srEnterSSB0, *fresh.Steepness(), *fresh.R0(), *fresh.SSB0()), 2);
}

// Maximum 0.5 with R0 of two million and SSB0 of 8000.
class RickerMaximum : public srrtest::Logged {
 protected:
  RickerMaximum() {
    srr_.Maximum()->Value(0.5);
    srr_.R0()->Value(2000000);
    srr_.SSB0()->Value(8000);
  }
  clsRickerMaximum srr_;
};

// The curve peaks at Maximum × SSB0 = 4000, where it gives R0 × M e^((1 - M) / M), and falls on
// both sides. At SSB0 it gives R0.
TEST_F(RickerMaximum, RecruitmentPeaksAtMaximumTimesSSB0) {
  EXPECT_EQ(srr_.Recruitment(0), 0);
  ExpectClose(srr_.Recruitment(8000), 2000000);
  const double peak = 2000000 * 0.5 * std::exp((1 - 0.5) / 0.5);
  ExpectClose(srr_.Recruitment(4000), peak);
  EXPECT_LT(srr_.Recruitment(3900), peak);
  EXPECT_LT(srr_.Recruitment(4100), peak);
  // Given arguments: 0.1 is refused, 1 accepted; R0 or SSB0 of 0 refused.
  EXPECT_EQ(srr_.Recruitment(4000, {}, {}, 0.1), 0);
  EXPECT_TRUE(
      Logs("100 Input must be numeric and: 0.1 < Maximum <= 1 in FUNCTION Recruitment "
           "of clsRickerMaximum"));
  ExpectClose(srr_.Recruitment(8000, {}, {}, 1.0), 2000000);
  EXPECT_EQ(srr_.Recruitment(4000, 0.0), 0);
  EXPECT_EQ(srr_.Recruitment(4000, {}, 0.0), 0);
  clsRickerMaximum fresh;
  EXPECT_EQ(fresh.Recruitment(100), 0);
  EXPECT_TRUE(Logs("100 Maximum missing in FUNCTION Recruitment of clsRickerMaximum"));
}

// In R0 mode SSB0 = 2e6 × 3 / 1000 = 6000. At that same ratio the equilibrium is the unfished
// stock.
TEST_F(RickerMaximum, EquilibriumAndUnfishedStock) {
  srr_.SSB0orR0(srEnterR0);
  ASSERT_TRUE(srr_.FindSetSSB0R0(1000, 3));
  ExpectClose(srr_.SSB0()->Value(), 6000);
  double requil = 0;
  double ssbequil = 0;
  srr_.Equilibrium(1000, 3, requil, ssbequil);
  ExpectClose(ssbequil, 6000);
  ExpectClose(requil, 2000000);
  // Half the spawners per recruit: S* = (M ln 0.5 + 1) SSB0, on the curve.
  srr_.Equilibrium(1000, 1.5, requil, ssbequil);
  ExpectClose(ssbequil, (0.5 * std::log(0.5) + 1) * 6000);
  ExpectClose(srr_.Recruitment(ssbequil), requil);
  // M ln x <= -1: no equilibrium.
  srr_.Equilibrium(1000, 0.3, requil, ssbequil);
  EXPECT_EQ(ssbequil, 0);
  EXPECT_EQ(requil, 0);
  // An SSBarb of 0 also gives no recruitment.
  srr_.Equilibrium(1000, 0, requil, ssbequil);
  EXPECT_EQ(requil, 0);
}

// The mode is written as the number 2 and read back. R0 is stored in recruits, not millions. The
// read relationship keeps the 0.1 lower limit on the maximum and counts as complete.
TEST_F(RickerMaximum, BlockRoundTripKeepsTheModeAndTheValuesInRecruits) {
  srr_.SSB0orR0(srEnterR0);
  srr_.WriteParameters(File("p.txt"));
  const std::string text = testsupport::ReadAll(File("p.txt"));
  EXPECT_NE(text.find("\"SSB0orR0\",2"), std::string::npos) << text;
  clsRickerMaximum read;
  read.ReadParameters(File("p.txt"));
  EXPECT_EQ(read.SSB0orR0(), srEnterR0);
  EXPECT_EQ(read.R0()->Mean(), 2000000);
  EXPECT_EQ(read.Maximum()->Mean(), 0.5);
  EXPECT_EQ(read.Maximum()->LowerLimit(), 0.1);
  EXPECT_TRUE(read.AllPropertiesEntered());
}

class Constant : public srrtest::Logged {
 protected:
  clsConstantStandard srr_;
};

// With nothing entered, the relationship is incomplete, gives 0 recruitment and zero equilibrium,
// and writes its default mode as 1.
TEST_F(Constant, ANewRelationshipGivesNothing) {
  EXPECT_FALSE(srr_.AllPropertiesEntered());
  EXPECT_EQ(srr_.Recruitment(), 0);
  double requil = -9;
  double ssbequil = -9;
  srr_.Equilibrium(1000, 25, requil, ssbequil);
  EXPECT_EQ(requil, 0);
  EXPECT_EQ(ssbequil, 0);
  srr_.WriteParameters(File("c.txt"));
  EXPECT_NE(testsupport::ReadAll(File("c.txt")).find("\"SSB0orR0\",1"), std::string::npos);
}

// SSB0 mode: R0 = 50000 × 1000 / 25 = 2e6. R0 mode: SSB0 = 2e6 × 50 / 1000 = 100000. The
// equilibrium stock is R0 × 10 / 1000 = 20000.
TEST_F(Constant, RecruitmentIsR0WhateverTheStock) {
  srr_.SSB0()->Value(50000);
  ASSERT_TRUE(srr_.FindSetSSB0R0(1000, 25));
  EXPECT_EQ(srr_.R0()->Value(), 2000000);
  double requil = 0;
  double ssbequil = 0;
  srr_.Equilibrium(1000, 25, requil, ssbequil);
  EXPECT_EQ(requil, 2000000);
  EXPECT_EQ(ssbequil, 50000);
  clsGenericSRR& generic = srr_;
  // Through the base interface the stored R0 is returned and the stock is ignored, even when it is
  // negative.
  for (double ssb : {-5.0, 0.0, 1.0, 1e9}) EXPECT_EQ(generic.Recruitment(ssb), 2000000);
  // A value passed in replaces R0 for the call and may be text that reads as a number. Zero,
  // negatives and other text are logged and give 0.
  EXPECT_EQ(srr_.Recruitment(5.0), 5);
  EXPECT_EQ(srr_.Recruitment(std::string("12")), 12);
  for (const Value& refused : {Value(0.0), Value(-3.0), Value(std::string("abc"))}) {
    EXPECT_EQ(srr_.Recruitment(refused), 0);
  }
  EXPECT_TRUE(Logs("100 R0 must be a number > 0 in FUNCTION Recruitment of clsConstantStandard"));

  srr_.SSB0orR0(srEnterR0);
  srr_.R0()->Value(2000000);
  ASSERT_TRUE(srr_.FindSetSSB0R0(1000, 50));
  EXPECT_EQ(srr_.SSB0()->Value(), 100000);
  srr_.Equilibrium(1000, 10, requil, ssbequil);
  EXPECT_EQ(requil, 2000000);
  EXPECT_EQ(ssbequil, 20000);
}

// A mode of 7 is written, but reading refuses it with a log line and clears the R0 mode the reader
// had. The reader is then incomplete, cannot derive, opens its dialog in SSB0 mode and writes its
// mode as not saved.
TEST_F(Constant, AnEntryModeOutsideTheRangeReadsAsNotEntered) {
  srr_.R0()->Value(2000000);
  srr_.SSB0orR0(static_cast<SSB0orR0Type>(7));
  srr_.WriteParameters(File("c.txt"));
  clsConstantStandard read;
  read.SSB0orR0(srEnterR0);
  read.ReadParameters(File("c.txt"));
  EXPECT_TRUE(
      Logs("SSB0orR0 must be 0, 1 or 2, not 7 in SUB ReadParameters of "
           "clsConstantStandard"));
  EXPECT_FALSE(read.AllPropertiesEntered());
  EXPECT_FALSE(read.FindSetSSB0R0(1000, 50));
  EXPECT_EQ(read.DialogMode(), srEnterSSB0);
  read.WriteParameters(File("again.txt"));
  EXPECT_NE(testsupport::ReadAll(File("again.txt")).find("\"SSB0orR0\",\"No value saved\""),
            std::string::npos);
}

// Copy carries the mode and R0. The target's SSB0 of 99 survives because the source has no SSB0
// entered. Copying into a different kind of relationship raises error 13.
TEST_F(Constant, CopyTakesTheModeAndEnteredValues) {
  srr_.SSB0orR0(srEnterR0);
  srr_.R0()->Value(7);
  clsConstantStandard x;
  x.SSB0()->Value(99);
  srr_.Copy(x);
  EXPECT_EQ(x.SSB0orR0(), srEnterR0);
  EXPECT_EQ(x.R0()->Mean(), 7);
  EXPECT_EQ(x.SSB0()->Mean(), 99);
  clsBevHoltSteepness other;
  clsGenericSRR& generic = srr_;
  EXPECT_EQ(testsupport::RaisedBy([&] { generic.Copy(other); }).number, 13);
}

TEST(SignificantDigits, RoundingForTheDialogs) {
  const struct {
    double x;
    short n;
    double expected;
  } cases[] = {{1234.5, 2, 1200},
               {1234.5, 6, 1234.5},
               {1200, 1, 1000},
               {9.96, 2, 10},
               {2.5, 1, 2},
               {3.5, 1, 4},
               {0.25, 1, 0.2},
               {0.75, 1, 0.8},
               {0.012345, 3, 0.0123},
               {12.3456789, 8, 12.345679},
               {3, 8, 3},
               {0, 8, 0},
               {-123.4, 2, -120},
               {-0.5, 1, 0}};
  for (const auto& c : cases) {
    ExpectClose(modUsefulFunctions::RoundSigDigits(c.x, c.n), c.expected);
  }
  EXPECT_EQ(testsupport::RaisedBy([] { modUsefulFunctions::RoundSigDigits(5, 0); }).number, 100);
}

}  // namespace
