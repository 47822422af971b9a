/*
 * Tests the simulation draw functions on a stock's components: engine::GenerateNewValues,
 * engine::UsesRandomness and engine::MaxAge. GenerateNewValues draws values and sets the oldest
 * age. When entered lengths keep exceeding half of Linfinity, it asks through a message box
 * whether to keep trying. testsupport::MessageBoxes records each prompt and returns the queued
 * answers in order. UsesRandomness counts an uncertain value only if it is in use: the selected
 * relationship, the selected age-or-length choice, and SSB0 only where SSB0 is entered. MaxAge
 * derives the oldest age from M and the capture and maturity ages, and reports whether those ages
 * changed it.
 */
#include <gtest/gtest.h>

#include "main/engine/SimulationDraw.h"
#include "main/engine/tests/EngineFixture.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "platform/MessageBox.h"
#include "recruitment/clsBevHoltStandard.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsConstantStandard.h"
#include "recruitment/clsRickerMaximum.h"
#include "recruitment/clsRickerStandard.h"
#include "testsupport/Seams.h"

namespace {

using enginetest::Stock;

TEST(GenerateNewValues, AgesNeedOnePassAndSetTheOldestAge) {
  testsupport::MessageBoxes boxes;
  Stock stock;
  long maximumAge = 0;
  EXPECT_TRUE(engine::GenerateNewValues(stock.Components(), 90, maximumAge));
  EXPECT_EQ(maximumAge, 35);  // M 0.2
  // A stock that draws acceptably on the first pass never shows a message box.
  EXPECT_EQ(boxes.Count(), 0u);
}

TEST(GenerateNewValues, RejectedLengthsAskAfter1001DrawsAndNoStops) {
  const struct {
    const char* what;
    double Lc, Lm;
  } cases[] = {{"Lc too long", 60, 40}, {"Lm too long", 40, 60}};
  for (const auto& c : cases) {
    testsupport::MessageBoxes boxes;
    Stock stock;
    // Entering lengths makes Lc and Lm the values in use; each case puts one of them above half of
    // the first SetGrowth value, 100.
    stock.ages.CaptureAgeOrLength(alEnterLength);
    stock.ages.Lc()->Value(c.Lc);
    stock.ages.MaturityAgeOrLength(alEnterLength);
    stock.ages.Lm()->Value(c.Lm);
    stock.SetGrowth(100, 0.3, 0);
    stock.lengthWeight.Alpha()->UseUncertain(true);  // would draw if reached
    // The answers are consumed in order: Yes continues after the first prompt, and No stops at the
    // second, giving two boxes.
    boxes.Answer(platform::box::Yes);
    boxes.Answer(platform::box::No);
    long maximumAge = 17;
    EXPECT_FALSE(engine::GenerateNewValues(stock.Components(), 50, maximumAge)) << c.what;
    ASSERT_EQ(boxes.Count(), 2u) << c.what;
    EXPECT_EQ(boxes.Last().prompt,
              "Unable to find Lc or Lm < 0.5 of Linfinity. \rContinue attempting to find values?");
    EXPECT_EQ(boxes.Last().title, "Program warning");
    EXPECT_EQ(boxes.Last().buttons, platform::box::YesNo + platform::box::Question);
    // A failed draw leaves the maximum age as it was passed in.
    EXPECT_EQ(maximumAge, 17) << c.what;
  }
}

TEST(GenerateNewValues, LengthAtTheFractionIsAccepted) {
  testsupport::MessageBoxes boxes;
  Stock stock;
  stock.ages.CaptureAgeOrLength(alEnterLength);
  stock.ages.Lc()->Value(50);
  stock.ages.MaturityAgeOrLength(alEnterLength);
  stock.ages.Lm()->Value(40);
  long maximumAge = 0;
  EXPECT_TRUE(engine::GenerateNewValues(stock.Components(), 50, maximumAge));
  EXPECT_EQ(boxes.Count(), 0u);
}

TEST(UsesRandomness, ListedValuesAndTheValuesTheSelectedRelationshipDraws) {
  Stock stock;
  EXPECT_FALSE(engine::UsesRandomness(stock.Components()));
  // The stock's relationship is constant recruitment with R0 entered.
  struct Case {
    const char* name;
    void (*change)(Stock&);
    bool expected;
  } cases[] = {
      {"recruitment CV", [](Stock& s) { s.srr.RecruitmentCV(0.1); }, true},
      {"T0", [](Stock& s) { s.growth->T0()->UseUncertain(true); }, true},
      {"fixed M",
       [](Stock& s) { s.mortality.FixedNaturalMortality()->FixedM()->UseUncertain(true); }, true},
      {"Tc in use", [](Stock& s) { s.ages.Tc()->UseUncertain(true); }, true},
      {"Lc not in use", [](Stock& s) { s.ages.Lc()->UseUncertain(true); }, false},
      {"beta", [](Stock& s) { s.lengthWeight.Beta()->UseUncertain(true); }, true},
      {"constant R0", [](Stock& s) { s.srr.Constant()->R0()->UseUncertain(true); }, true},
      {"constant SSB0, derived from R0",
       [](Stock& s) { s.srr.Constant()->SSB0()->UseUncertain(true); }, false},
      {"constant SSB0 entered",
       [](Stock& s) {
         s.srr.Constant()->SSB0orR0(srEnterSSB0);
         s.srr.Constant()->SSB0()->UseUncertain(true);
       },
       true},
      {"steepness R0, steepness not selected",
       [](Stock& s) { s.srr.BevHoltSteepness()->R0()->UseUncertain(true); }, false},
      {"steepness R0",
       [](Stock& s) {
         s.UseSteepness(0.7, 1e6);
         s.srr.BevHoltSteepness()->R0()->UseUncertain(true);
       },
       true},
      {"steepness",
       [](Stock& s) {
         s.UseSteepness(0.7, 1e6);
         s.srr.BevHoltSteepness()->Steepness()->UseUncertain(true);
       },
       true},
      {"Ricker maximum R0",
       [](Stock& s) {
         s.srr.SRRType(srrRickerMaximum);
         s.srr.RickerMaximum()->SSB0orR0(srEnterR0);
         s.srr.RickerMaximum()->R0()->UseUncertain(true);
       },
       true},
      {"Ricker maximum's maximum",
       [](Stock& s) {
         s.srr.SRRType(srrRickerMaximum);
         s.srr.RickerMaximum()->Maximum()->UseUncertain(true);
       },
       true},
      {"Beverton-Holt alpha",
       [](Stock& s) {
         s.srr.SRRType(srrBevHoltStandard);
         s.srr.BevHoltStandard()->Alpha()->UseUncertain(true);
       },
       true},
      {"Ricker beta",
       [](Stock& s) {
         s.srr.SRRType(srrRickerStandard);
         s.srr.RickerStandard()->Beta()->UseUncertain(true);
       },
       true},
      {"Ricker alpha, Beverton-Holt selected",
       [](Stock& s) {
         // Only the selected relationship's values count, so an uncertain Ricker alpha is ignored
         // under Beverton-Holt.
         s.srr.SRRType(srrBevHoltStandard);
         s.srr.RickerStandard()->Alpha()->UseUncertain(true);
       },
       false},
  };
  for (const Case& c : cases) {
    Stock changed;
    c.change(changed);
    EXPECT_EQ(engine::UsesRandomness(changed.Components()), c.expected) << c.name;
  }
}

TEST(MaxAge, SurvivalAndTheMaturityAndCaptureAges) {
  struct Case {
    double m, tm, tc;
    long expected;
    bool changed;
  } cases[] = {
      {0.2, 1, 0.5, 35, false},
      {5, 0.5, 0.5, 2, false},
      {10, 0.5, 0.5, 2, false},
      {2, 5, 2, 7, true},
  };
  for (const Case& c : cases) {
    Stock stock;
    stock.SetM(c.m);
    stock.SetAges(c.tc, c.tm);
    bool changed = false;
    EXPECT_EQ(engine::MaxAge(stock.mortality, stock.ages, &changed), c.expected) << c.m;
    EXPECT_EQ(changed, c.changed) << c.m;
  }
  Stock incomplete;
  incomplete.mortality.SetNothingEntered();
  bool changed = false;
  // With no mortality entered, the result is still 2 and nothing is reported as changed.
  EXPECT_EQ(engine::MaxAge(incomplete.mortality, incomplete.ages, &changed), 2);
  EXPECT_FALSE(changed);
}

}  // namespace
