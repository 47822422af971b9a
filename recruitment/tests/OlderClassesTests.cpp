/*
 * Tests the older Beverton-Holt d, Ricker and constant classes, which raise numbered errors where
 * the newer ones log. The tests cover setter range checks, parameter blocks sharing one file, the
 * recruitment formulas, equilibria, Copy and TakeFromDialog. Class-specific error numbers are
 * written as offsets from kBase. RaisedBy runs a call and returns the number and text of what it
 * raised.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "recruitment/clsBevHoltd.h"
#include "recruitment/clsConstant.h"
#include "recruitment/clsRicker.h"
#include "recruitment/tests/SRRTestSupport.h"

namespace {

using testsupport::ExpectClose;
using testsupport::RaisedBy;

// The base that the class-specific error numbers below are added to.
constexpr long kBase = -2147221504L;

class OlderClasses : public srrtest::Logged {};

// An expected number of 0 means the setter raised nothing: d = 0, BMaxR = 1 and a constant R0 of 0
// lie inside their ranges.
TEST_F(OlderClasses, SettersRefuseValuesOutOfRange) {
  clsBevHoltd bh;
  clsRicker ricker;
  clsConstant constant;
  const struct {
    std::function<void()> set;
    long number;
  } cases[] = {
      {[&] { bh.d(0); }, 0},
      {[&] { bh.d(1); }, kBase + 2201},
      {[&] { bh.R0(0); }, kBase + 2202},
      {[&] { bh.SSB0(-1); }, kBase + 2203},
      {[&] { ricker.R0(0); }, kBase + 2202},
      {[&] { ricker.BMaxR(1); }, 0},
      {[&] { ricker.BMaxR(0); }, 100},
      {[&] { constant.R0(0); }, 0},
      {[&] { constant.R0(-1); }, kBase + 2204},
  };
  for (const auto& c : cases) EXPECT_EQ(RaisedBy(c.set).number, c.number);
  EXPECT_EQ(kBase + 2201, -2147219303L);
}

// All three blocks go into one file, and each class finds its own block by name. A Ricker block
// holding only BMaxR reads back incomplete.
TEST_F(OlderClasses, BlocksRoundTripAndSkipWhatWasNotEntered) {
  clsBevHoltd bh;
  bh.WriteParameters(File("new.txt"));
  EXPECT_NE(testsupport::ReadAll(File("new.txt")).find("\"d\",\"No value saved\""),
            std::string::npos);
  bh.d(0.5);
  bh.R0(1000);
  bh.SSB0(200);
  bh.WriteParameters(File("p.txt"));
  clsRicker ricker;
  ricker.BMaxR(0.4);
  ricker.WriteParameters(File("p.txt"));
  clsConstant constant;
  constant.R0(7);
  constant.WriteParameters(File("p.txt"));

  clsBevHoltd bhRead;
  bhRead.ReadParameters(File("p.txt"));
  EXPECT_TRUE(bhRead.AllPropertiesEntered());
  EXPECT_EQ(bhRead.SSB0(), 200);
  clsRicker rickerRead;
  rickerRead.ReadParameters(File("p.txt"));
  EXPECT_EQ(rickerRead.BMaxR(), 0.4);
  EXPECT_FALSE(rickerRead.AllPropertiesEntered());
  clsConstant constantRead;
  constantRead.ReadParameters(File("p.txt"));
  EXPECT_EQ(constantRead.R0(), 7);
  // Without its block the first empty pair is taken as an SSB0 of 0, which is refused.
  clsBevHoltd missing;
  missing.Name("elsewhere");
  EXPECT_EQ(RaisedBy([&] { missing.ReadParameters(File("p.txt")); }).number, kBase + 2203);
}

// With SSB equal to SSB0 the curve gives R0 for any d. The stored SSB0 of 400 and R0 of 1000 then
// make d = 0 a line: 100 / 400 × 1000 = 250.
TEST_F(OlderClasses, BevHoltdRecruitmentAndEquilibrium) {
  clsBevHoltd bh;
  EXPECT_EQ(RaisedBy([&] { bh.Recruitment(-1, 1000.0); }).number, kBase + 2209);
  EXPECT_EQ(bh.R0(), 1000);  // the argument was stored before the refusal
  EXPECT_EQ(RaisedBy([&] { bh.Recruitment(5); }).number, kBase + 2208);
  EXPECT_EQ(RaisedBy([&] { bh.Recruitment(5, std::string("x")); }).number, kBase + 2205);
  for (double d : {0.0, 0.3, 0.9}) {
    ExpectClose(bh.Recruitment(400, 1000.0, 400.0, d), 1000);
    EXPECT_EQ(bh.Recruitment(0), 0);
  }
  ExpectClose(bh.Recruitment(100, {}, {}, 0.0), 250);  // d = 0: a straight line
  double requil = 0;
  double ssbequil = 0;
  bh.d(0.5);
  bh.Equilibrium(1, 0.4, requil, ssbequil);
  // X = (2.25 * 1000 * 0.4 - 0.25 * 400) / 2 = 400.
  ExpectClose(ssbequil, 400);
  ExpectClose(requil, 1000);
  ExpectClose(bh.Recruitment(ssbequil), requil);
  // An Rarb of 0 raises error 11, and a relationship with nothing entered gives no equilibrium.
  EXPECT_EQ(RaisedBy([&] { bh.Equilibrium(0, 0.4, requil, ssbequil); }).number, 11);
  clsBevHoltd zero;
  zero.Equilibrium(1, 1, requil, ssbequil);
  EXPECT_EQ(requil, 0);
}

TEST_F(OlderClasses, RickerRecruitmentAndEquilibrium) {
  clsRicker ricker;
  ricker.R0(1000);
  ricker.SSB0(400);
  ricker.BMaxR(0.5);
  ExpectClose(ricker.Recruitment(400), 1000);
  ExpectClose(ricker.Recruitment(200), 1000 * 0.5 * std::exp(1.0));
  const auto above = RaisedBy([&] { ricker.Recruitment(400.001); });
  EXPECT_EQ(above.number, 100);
  EXPECT_EQ(above.text.rfind("SSB must be >= 0 and <= 400", 0), 0u);
  ExpectClose(ricker.Recruitment(100, 2000.0), 2000 * 0.25 * std::exp(1.5));
  EXPECT_EQ(ricker.R0(), 1000);  // arguments are for one call only
  EXPECT_EQ(RaisedBy([&] { ricker.Recruitment(1, {}, {}, 0.0); }).number, 100);

  double requil = 0;
  double ssbequil = 0;
  ricker.Equilibrium(1000, 400, requil, ssbequil);
  ExpectClose(ssbequil, 400);
  ExpectClose(requil, 1000);
  ricker.Equilibrium(1000, 50, requil, ssbequil);  // ln(1/8) * 0.5 + 1 < 0
  EXPECT_EQ(ssbequil, 0);
  EXPECT_EQ(RaisedBy([&] { ricker.Equilibrium(0, 1, requil, ssbequil); }).text,
            "Rarb and SSBarb must be > 0");
}

// Without R0 Recruitment raises, and with an argument it returns that argument, 0 included. The
// last argument, 5, then serves as R0, so Equilibrium gives a stock of 5 × 20 / 10 = 10. An Rarb
// of 0 gives 0.
TEST_F(OlderClasses, ConstantRecruitmentAndEquilibrium) {
  clsConstant constant;
  EXPECT_EQ(RaisedBy([&] { constant.Recruitment(); }).number, kBase + 2210);
  EXPECT_EQ(constant.Recruitment(0.0), 0);
  EXPECT_EQ(constant.Recruitment(5.0), 5);
  double requil = 0;
  double ssbequil = 0;
  constant.Equilibrium(10, 20, requil, ssbequil);
  EXPECT_EQ(requil, 5);
  EXPECT_EQ(ssbequil, 10);
  constant.Equilibrium(0, 20, requil, ssbequil);
  EXPECT_EQ(requil, 0);
}

// Copy replaces the target's name with the source's and carries BMaxR. The target's R0 of 50 stays
// because the source has none. TakeFromDialog returns 3 for unchanged values, and 2 when it stores
// the new R0.
TEST_F(OlderClasses, CopyAndDialogOutcomes) {
  clsRicker source;
  source.BMaxR(0.3);
  clsRicker x;
  x.R0(50);
  x.Name("other");
  source.Copy(x);
  EXPECT_EQ(x.Name(), "clsRicker");
  EXPECT_EQ(x.BMaxR(), 0.3);
  EXPECT_EQ(x.R0(), 50);
  EXPECT_EQ(x.TakeFromDialog(50, 0.3), 3);
  EXPECT_EQ(x.TakeFromDialog(60, 0.3), 2);
  EXPECT_EQ(x.R0(), 60);
}

}  // namespace
