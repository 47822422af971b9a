/*
 * Tests the calculations of the Beverton-Holt and Ricker standard relationships and of the bare
 * generic interface. Recruitment is checked with stored and passed-in parameters, and refused
 * inputs give 0 plus a log line. Equilibrium and FindSetSSB0R0 are checked for where the
 * replacement line meets the curve. Copy is checked against a source of the wrong kind, and
 * TakeFromDialog for its result code. Every member of a bare clsGenericSRR is checked to raise the
 * same error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "recruitment/clsBevHoltStandard.h"
#include "recruitment/clsRickerStandard.h"
#include "recruitment/tests/SRRTestSupport.h"

namespace {

using testsupport::ExpectClose;

class BevHoltStandard : public srrtest::Logged {
 protected:
  // Alpha 1000 and Beta 500 give R = 1000·S / (500 + S): 500 at SSB 500 and 750 at SSB 1500.
  BevHoltStandard() {
    srr_.Alpha()->Value(1000);
    srr_.Beta()->Value(500);
  }
  clsBevHoltStandard srr_;
};

// An Alpha or Beta passed in overrides the stored one for that call. A string is taken if it reads
// as a number, so "2000" gives 2000 × 500 / 1000 = 1000.
TEST_F(BevHoltStandard, RecruitmentFromStoredAndGivenParameters) {
  const struct {
    double ssb;
    std::optional<Value> alpha, beta;
    double expected;
    const char* logged;
  } cases[] = {
      {500, {}, {}, 500, nullptr},
      {0, {}, {}, 0, nullptr},
      {1500, {}, {}, 750, nullptr},
      {500, 2000.0, 500.0, 1000, nullptr},
      {500, std::string("2000"), {}, 1000, nullptr},
      {500, 0.0, 500.0, 0,
       "100 Alpha must be a number > 0 in FUNCTION Recruitment of "
       "clsBevHoltStandard (Varnik.dll)"},
      {500, std::string("abc"), {}, 0, "Alpha must be a number > 0"},
      // A refused Beta gives 0, not a number from a half-valid parameter set.
      {500, 1000.0, -3.0, 0, "Beta must be a number > 0"},
      {-1, {}, {}, 0, "Spawning stock biomass must be >= 0"},
  };
  for (const auto& c : cases) {
    ExpectClose(srr_.Recruitment(c.ssb, c.alpha, c.beta), c.expected);
    if (c.logged) {
      EXPECT_TRUE(Logs(c.logged)) << c.logged;
    }
  }
}

// The two missing-value lines are logged Alpha first, then Beta. R0, SSB0 and Alpha start with
// lower limit 0, no uncertainty and nothing entered.
TEST_F(BevHoltStandard, ANewRelationshipLogsBothMissingValuesAndGivesNothing) {
  clsBevHoltStandard fresh;
  EXPECT_FALSE(fresh.AllPropertiesEntered());
  EXPECT_EQ(fresh.Recruitment(500), 0);
  const std::string log = Log();
  const auto alpha = log.find("100 Alpha missing in FUNCTION Recruitment of clsBevHoltStandard");
  const auto beta = log.find("100 Beta missing in FUNCTION Recruitment of clsBevHoltStandard");
  ASSERT_NE(alpha, std::string::npos);
  ASSERT_NE(beta, std::string::npos);
  EXPECT_LT(alpha, beta);
  for (clsDualval* value : {fresh.R0().get(), fresh.SSB0().get(), fresh.Alpha().get()}) {
    EXPECT_EQ(value->LowerLimit(), 0);
    EXPECT_FALSE(value->UseUncertain());
    EXPECT_FALSE(value->AllPropertiesEntered());
  }
  EXPECT_EQ(fresh.Beta()->Name(), "Beta (Beverton-Holt Standard)");
}

// The replacement line R = S × rarb / ssbarb meets the curve where 1000 / (500 + S) = rarb /
// ssbarb. A slope of 1/2 gives S = 1500 and R = 750. A slope of 2 meets only at 0, and 2.5 would
// need S = −100, so both give 0. Zero or negative arguments are logged.
TEST_F(BevHoltStandard, EquilibriumOnTheReplacementLine) {
  const struct {
    double rarb, ssbarb, requil, ssbequil;
  } cases[] = {{1, 2, 750, 1500}, {1, 0.5, 0, 0}, {1, 0.4, 0, 0}, {0, 2, 0, 0}, {1, -1, 0, 0}};
  for (const auto& c : cases) {
    double requil = -9;
    double ssbequil = -9;
    srr_.Equilibrium(c.rarb, c.ssbarb, requil, ssbequil);
    ExpectClose(requil, c.requil);
    ExpectClose(ssbequil, c.ssbequil);
  }
  // The equilibrium lies on the curve.
  ExpectClose(srr_.Recruitment(1500), 750);
  EXPECT_TRUE(
      Logs("100 Rarb and SSBarb must be greater than zero in SUB Equilibrium of "
           "clsBevHoltStandard (Varnik.dll)"));
}

// The equilibrium is stored as exact values without uncertainty, and the generic interface returns
// the same numbers. A call with no usable equilibrium sets both R0 and SSB0 to 0.
TEST_F(BevHoltStandard, FindSetSSB0R0StoresTheEquilibriumAsExactValues) {
  EXPECT_TRUE(srr_.FindSetSSB0R0(1, 2));
  EXPECT_EQ(srr_.R0()->Value(), 750);
  EXPECT_EQ(srr_.SSB0()->Value(), 1500);
  EXPECT_FALSE(srr_.R0()->UseUncertain());
  clsGenericSRR& generic = srr_;
  EXPECT_EQ(generic.R0(), 750);
  EXPECT_EQ(generic.SSB0(), 1500);
  EXPECT_FALSE(srr_.FindSetSSB0R0(1, 0.4));
  EXPECT_EQ(srr_.R0()->Value(), 0);
  EXPECT_EQ(srr_.SSB0()->Value(), 0);
}

// Through the interface, copying to a Ricker object logs error 13 instead of raising. Copying to a
// matching object carries over the names and values.
TEST_F(BevHoltStandard, ItsInterfaceAnswersTrapEvenTheWrongKindOfCopy) {
  clsRickerStandard other;
  clsGenericSRR& generic = srr_;
  generic.Copy(other);
  EXPECT_TRUE(Logs("13 Type mismatch in SUB clsGenericSRR_Copy of clsBevHoltStandard"));
  clsBevHoltStandard copy;
  srr_.FindSetSSB0R0(1, 2);
  generic.Copy(copy);
  EXPECT_EQ(copy.R0()->Name(), "R0 (Beverton-Holt Standard)");
  EXPECT_EQ(copy.R0()->Mean(), 750);
  EXPECT_TRUE(copy.AllPropertiesEntered());
}

// TakeFromDialog returns 3 when the values equal those stored. It returns 2, and stores the
// values, when the relationship was incomplete or any value differs.
TEST_F(BevHoltStandard, TheDialogOutcomeCountsCompletenessBeforeTakingValues) {
  clsDualval alpha;
  clsDualval beta;
  srr_.Alpha()->CopyTo(alpha);
  srr_.Beta()->CopyTo(beta);
  EXPECT_EQ(srr_.TakeFromDialog(alpha, beta), 3);
  clsBevHoltStandard fresh;
  EXPECT_EQ(fresh.TakeFromDialog(alpha, beta), 2);
  EXPECT_EQ(fresh.Alpha()->Mean(), 1000);
  beta.Mean(600);
  EXPECT_EQ(srr_.TakeFromDialog(alpha, beta), 2);
  EXPECT_EQ(srr_.Beta()->Mean(), 600);
}

class RickerStandard : public srrtest::Logged {
 protected:
  clsRickerStandard srr_;
};

// Ricker gives 2 × 100 × exp(−0.01 × 100) = 200/e ≈ 73.576. Zero or negative SSB and zero Alpha
// each give 0.
TEST_F(RickerStandard, RecruitmentPeaksAtOneOverBeta) {
  ExpectClose(srr_.Recruitment(100, 2.0, 0.01), 73.57588823428847);
  EXPECT_EQ(srr_.Recruitment(0, 2.0, 0.01), 0);
  EXPECT_EQ(srr_.Recruitment(-1, 2.0, 0.01), 0);
  EXPECT_EQ(srr_.Recruitment(100, 0.0, 0.01), 0);
  EXPECT_TRUE(Logs("Alpha must be a number > 0 in FUNCTION Recruitment of clsRickerStandard"));
  // A refused Beta gives 0 rather than the straight line Alpha * SSB.
  EXPECT_EQ(srr_.Recruitment(100, 2.0, -1.0), 0);
  EXPECT_TRUE(Logs("Beta must be a number > 0"));
}

// Before anything is entered, Equilibrium logs and gives 0, and FindSetSSB0R0 fails while still
// leaving R0 with a mean entered. With slope 1000 / 5000 = 0.2, 2·exp(−0.001·S) = 0.2 gives S = ln
// 10 / 0.001 ≈ 2302.585 and R = 0.2·S ≈ 460.517. Alpha 0.2 makes ln 1 = 0, so S is 0.
TEST_F(RickerStandard, EquilibriumAndUnfishedStock) {
  double requil = 0;
  double ssbequil = 0;
  srr_.Equilibrium(1000, 5000, requil, ssbequil);
  EXPECT_EQ(requil, 0);
  EXPECT_TRUE(Logs("100 Properties have not been entered in SUB Equilibrium of clsRickerStandard"));
  EXPECT_FALSE(srr_.FindSetSSB0R0(1000, 5000));
  EXPECT_TRUE(srr_.R0()->MeanEntered());

  srr_.Alpha()->Value(2);
  srr_.Beta()->Value(0.001);
  srr_.Equilibrium(1000, 5000, requil, ssbequil);
  ExpectClose(ssbequil, 2302.5850929940457);
  ExpectClose(requil, 460.5170185988091);
  EXPECT_TRUE(srr_.FindSetSSB0R0(1000, 5000));
  ExpectClose(srr_.SSB0()->Value(), 2302.5850929940457);
  ExpectClose(srr_.R0()->Value(), 460.5170185988091);
  // The unfished stock replaces itself on the curve.
  ExpectClose(srr_.Recruitment(ssbequil), requil);

  srr_.Alpha()->Value(0.2);
  srr_.Equilibrium(1000, 5000, requil, ssbequil);
  EXPECT_EQ(ssbequil, 0);
  EXPECT_FALSE(srr_.FindSetSSB0R0(1000, 5000));
  // Beta 0 would divide by zero: logged, and no equilibrium.
  srr_.Alpha()->Value(2);
  srr_.Beta()->Value(0);
  srr_.Equilibrium(1000, 5000, requil, ssbequil);
  EXPECT_EQ(ssbequil, 0);
  EXPECT_TRUE(Logs("11 Division by zero in SUB Equilibrium of clsRickerStandard"));
}

// Unlike the Beverton-Holt case above, the Ricker copy lets error 13 reach the caller.
TEST_F(RickerStandard, WrongKindOfCopyReachesTheCaller) {
  clsBevHoltStandard other;
  clsGenericSRR& generic = srr_;
  EXPECT_EQ(testsupport::RaisedBy([&] { generic.Copy(other); }).number, 13);
}

// Each of the 14 calls on a bare clsGenericSRR must throw RaisedError with the same number, source
// and text. A call that returns counts as a failure.
TEST(GenericSRR, EveryMemberOfTheBareInterfaceRaisesTheFatalError) {
  clsGenericSRR generic;
  double r = 0;
  double s = 0;
  const std::function<void()> calls[] = {
      [&] { generic.Name("x"); },
      [&] { generic.Name(); },
      [&] { generic.R0(); },
      [&] { generic.SSB0(); },
      [&] { generic.ReadParameters(""); },
      [&] { generic.WriteParameters(""); },
      [&] { generic.Copy(generic); },
      [&] { generic.Show(); },
      [&] { generic.AllPropertiesEntered(); },
      [&] { generic.SetNothingEntered(); },
      [&] { generic.GenerateNewValues(); },
      [&] { generic.Recruitment(1); },
      [&] { generic.Equilibrium(1, 1, r, s); },
      [&] { generic.FindSetSSB0R0(1, 1); },
  };
  for (const auto& call : calls) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const RaisedError& e) {
      EXPECT_EQ(e.Number(), -2147219502L);
      EXPECT_EQ(e.Source(), "clsGenericSRR");
      EXPECT_EQ(e.Description(), "A fatal error has occurred. Please contact Pelagon Support.");
    }
  }
}

}  // namespace
