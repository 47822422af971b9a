/*
 * Tests the two reference-point classes without their dialogs. It covers when they count as
 * complete, the parameter blocks they append to a shared file and how reading copes with unknown
 * keys, bad values and missing blocks. It also covers what Copy carries. Bad values read from a
 * file go to the error log, with no message box.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "equilibrium/clsYPRReferencePoints.h"
#include "equilibrium/clsYieldReferencePoints.h"
#include "errors/ErrorLogging.h"
#include "testsupport/Seams.h"

namespace {

class ReferencePoints : public ::testing::Test {
 protected:
  std::string Log() const { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }
  std::string File() const { return testsupport::ReadAll(file_); }
  void Write(const std::string& text) { std::ofstream(file_, std::ios::binary) << text; }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  testsupport::TempDir dir_;
  std::string file_ = dir_.File("p.txt");
};

// With every choice off nothing is required, so new objects are complete. Both blocks are appended
// to one file, the second after the first. Choices are written as #FALSE#, and values never set
// are written as "No value saved".
TEST_F(ReferencePoints, NewChoicesAskForNothingAndAreComplete) {
  clsYPRReferencePoints ypr;
  clsYieldReferencePoints yield;
  EXPECT_TRUE(ypr.AllPropertiesEntered());
  EXPECT_TRUE(yield.AllPropertiesEntered());
  ASSERT_TRUE(ypr.WriteParameters(file_));
  ASSERT_TRUE(yield.WriteParameters(file_));
  EXPECT_EQ(
      File(),
      "\"Name\",\"clsYPRReferencePoints\"\r\n\"DoF0.1\",#FALSE#\r\n\"DoF0.x\",#FALSE#\r\n"
      "\"Value0ptX\",\"No value saved\"\r\n\"DoMaximumYPR\",#FALSE#\r\n"
      "\"DoSSBTarget\",#FALSE#\r\n\"SSBTarget\",\"No value saved\"\r\n"
      "\"DoFishableBiomassTarget\",#FALSE#\r\n\"FishableBiomassTarget\",\"No value saved\"\r\n"
      "\"DoTotalBiomassTarget\",#FALSE#\r\n\"TotalBiomassTarget\",\"No value saved\"\r\n"
      "\"Name\",\"clsYieldReferencePoints\"\r\n\"DoMSY\",#FALSE#\r\n"
      "\"DoSSBTarget\",#FALSE#\r\n\"SSBTarget\",\"No value saved\"\r\n"
      "\"DoFishableBiomassTarget\",#FALSE#\r\n\"FishableBiomassTarget\",\"No value saved\"\r\n"
      "\"DoTotalBiomassTarget\",#FALSE#\r\n\"TotalBiomassTarget\",\"No value saved\"\r\n");
}

// Completeness depends only on choices that are on. F0.x needs its value, and turning on the total
// target makes the object incomplete again. A value with its choice off, such as an SSB target of
// 5, is not required and is not range-checked.
TEST_F(ReferencePoints, AChoiceThatIsOnNeedsItsValue) {
  clsYPRReferencePoints ypr;
  ypr.DoF0ptX(true);
  EXPECT_FALSE(ypr.AllPropertiesEntered());
  ypr.Value0ptX(0.2);
  EXPECT_TRUE(ypr.AllPropertiesEntered());
  ypr.DoTotalBiomassTarget(true);
  EXPECT_FALSE(ypr.AllPropertiesEntered());

  clsYieldReferencePoints yield;
  yield.DoFishableBiomassTarget(true);
  EXPECT_FALSE(yield.AllPropertiesEntered());
  yield.FishableBiomassTarget(0.4);
  EXPECT_TRUE(yield.AllPropertiesEntered());
  // A value without its choice is fine.
  yield.DoFishableBiomassTarget(false);
  yield.SSBTarget(5);
  EXPECT_TRUE(yield.AllPropertiesEntered());
}

// Values outside 0 to 1 (5 and -1) are stored, written and read back unchanged. The range is
// enforced only by the dialogs' OK.
TEST_F(ReferencePoints, EveryChoiceSurvivesASaveAndLoadAndFractionsAreNotChecked) {
  clsYPRReferencePoints ypr;
  ypr.DoMaximumYPR(true);
  ypr.DoF0pt1(true);
  ypr.DoF0ptX(true);
  ypr.Value0ptX(0.3);
  ypr.DoSSBTarget(true);
  ypr.SSBTarget(5);
  ypr.FishableBiomassTarget(-1);
  ASSERT_TRUE(ypr.WriteParameters(file_));
  clsYieldReferencePoints yield;
  yield.DoMSY(true);
  yield.DoTotalBiomassTarget(true);
  yield.TotalBiomassTarget(0.25);
  ASSERT_TRUE(yield.WriteParameters(file_));

  clsYPRReferencePoints yprRead;
  yprRead.ReadParameters(file_);
  EXPECT_TRUE(yprRead.DoMaximumYPR());
  EXPECT_TRUE(yprRead.DoF0pt1());
  EXPECT_TRUE(yprRead.DoF0ptX());
  EXPECT_EQ(yprRead.Value0ptX(), 0.3);
  EXPECT_TRUE(yprRead.DoSSBTarget());
  EXPECT_EQ(yprRead.SSBTarget(), 5);
  EXPECT_FALSE(yprRead.DoFishableBiomassTarget());
  EXPECT_EQ(yprRead.FishableBiomassTarget(), -1);
  EXPECT_TRUE(yprRead.AllPropertiesEntered());

  // The target keys are the same in both blocks: only the names tell them apart.
  clsYieldReferencePoints yieldRead;
  yieldRead.ReadParameters(file_);
  EXPECT_TRUE(yieldRead.DoMSY());
  EXPECT_FALSE(yieldRead.DoSSBTarget());
  // The yield read finds its own block by name, even though the per-recruit block comes first with
  // the same target keys.
  EXPECT_TRUE(yieldRead.DoTotalBiomassTarget());
  EXPECT_EQ(yieldRead.TotalBiomassTarget(), 0.25);
  EXPECT_TRUE(yieldRead.AllPropertiesEntered());
}

// Keys are matched with case, so "dof0.1" is skipped. "maybe" does not set DoMaximumYPR, and "nan"
// leaves the SSB target at 0.7. Of the two DoSSBTarget pairs the later 0 wins, and "True" is read
// as on. The bad values are logged as error 13 without any message box.
TEST_F(ReferencePoints, ReadingSkipsUnknownKeysAndBadValuesAndLogsTheBadOnes) {
  Write(
      "\"Name\",\"clsYPRReferencePoints\"\r\n\"dof0.1\",#TRUE#\r\n\"DoF0.x\",#TRUE#\r\n"
      "\"Value0ptX\",\"No value saved\"\r\n\"DoMaximumYPR\",\"maybe\"\r\n"
      "\"DoSSBTarget\",1\r\n\"SSBTarget\",\"nan\"\r\n\"DoSSBTarget\",0\r\n"
      "\"FishableBiomassTarget\",0.5\r\n\"DoTotalBiomassTarget\",\"True\"\r\n"
      "\"TotalBiomassTarget\",\"No value saved\"\r\n");
  clsYPRReferencePoints ypr;
  ypr.SSBTarget(0.7);
  ypr.ReadParameters(file_);
  EXPECT_FALSE(ypr.DoF0pt1());  // the key differs in case
  EXPECT_TRUE(ypr.DoF0ptX());
  EXPECT_FALSE(ypr.DoMaximumYPR());
  EXPECT_FALSE(ypr.DoSSBTarget());  // the later pair wins
  EXPECT_EQ(ypr.SSBTarget(), 0.7);  // kept, not entered
  EXPECT_EQ(ypr.FishableBiomassTarget(), 0.5);
  EXPECT_TRUE(ypr.DoTotalBiomassTarget());
  // F0.x and the total-biomass target are on without their values.
  EXPECT_FALSE(ypr.AllPropertiesEntered());
  const std::string log = Log();
  EXPECT_NE(log.find("13 Type mismatch in SUB ReadParameters of clsYPRReferencePoints "
                     "(Hovrit.dll)"),
            std::string::npos);
  EXPECT_TRUE(boxes_.Shown().empty());

  // Without its block the choices return to the nothing-entered state.
  clsYieldReferencePoints yield;
  // The file holds no yield block, so the MSY choice set beforehand is cleared.
  yield.DoMSY(true);
  yield.ReadParameters(file_);
  EXPECT_FALSE(yield.DoMSY());
  EXPECT_TRUE(yield.AllPropertiesEntered());
}

// Copy carries the name and every choice, and DoSSBTarget becomes off in the copy. Value0ptX was
// never entered in the source, so the copy keeps its 0.4. The targets are copied even unentered,
// which is why they are written as 0 instead of "No value saved".
TEST_F(ReferencePoints, CopyAlwaysCarriesTheTargetsAsEntered) {
  clsYPRReferencePoints source;
  source.Name("Per recruit");
  source.DoF0ptX(true);
  clsYPRReferencePoints copy;
  copy.Value0ptX(0.4);
  copy.DoSSBTarget(true);
  source.Copy(copy);
  EXPECT_EQ(copy.Name(), "Per recruit");
  EXPECT_TRUE(copy.DoF0ptX());
  EXPECT_EQ(copy.Value0ptX(), 0.4);  // not entered in the source
  EXPECT_FALSE(copy.DoSSBTarget());
  ASSERT_TRUE(copy.WriteParameters(file_));
  for (const char* line : {"\"SSBTarget\",0\r\n", "\"FishableBiomassTarget\",0\r\n",
                           "\"TotalBiomassTarget\",0\r\n", "\"Value0ptX\",0.4\r\n"}) {
    EXPECT_NE(File().find(line), std::string::npos) << line;
  }

  // The yield copy takes the 0.1 total target. The SSB target was never set, so it arrives as 0.
  clsYieldReferencePoints yield;
  yield.TotalBiomassTarget(0.1);
  clsYieldReferencePoints yieldCopy;
  yield.Copy(yieldCopy);
  EXPECT_EQ(yieldCopy.TotalBiomassTarget(), 0.1);
  EXPECT_EQ(yieldCopy.SSBTarget(), 0);
}

}  // namespace
