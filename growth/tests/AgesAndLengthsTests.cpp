/*
 * Checks clsAgesAndLengths without its dialog. It covers the default names and limits, the rule
 * that a length choice needs a growth link, and how the ages of maturity and capture follow each
 * choice. It also covers the failure codes, which values count as entered and which draw, the
 * parameter-file blocks, Copy and SetNothingEntered. The fixture fills in a growth component with
 * Linfinity 50, K 0.2 and T0 −0.5 but links it only when a test calls Link. Each test therefore
 * starts unlinked, with both choices on age. RaisedBy captures the number and text of a raised
 * error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "growth/clsAgesAndLengths.h"
#include "growth/clsVonBertalanffy.h"
#include "parameters/clsDualval.h"
#include "testsupport/Raised.h"
#include "testsupport/Seams.h"

namespace {

using testsupport::ExpectClose;
using testsupport::RaisedBy;

void WriteAll(const std::string& path, const std::string& content) {
  // The file is opened for appending, so each case writes to a new file name.
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << content;
}

class AgesAndLengths : public ::testing::Test {
 protected:
  AgesAndLengths() {
    growth_->Linfinity()->Value(50);
    growth_->K()->Value(0.2);
    growth_->T0()->Value(-0.5);
  }
  // Tests that need a length choice call this first; without it such a choice raises error 100.
  void Link() { al_.VonBert(growth_); }

  testsupport::DriveC drive_;
  std::shared_ptr<clsVonBertalanffy> growth_ = std::make_shared<clsVonBertalanffy>();
  clsAgesAndLengths al_;
};

TEST_F(AgesAndLengths, StartsOnAgeWithNamedValuesAndLimits) {
  EXPECT_EQ(al_.Name(), "clsAgesAndLengths");
  EXPECT_EQ(al_.MaturityAgeOrLength(), alEnterAge);
  EXPECT_EQ(al_.CaptureAgeOrLength(), alEnterAge);
  EXPECT_FALSE(al_.AllPropertiesEntered());
  struct Case {
    clsDualval& value;
    const char* name;
    double upper;
  } cases[] = {{*al_.Lm(), "Length at maturity", 100000},
               {*al_.Tm(), "Age at maturity", 100},
               {*al_.Lc(), "Length at first capture", 100000},
               {*al_.Tc(), "Age at first capture", 100}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.Name(), c.name);
    EXPECT_FALSE(c.value.UseUncertain());
    EXPECT_FALSE(c.value.MeanEntered());
    // All four values start with lower limit 0; the lengths have upper limit 100000 and the ages
    // 100.
    EXPECT_EQ(c.value.LowerLimit(), 0);
    EXPECT_EQ(c.value.UpperLimit(), c.upper);
  }
}

TEST_F(AgesAndLengths, LengthChoicesNeedALinkedGrowthComponent) {
  const auto raised = RaisedBy([&] { al_.MaturityAgeOrLength(alEnterLength); });
  EXPECT_EQ(raised.number, 100);
  EXPECT_EQ(raised.text, "Object does not point to Von Bert object");
  // The failed set leaves the choice on age.
  EXPECT_EQ(al_.MaturityAgeOrLength(), alEnterAge);
  EXPECT_EQ(RaisedBy([&] { al_.CaptureAgeOrLength(alEnterLength); }).number, 100);
  // Any other code, 0 included, is stored without the link check.
  for (long odd : {5L, -1L, 0L}) {  // stored as given
    al_.CaptureAgeOrLength(odd);
    EXPECT_EQ(al_.CaptureAgeOrLength(), odd);
  }
  al_.VonBert(nullptr);  // even an empty link counts
  al_.MaturityAgeOrLength(alEnterLength);
  EXPECT_EQ(al_.MaturityAgeOrLength(), alEnterLength);
}

TEST_F(AgesAndLengths, AgeAtMaturityAndCaptureByAgeAndByLength) {
  al_.Tm()->Value(2.5);
  al_.Tc()->Value(1.5);
  EXPECT_EQ(al_.AgeAtMaturity(), 2.5);
  EXPECT_EQ(al_.AgeAtCapture(), 1.5);
  Link();
  al_.MaturityAgeOrLength(alEnterLength);
  al_.CaptureAgeOrLength(alEnterLength);
  const struct {
    double length, age;
  } cases[] = {{30, std::log(50.0 / 20) / 0.2 - 0.5}, {50, -2}, {60, -2}, {0, 0}};
  for (const auto& c : cases) {
    al_.Lm()->Value(c.length);
    al_.Lc()->Value(c.length);
    ExpectClose(al_.AgeAtMaturity(), c.age);
    ExpectClose(al_.AgeAtCapture(), c.age);
  }
  al_.CaptureAgeOrLength(alEnterAge);
  EXPECT_EQ(al_.AgeAtCapture(), 1.5);  // whatever the growth component holds
}

TEST_F(AgesAndLengths, FailureCodes) {
  al_.Lm()->Value(30);
  al_.Tm()->Value(2);
  clsAgesAndLengths unlinked;
  unlinked.MaturityAgeOrLength(alNothingChosen);
  // With no link and nothing chosen, the result is −1.
  EXPECT_EQ(unlinked.AgeAtMaturity(), -1);

  clsAgesAndLengths emptyLink;  // linked to nothing: an empty growth component stands in
  emptyLink.VonBert(nullptr);
  emptyLink.MaturityAgeOrLength(alEnterLength);
  emptyLink.Lm()->Value(30);
  // An empty link with a length choice gives −3.
  EXPECT_EQ(emptyLink.AgeAtMaturity(), -3);

  Link();
  al_.MaturityAgeOrLength(alEnterLength);
  growth_->K()->SetNothingEntered();
  // A growth component lacking K also gives −3.
  EXPECT_EQ(al_.AgeAtMaturity(), -3);
  growth_->K()->Value(0.2);
  al_.Lm()->Value(50);
  // A length equal to Linfinity gives −2.
  EXPECT_EQ(al_.AgeAtMaturity(), -2);
  al_.MaturityAgeOrLength(7);
  // An unknown choice code gives 0.
  EXPECT_EQ(al_.AgeAtMaturity(), 0);
}

TEST_F(AgesAndLengths, OnlyTheValuesInForceCountAsEnteredAndDraw) {
  Link();
  al_.Lm()->Value(30);
  al_.Tc()->Value(1);
  al_.MaturityAgeOrLength(alEnterLength);
  EXPECT_TRUE(al_.AllPropertiesEntered());  // Tm and Lc are empty but not in force
  al_.MaturityAgeOrLength(alNothingChosen);
  EXPECT_FALSE(al_.AllPropertiesEntered());
  al_.MaturityAgeOrLength(5);
  EXPECT_TRUE(al_.AllPropertiesEntered());  // decided by first capture alone
  al_.CaptureAgeOrLength(alEnterLength);
  // Capture on length needs Lc, which has no value.
  EXPECT_FALSE(al_.AllPropertiesEntered());
}

TEST_F(AgesAndLengths, GenerateNewValuesDrawsTheValuesInForceAndStopsAtAMissingChoice) {
  // Each value is uncertain and uniform, so a draw shows as a value other than the mean.
  for (clsDualval* v : {al_.Lm().get(), al_.Tm().get(), al_.Lc().get(), al_.Tc().get()}) {
    v->Value(10);
    v->UseUncertain(true);
    v->DistributionType(uncDTUniform);
    v->Range(4);
  }
  const auto values = [&] {
    return std::vector<double>{al_.Lm()->Value(), al_.Tm()->Value(), al_.Lc()->Value(),
                               al_.Tc()->Value()};
  };
  const std::vector<double> before = values();
  // Maturity draws before capture's choice is checked, so with capture missing Tm has already
  // drawn when the error is raised.
  al_.CaptureAgeOrLength(alNothingChosen);
  const auto raised = RaisedBy([&] { al_.GenerateNewValues(); });
  EXPECT_EQ(raised.number, 100);
  EXPECT_EQ(raised.text, "CaptureAgeOrLength has not been entered");
  std::vector<double> after = values();
  EXPECT_EQ(after[0], before[0]);
  EXPECT_NE(after[1], before[1]);  // Tm drew before the failure
  EXPECT_EQ(after[3], before[3]);

  al_.MaturityAgeOrLength(alNothingChosen);
  al_.CaptureAgeOrLength(alEnterAge);
  EXPECT_EQ(RaisedBy([&] { al_.GenerateNewValues(); }).text,
            "MaturityAgeOrLength has not been entered");
  EXPECT_EQ(values(), after);  // nothing drew, not even first capture

  Link();
  al_.MaturityAgeOrLength(alEnterLength);
  // Code 9 for capture draws neither Lc nor Tc and raises nothing. Maturity on length draws only
  // Lm.
  al_.CaptureAgeOrLength(9);
  al_.GenerateNewValues();
  const std::vector<double> last = values();
  EXPECT_NE(last[0], after[0]);
  EXPECT_EQ(last[1], after[1]);
  EXPECT_EQ(last[2], after[2]);
  EXPECT_EQ(last[3], after[3]);
}

TEST_F(AgesAndLengths, BlockRoundTripRestoresChoicesAndValues) {
  testsupport::TempDir dir;
  const std::string file = dir.File("ages.txt");
  clsAgesAndLengths fresh;
  ASSERT_TRUE(fresh.WriteParameters(file));
  const std::string text = testsupport::ReadAll(file);
  // A fresh component writes its own block first, with both choices as 1, followed by the Lm
  // block.
  EXPECT_EQ(text.rfind("\"Name\",\"clsAgesAndLengths\"\r\n\"MaturityAgeOrLength\",1\r\n"
                       "\"CaptureAgeOrLength\",1\r\n\"Name\",\"Length at maturity\"\r\n",
                       0),
            0u);
  std::size_t at = 0;
  // The blocks must appear in the order Lm, Tm, Lc, Tc; each search starts where the previous one
  // was found.
  for (const char* block : {"Length at maturity", "Age at maturity", "Length at first capture",
                            "Age at first capture"}) {
    const std::size_t found = text.find("\"Name\",\"" + std::string(block) + "\"", at);
    ASSERT_NE(found, std::string::npos) << block;
    at = found;
  }

  const std::string file2 = dir.File("ages2.txt");
  Link();
  al_.Lm()->Value(30);
  al_.Tm()->Value(2);
  al_.Lc()->Value(20);
  al_.Tc()->Value(1);
  al_.MaturityAgeOrLength(alEnterLength);
  ASSERT_TRUE(al_.WriteParameters(file2));
  clsAgesAndLengths loaded;
  // The reader is linked first because the file holds a length choice.
  loaded.VonBert(growth_);
  loaded.ReadParameters(file2);
  EXPECT_EQ(loaded.MaturityAgeOrLength(), alEnterLength);
  EXPECT_EQ(loaded.CaptureAgeOrLength(), alEnterAge);
  EXPECT_TRUE(loaded.Lm()->Equals(*al_.Lm()));
  EXPECT_TRUE(loaded.Tc()->Equals(*al_.Tc()));
  ExpectClose(loaded.AgeAtMaturity(), al_.AgeAtMaturity());

  // The same file in a component without a growth link stops at the length choice.
  clsAgesAndLengths unlinked;
  EXPECT_EQ(RaisedBy([&] { unlinked.ReadParameters(file2); }).number, 100);
  EXPECT_FALSE(unlinked.Lm()->MeanEntered());  // the values' blocks were not reached
}

TEST_F(AgesAndLengths, ReadsChoicesRoundedHalvesToEvenAndSkipsWhatIsMissing) {
  testsupport::TempDir dir;
  Link();
  const struct {
    const char* capture;
    long expected;
  } cases[] = {{"\"No value saved\"", alEnterLength}, {"1.5", 2}, {"2.5", 2}, {"0.5", 0}};
  al_.CaptureAgeOrLength(alEnterLength);
  int n = 0;
  for (const auto& c : cases) {
    const std::string file = dir.File("choice" + std::to_string(++n) + ".txt");
    // CaptureAgeOrLength comes before MaturityAgeOrLength here, so the order of keys within the
    // block does not matter.
    WriteAll(file, "\"Name\",\"clsAgesAndLengths\"\r\n\"CaptureAgeOrLength\"," +
                       std::string(c.capture) + "\r\n\"MaturityAgeOrLength\",1\r\n");
    al_.ReadParameters(file);
    EXPECT_EQ(al_.CaptureAgeOrLength(), c.expected) << c.capture;
  }

  // Without the component's block the choices stay and the values' blocks are still read.
  const std::string file = dir.File("values-only.txt");
  clsDualval tm;
  tm.Name("Age at maturity");
  tm.Value(3);
  ASSERT_TRUE(tm.WriteParameters(file));
  al_.MaturityAgeOrLength(alEnterLength);
  al_.ReadParameters(file);
  EXPECT_EQ(al_.MaturityAgeOrLength(), alEnterLength);
  EXPECT_EQ(al_.Tm()->Mean(), 3);
  EXPECT_EQ(al_.Tm()->UpperLimit(), 100);  // the block had no limits: the defaults come back

  const std::string bad = dir.File("bad.txt");
  WriteAll(bad, "\"Name\",\"clsAgesAndLengths\"\r\n\"MaturityAgeOrLength\",\"x\"\r\n");
  // A choice that is not a number raises error 13.
  EXPECT_EQ(RaisedBy([&] { al_.ReadParameters(bad); }).number, 13);
}

TEST_F(AgesAndLengths, CopyCarriesTheLinkOnlyFromALinkedComponent) {
  al_.Tm()->Value(2);
  al_.Lm()->Value(30);
  al_.Name("Copied");
  clsAgesAndLengths target;
  al_.Copy(target);  // unlinked source: the target's link is left as it was
  EXPECT_EQ(target.Name(), "Copied");
  EXPECT_EQ(target.Tm()->Mean(), 2);
  // The values are copied into objects of the target's own.
  EXPECT_NE(target.Tm(), al_.Tm());
  // Copying from the unlinked source gave no link, so the length choice still fails.
  EXPECT_EQ(RaisedBy([&] { target.MaturityAgeOrLength(alEnterLength); }).number, 100);

  Link();
  al_.MaturityAgeOrLength(alEnterLength);
  al_.Copy(target);
  // The choice and the link come across together, so the target's age follows the same growth
  // component.
  EXPECT_EQ(target.MaturityAgeOrLength(), alEnterLength);
  ExpectClose(target.AgeAtMaturity(), growth_->Age(30));
  growth_->K()->Value(0.4);  // the same growth component
  ExpectClose(target.AgeAtMaturity(), growth_->Age(30));
}

TEST_F(AgesAndLengths, SetNothingEnteredResetsChoicesAndLimitsAndKeepsTheLink) {
  Link();
  al_.MaturityAgeOrLength(alEnterLength);
  al_.CaptureAgeOrLength(alEnterLength);
  al_.Lm()->Value(30);
  al_.Lm()->UpperLimit(40);
  al_.SetNothingEntered();
  // Both choices return to age, the values lose their entries and the limits return to their
  // defaults.
  EXPECT_EQ(al_.MaturityAgeOrLength(), alEnterAge);
  EXPECT_EQ(al_.CaptureAgeOrLength(), alEnterAge);
  EXPECT_FALSE(al_.Lm()->MeanEntered());
  EXPECT_EQ(al_.Lm()->UpperLimit(), 100000);
  al_.MaturityAgeOrLength(alEnterLength);  // still linked
}

}  // namespace
