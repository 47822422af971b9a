/*
 * Tests clsSRR, which holds one relationship of each kind and forwards recruitment, equilibrium
 * and R0 to the one selected by SRRType. EnterAll completes all five relationships and selects
 * steepness, so tests can switch the type and see that the others keep their values. Further tests
 * cover out-of-range type and CV, seeded draws, clearing, writing and reading the parameter file,
 * typed views checked against the selected type, and the two-stage dialog result. Errors are read
 * back from the log kept by the Logged fixture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "parameters/modUsefulFunctions.h"
#include "recruitment/clsBevHoltStandard.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsConstantStandard.h"
#include "recruitment/clsRickerMaximum.h"
#include "recruitment/clsRickerStandard.h"
#include "recruitment/clsSRR.h"
#include "recruitment/tests/SRRTestSupport.h"

namespace {

using testsupport::ExpectClose;
using testsupport::RaisedBy;

class SRR : public srrtest::Logged {
 protected:
  // Every relationship complete, the steepness one selected.
  void EnterAll() {
    srr_.BevHoltStandard()->Alpha()->Value(1000);
    srr_.BevHoltStandard()->Beta()->Value(500);
    srr_.BevHoltSteepness()->Steepness()->Value(0.75);
    srr_.BevHoltSteepness()->SSB0()->Value(5000);
    srr_.RickerStandard()->Alpha()->Value(2);
    srrtest::Uncertain(*srr_.RickerStandard()->Beta(), 0.001, 0.1);
    srr_.RickerMaximum()->Maximum()->Value(0.5);
    srr_.RickerMaximum()->SSB0orR0(srEnterR0);
    srr_.RickerMaximum()->R0()->Value(2000000);
    srr_.Constant()->SSB0()->Value(50000);
    srr_.RecruitmentCV(0.3);
    srr_.SRRType(srrBevHoltSteepness);
  }
  clsSRR srr_;
};

TEST_F(SRR, ANewObjectHasNoRelationship) {
  EXPECT_EQ(srr_.Name(), "clsSRR");
  EXPECT_FALSE(srr_.AllPropertiesEntered());
  EXPECT_EQ(srr_.Recruitment(100), 0);
  EXPECT_TRUE(
      Logs("100 No stock recruit relationship chosen. Unable to calculate recruitment. "
           "in FUNCTION Recruitment of clsSRR (Varnik.dll)"));
  EXPECT_NE(RaisedBy([&] { srr_.R0(); }).number, 0);
  EXPECT_FALSE(srr_.FindSetSSB0R0(1000, 5));
  // The -9 starting values show that Equilibrium writes zeros to both outputs even when it refuses
  // to compute.
  double requil = -9;
  double ssbequil = -9;
  srr_.Equilibrium(1000, 5, requil, ssbequil);
  EXPECT_EQ(requil, 0);
  EXPECT_EQ(ssbequil, 0);
  EXPECT_TRUE(
      Logs("Stock recruit relationship has not been chosen.Unable to calculate "
           "equilibrium point."));
}

TEST_F(SRR, TypeAndCVRefuseValuesOutOfRange) {
  srr_.SRRType(srrRickerMaximum);
  // Both values are refused with error 100, and the type set just before stays in place.
  for (int bad : {6, -1}) {
    const auto raised = RaisedBy([&] { srr_.SRRType(static_cast<SRRTypes>(bad)); });
    EXPECT_EQ(raised.number, 100);
    EXPECT_EQ(raised.text, "This stock recruit relationship does not exist");
  }
  EXPECT_EQ(srr_.SRRType(), srrRickerMaximum);
  // Zero is accepted. -0.1 is refused and leaves the CV at 0.
  srr_.RecruitmentCV(0);
  EXPECT_EQ(RaisedBy([&] { srr_.RecruitmentCV(-0.1); }).text,
            "Recruitment CV must be greater than zero");
  EXPECT_EQ(srr_.RecruitmentCV(), 0);
}

TEST_F(SRR, ForwardsToTheSelectedRelationshipAndKeepsTheOthers) {
  EnterAll();
  EXPECT_TRUE(srr_.AllPropertiesEntered());
  // With SSB0 5000, FindSetSSB0R0(1000, 5) gives R0 = 5000 × 1000 / 5 = 1000000. Recruitment at
  // SSB 1000 is then 750000.
  ASSERT_TRUE(srr_.FindSetSSB0R0(1000, 5));
  EXPECT_EQ(srr_.R0(), 1000000);
  ExpectClose(srr_.Recruitment(1000), 750000);
  double requil = 0;
  double ssbequil = 0;
  // The answer lies on the line R = SSB × 1 / 0.001, so requil is 1000 times ssbequil.
  srr_.Equilibrium(1, 0.001, requil, ssbequil);
  ExpectClose(ssbequil, 636.3636363636364);
  ExpectClose(requil, 636363.6363636364);

  // Each relationship keeps its values while another is selected. Beverton-Holt standard with
  // Alpha 1000 and Beta 500 gives 1000 × 500 / (500 + 500) = 500, and after switching back the
  // steepness is still 0.75.
  srr_.SRRType(srrBevHoltStandard);
  ExpectClose(srr_.Recruitment(500), 500);
  srr_.SRRType(srrBevHoltSteepness);
  EXPECT_EQ(srr_.BevHoltSteepness()->Steepness()->Mean(), 0.75);
  ExpectClose(srr_.Recruitment(1000), 750000);

  srr_.SRRType(srrConstantStandard);
  // The constant relationship's R0 becomes 50000 × 1000 / 25 = 2000000, and recruitment equals
  // that at every SSB, including 0 and 1e7.
  ASSERT_TRUE(srr_.FindSetSSB0R0(1000, 25));
  for (double ssb : {0.0, 10.0, 1e7}) EXPECT_EQ(srr_.Recruitment(ssb), 2000000);

  // The type none keeps the current relationship for R0 but computes nothing with it.
  srr_.SRRType(srrNone);
  EXPECT_EQ(srr_.R0(), 2000000);
  EXPECT_FALSE(srr_.AllPropertiesEntered());
  EXPECT_EQ(srr_.Recruitment(10), 0);
  EXPECT_FALSE(srr_.FindSetSSB0R0(1000, 25));
  srr_.Equilibrium(1000, 25, requil, ssbequil);
  EXPECT_EQ(requil, 0);
}

// Each GenerateNewValues call draws once from the uncertain Beta, and Recruitment reuses that
// draw. Restarting at seed 7 replays the first draw exactly.
TEST_F(SRR, DrawsWithAFixedSeedRepeat) {
  EnterAll();
  srr_.SRRType(srrRickerStandard);
  modUsefulFunctions::RestartRandom(7);
  srr_.GenerateNewValues();
  const double first = srr_.Recruitment(1000);
  srr_.GenerateNewValues();
  const double second = srr_.Recruitment(1000);
  EXPECT_NE(first, second);
  EXPECT_EQ(srr_.Recruitment(1000), second);  // no new draw without GenerateNewValues
  modUsefulFunctions::RestartRandom(7);
  srr_.GenerateNewValues();
  EXPECT_EQ(srr_.Recruitment(1000), first);
}

// Clearing keeps the selected type, but the dialog values no longer follow it: DialogType reports
// steepness and DialogCV is 0. Ricker maximum logs its missing Maximum, and the file records no
// value for either type or CV.
TEST_F(SRR, SetNothingEnteredKeepsTheTypeButNotItsFlags) {
  EnterAll();
  srr_.SRRType(srrRickerMaximum);
  srr_.SetNothingEntered();
  EXPECT_EQ(srr_.SRRType(), srrRickerMaximum);
  EXPECT_EQ(srr_.DialogType(), srrBevHoltSteepness);
  EXPECT_FALSE(srr_.DialogCV());
  EXPECT_EQ(srr_.Recruitment(100), 0);
  EXPECT_TRUE(Logs("Maximum missing in FUNCTION Recruitment of clsRickerMaximum"));
  srr_.WriteParameters(File("p.txt"));
  const std::string text = testsupport::ReadAll(File("p.txt"));
  EXPECT_NE(text.find("\"SRRType\",\"No value saved\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"RecruitmentCV\",\"No value saved\""), std::string::npos);
}

TEST_F(SRR, WritesItsBlockThenAllFiveRelationshipsInOrder) {
  srr_.WriteParameters(File("p.txt"));
  const std::string text = testsupport::ReadAll(File("p.txt"));
  const char* blocks[] = {"\"clsSRR\"",
                          "\"clsBevHoltStandard\"",
                          "\"Beta (Beverton-Holt Standard)\"",
                          "\"clsBevHoltSteepness\"",
                          "\"SSB0 (tonnes) (Beverton-Holt Steepness)\"",
                          "\"clsRickerStandard\"",
                          "\"clsRickerMaximum\"",
                          "\"clsConstantStandard\"",
                          "\"SSB0 (tonnes) (Constant)\""};
  // Each block is searched from where the previous one was found, so the run fails if any block is
  // missing or out of order.
  std::size_t at = 0;
  for (const char* block : blocks) {
    const std::size_t found = text.find(block, at);
    ASSERT_NE(found, std::string::npos) << block << "\n" << text;
    at = found;
  }
}

// Ricker maximum SSB0 is read back as 10000 because FindSetSSB0R0(1000, 5) with R0 2000000 gives
// 2000000 × 5 / 1000. Copying what was read and writing it again must give a byte-identical file.
TEST_F(SRR, EveryBlockRoundTrips) {
  EnterAll();
  srr_.SRRType(srrRickerMaximum);
  srr_.FindSetSSB0R0(1000, 5);
  srr_.WriteParameters(File("p.txt"));
  clsSRR read;
  read.ReadParameters(File("p.txt"));
  EXPECT_EQ(read.SRRType(), srrRickerMaximum);
  EXPECT_EQ(read.RecruitmentCV(), 0.3);
  EXPECT_TRUE(read.AllPropertiesEntered());
  EXPECT_EQ(read.BevHoltStandard()->Beta()->Mean(), 500);
  EXPECT_EQ(read.BevHoltSteepness()->Steepness()->Mean(), 0.75);
  EXPECT_TRUE(read.RickerStandard()->Beta()->Equals(*srr_.RickerStandard()->Beta()));
  EXPECT_EQ(read.RickerMaximum()->SSB0orR0(), srEnterR0);
  EXPECT_EQ(read.RickerMaximum()->SSB0()->Mean(), 10000);
  EXPECT_EQ(read.Constant()->SSB0()->Mean(), 50000);
  clsSRR copy;
  read.Copy(copy);
  EXPECT_EQ(copy.SRRType(), srrRickerMaximum);
  EXPECT_EQ(copy.R0(), srr_.R0());
  copy.WriteParameters(File("copy.txt"));
  EXPECT_EQ(testsupport::ReadAll(File("copy.txt")), testsupport::ReadAll(File("p.txt")));
}

TEST_F(SRR, AReadTypeOutOfRangeIsLoggedAndTheCVStillRead) {
  clsSRR other;
  other.WriteParameters(File("p.txt"));
  std::string text = testsupport::ReadAll(File("p.txt"));
  // 26 and 32 are the lengths of the quoted pairs being replaced, so only the stored value
  // changes. Type 7 must be logged with the earlier type kept, while the CV that follows it is
  // still read.
  text.replace(text.find("\"SRRType\",\"No value saved\""), 26, "\"SRRType\",7");
  text.replace(text.find("\"RecruitmentCV\",\"No value saved\""), 32, "\"RecruitmentCV\",0.25");
  std::ofstream(File("p.txt"), std::ios::binary) << text;
  srr_.SRRType(srrBevHoltStandard);
  srr_.ReadParameters(File("p.txt"));
  EXPECT_EQ(srr_.SRRType(), srrBevHoltStandard);
  EXPECT_EQ(srr_.RecruitmentCV(), 0.25);
  EXPECT_TRUE(
      Logs("100 This stock recruit relationship does not exist in SUB ReadParameters of "
           "clsSRR (Varnik.dll)"));
}

// As returns the relationship only when the selected type matches the class asked for. Otherwise
// it raises 100, and it also raises when no type is selected.
TEST_F(SRR, TypedViewsCheckTheSelectedType) {
  EnterAll();
  srr_.SRRType(srrRickerMaximum);
  EXPECT_EQ(srr_.As<clsRickerMaximum>()->Maximum()->Mean(), 0.5);
  const auto raised = RaisedBy([&] { srr_.As<clsRickerStandard>()->Alpha(); });
  EXPECT_EQ(raised.number, 100);
  EXPECT_EQ(raised.text, "SRR Type is not valid for that operation.");
  srr_.SRRType(srrNone);
  EXPECT_EQ(RaisedBy([&] { srr_.As<clsRickerMaximum>()->Name(); }).number, 100);
  srr_.SRRType(srrConstantStandard);
  EXPECT_EQ(srr_.As<clsConstantStandard>()->Recruitment(5.0), 5);
}

// TakeFromTypeDialog returns 3 when the type and CV are unchanged, and 2 when they differ and are
// stored. After SetNothingEntered, even the same values count as new and give 2.
TEST_F(SRR, TheTwoStagesOfTheDialog) {
  EnterAll();
  EXPECT_EQ(srr_.DialogType(), srrBevHoltSteepness);
  EXPECT_EQ(srr_.DialogCV(), 0.3);
  EXPECT_EQ(srr_.TakeFromTypeDialog(0.3, srrBevHoltSteepness), 3);
  EXPECT_EQ(srr_.TakeFromTypeDialog(0.2, srrRickerStandard), 2);
  EXPECT_EQ(srr_.SRRType(), srrRickerStandard);
  EXPECT_EQ(srr_.RecruitmentCV(), 0.2);
  // After Clear all the same type and CV are confirmed, and stored.
  srr_.SetNothingEntered();
  EXPECT_EQ(srr_.TakeFromTypeDialog(0.2, srrRickerStandard), 2);
  EXPECT_EQ(srr_.DialogType(), srrRickerStandard);
  EXPECT_EQ(srr_.DialogCV(), 0.2);
  // BothStages gives 0 whenever the second stage is 0. Otherwise it gives 2 if either stage is 2,
  // and 3 only when both stages are 3.
  const struct {
    short first, second, both;
  } stages[] = {{3, 0, 0}, {3, 2, 2}, {3, 3, 3}, {2, 0, 0}, {2, 2, 2}, {2, 3, 2}};
  for (const auto& s : stages) EXPECT_EQ(clsSRR::BothStages(s.first, s.second), s.both);
}

}  // namespace
