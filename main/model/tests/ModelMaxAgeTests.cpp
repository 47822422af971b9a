/*
 * Checks clsSimpleModel::MaxAge against a table of fixed natural mortality and ages of maturity
 * and capture, each case on a freshly started model, including the flag the call sets when it
 * reports a change. A started model with nothing more entered gives 2 and no change.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "growth/clsAgesAndLengths.h"
#include "main/model/tests/ModelTestSupport.h"

namespace {

TEST(EngineUtilities, MaxAgeFromSurvivalAndTheAgesOfMaturityAndCapture) {
  struct Case {
    double m;
    double tm;
    double tc;
    std::int32_t age;
    bool changed;
  };
  // Each case is M, Tm, Tc, the expected age and the expected flag. At M 2, Tm 2.9 gives 4 with no
  // change, while Tm 3 gives 5 and sets the flag; M 0.2 with both ages at 1 gives 35.
  const Case cases[] = {
      {5, 0.5, 0.5, 2, false}, {10, 0.5, 0.5, 2, false}, {2, 5, 2, 7, true},
      {0.2, 1, 1, 35, false},  {2, 2.9, 1, 4, false},    {2, 3, 1, 5, true},
  };
  for (const Case& c : cases) {
    clsSimpleModel model;
    modeltest::StartUp(model);
    model.NaturalMortality()->MortalityType(mrtMTFixed);
    model.NaturalMortality()->FixedNaturalMortality()->FixedM()->Value(c.m);
    model.AgesAndLengths()->CaptureAgeOrLength(alEnterAge);
    model.AgesAndLengths()->MaturityAgeOrLength(alEnterAge);
    model.AgesAndLengths()->Tm()->Value(c.tm);
    model.AgesAndLengths()->Tc()->Value(c.tc);
    bool changed = false;
    EXPECT_EQ(model.MaxAge(*model.NaturalMortality(), &changed), c.age) << c.m << " " << c.tm;
    EXPECT_EQ(changed, c.changed) << c.m << " " << c.tm;
  }
  clsSimpleModel incomplete;
  modeltest::StartUp(incomplete);
  bool changed = false;
  EXPECT_EQ(incomplete.MaxAge(*incomplete.NaturalMortality(), &changed), 2);
  EXPECT_FALSE(changed);
}

}  // namespace
