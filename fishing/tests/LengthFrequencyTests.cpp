/*
 * Exercises clsLengthFrequency without any dialog: its defaults and F schedule, the selectivity
 * curve fixed by Lc50 and Lc75, Lc50 derived from growth or from an entered capture length, and
 * writing, reading and copying its parameter block. Files gives each test fresh folders, and its
 * Log is expected to stay empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fishing/clsCovarGrowth.h"
#include "fishing/clsLengthFrequency.h"
#include "fishing/tests/FishingTestSupport.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsVonBertalanffy.h"
#include "parameters/clsDualval.h"
#include "testsupport/Raised.h"

namespace {

constexpr double kTolerance = 1e-9;

// The single default pair gives StartF, 0.1, for year 0 and 0.2 for every later year. Asking for
// 2001 pairs raises error number 9 and leaves one pair.
TEST(LengthFrequency, DefaultsAndTheirSchedule) {
  clsLengthFrequency lf;
  EXPECT_EQ(lf.StartF(), 0.1);
  EXPECT_EQ(lf.NumYears(), 10);
  EXPECT_EQ(lf.MaxFish(), 10000);
  EXPECT_EQ(lf.SampleSize(), 400);
  EXPECT_EQ(lf.Lc50(), 0.3);
  EXPECT_EQ(lf.Lc75(), 4);
  EXPECT_FALSE(lf.AllPropertiesEntered());
  EXPECT_EQ(lf.FInYear(0), 0.1);
  EXPECT_EQ(lf.FInYear(1), 0.2);
  EXPECT_EQ(lf.FInYear(50), 0.2);
  EXPECT_EQ(testsupport::RaisedBy([&] { lf.NumPairs(2001); }).number, 9);
  EXPECT_EQ(lf.NumPairs(), 1);
  // Entering both switches is not enough once covariance is on.
  lf.UseManagement(false);
  lf.UseCovariance(true);
  EXPECT_FALSE(lf.AllPropertiesEntered());  // the covariances are missing
}

// The cases include Lc75 equal to Lc50, Lc75 below it, and Lc50 at 0. Lengths below zero always
// give 0.
TEST(LengthFrequency, SelectivityIsHalfAtLc50AndThreeQuartersAtLc75) {
  const struct { double lc50, lc75; } cases[] = {{0.3, 4}, {30, 45}, {20, 20}, {20, 10}, {0, 5}};
  for (const auto& c : cases) {
    clsLengthFrequency lf;
    lf.Lc50(c.lc50);
    lf.Lc75(c.lc75);
    // Current before SetSelectivityParams too.
    EXPECT_NEAR(lf.Selectivity(c.lc50), 0.5, kTolerance) << c.lc50;
    lf.SetSelectivityParams();
    EXPECT_NEAR(lf.Selectivity(c.lc50), 0.5, kTolerance) << c.lc50;
    EXPECT_NEAR(lf.Selectivity(lf.Lc75()), 0.75, kTolerance) << c.lc75;
    EXPECT_EQ(lf.Selectivity(-1), 0);
  }
  clsLengthFrequency lf;
  lf.SetSelectivityParams();
  // The defaults 0.3 and 4 fit S(L) = 1 / (1 + e^(A + B·L)) with B = -ln3 / (4 - 0.3) = -1.0986 /
  // 3.7 = -0.29692 and A = -B·0.3 = 0.08908. At L = 10 that gives 1 / (1 + e^-2.88) = 0.94686.
  EXPECT_NEAR(lf.SelectivityA(), 0.0890767, 1e-7);
  EXPECT_NEAR(lf.SelectivityB(), -0.2969222, 1e-7);
  EXPECT_NEAR(lf.Selectivity(10), 0.94686, 1e-5);
  lf.Lc50(20);
  lf.Lc75(20);
  lf.SetSelectivityParams();
  // Equal lengths of 20 move Lc75 to 20.002, which gives a steep edge: 0 at 19.8 and exactly 1 at
  // 20.2.
  EXPECT_DOUBLE_EQ(lf.Lc75(), 20.002);
  EXPECT_EQ(lf.Selectivity(19.8), 0);
  EXPECT_EQ(lf.Selectivity(20.2), 1);
}

// Lc75 is set before Lc50, so both are 0 when the parameters are fitted.
TEST(LengthFrequency, CoincidingLengthsAtZeroGiveAFiniteKnifeEdge) {
  clsLengthFrequency lf;
  lf.Lc75(0);
  lf.Lc50(0);
  lf.SetSelectivityParams();
  EXPECT_TRUE(std::isfinite(lf.SelectivityA()));
  EXPECT_TRUE(std::isfinite(lf.SelectivityB()));
  EXPECT_EQ(lf.Selectivity(0), 0.5);
  EXPECT_EQ(lf.Selectivity(1), 1);
}

// Lc50 is absent until growth is complete. It then comes from growth at Tc, as 80 (1 - e^-0.4).
// With capture by length it is the entered Lc as is. Back on capture by age with K at -1, it is
// absent again.
TEST(LengthFrequency, Lc50FromCaptureLengthOrGrowthAndNoneWhenIncomplete) {
  fishingtest::Files files;
  clsLengthFrequency lf;
  EXPECT_FALSE(lf.CalculateLc50());
  clsVonBertalanffy& growth = *lf.VonBertalanffy();
  growth.Linfinity()->Value(80);
  growth.K()->Value(0.2);
  growth.T0()->Value(0);
  lf.AgesAndLengths()->Tc()->Value(2);
  EXPECT_NEAR(*lf.CalculateLc50(), 80 * (1 - std::exp(-0.4)), kTolerance);
  auto ages = std::make_shared<clsAgesAndLengths>();
  ages->VonBert(lf.VonBertalanffy());
  ages->CaptureAgeOrLength(alEnterLength);
  ages->Lc()->Value(31.234);
  lf.AgesAndLengths(ages);
  EXPECT_EQ(*lf.CalculateLc50(), 31.234);
  growth.K()->Value(-1);
  ages->CaptureAgeOrLength(alEnterAge);
  EXPECT_FALSE(lf.CalculateLc50());
}

// Every setting with a value of its own: written under its key, read back and copied, each comes
// out where it went in.
TEST(LengthFrequency, EachSettingKeepsItsKeyThroughTheFileAndACopy) {
  fishingtest::Files files;
  clsLengthFrequency saved;
  saved.StartF(0.25);
  saved.NumYears(12);
  saved.MaxFish(5000);
  saved.StartSample(3);
  saved.EndSample(7);
  saved.SampleSize(250);
  saved.LFMin(5.5);
  saved.LFMax(90.5);
  saved.LFStep(2.5);
  saved.Lc50(20.5);
  saved.Lc75(30.5);
  saved.NumPairs(1);
  saved.UseManagement(true);
  saved.UseCovariance(false);
  ASSERT_TRUE(saved.WriteParameters(files.File()));
  // Rows are quoted keys followed by a value and CRLF, the Name row comes first, and booleans are
  // written as #TRUE# and #FALSE#. Only the prefix is compared, since the table and covariance
  // rows follow.
  const std::string block =
      "\"Name\",\"clsLengthFrequency\"\r\n\"LF StartF\",0.25\r\n\"LF NumYears\",12\r\n"
      "\"LF MaxFish\",5000\r\n\"LF StartSample\",3\r\n\"LF EndSample\",7\r\n"
      "\"LF SampleSize\",250\r\n\"LFMin\",5.5\r\n\"LFMax\",90.5\r\n\"LFStep\",2.5\r\n"
      "\"Lc50\",20.5\r\n\"Lc75\",30.5\r\n\"NumPairs\",1\r\n\"UseManagement\",#TRUE#\r\n"
      "\"UseCovariance\",#FALSE#\r\n";
  EXPECT_EQ(testsupport::ReadAll(files.File()).substr(0, block.size()), block);

  clsLengthFrequency read;
  read.ReadParameters(files.File());
  clsLengthFrequency copy;
  copy.StartF(0.5);
  // Copy overwrites every setting of the target, including its StartF of 0.5.
  read.Copy(copy);
  for (const clsLengthFrequency* settings : {&read, &copy}) {
    EXPECT_EQ(settings->StartF(), 0.25);
    EXPECT_EQ(settings->NumYears(), 12);
    EXPECT_EQ(settings->MaxFish(), 5000);
    EXPECT_EQ(settings->StartSample(), 3);
    EXPECT_EQ(settings->EndSample(), 7);
    EXPECT_EQ(settings->SampleSize(), 250);
    EXPECT_EQ(settings->LFMin(), 5.5);
    EXPECT_EQ(settings->LFMax(), 90.5);
    EXPECT_EQ(settings->LFStep(), 2.5);
    EXPECT_EQ(settings->Lc50(), 20.5);
    EXPECT_EQ(settings->Lc75(), 30.5);
    EXPECT_EQ(settings->NumPairs(), 1);
    EXPECT_TRUE(settings->UseManagement());
    EXPECT_FALSE(settings->UseCovariance());
  }
  EXPECT_TRUE(copy.AllPropertiesEntered());
  EXPECT_EQ(files.Log(), "");
}

TEST(LengthFrequency, BlockRoundTripWithTheCovarianceBlock) {
  fishingtest::Files files;
  clsLengthFrequency saved;
  saved.UseManagement(true);
  saved.UseCovariance(false);
  saved.NumPairs(2);
  saved.FData(0, 1, 6);
  saved.FData(1, 1, 0.45);
  saved.CovarGrowth()->MeanGPars(1, 4.5);
  ASSERT_TRUE(saved.WriteParameters(files.File()));
  // Key numbering starts after the Name row: 1 is LF StartF, 14 is UseCovariance, and 17 belongs
  // to the second pair, counted from 0.
  const PairArray block = files.Block(files.File(), "clsLengthFrequency", 18);
  EXPECT_TRUE(IsText(block.Key(1), "LF StartF"));
  EXPECT_TRUE(IsText(block.Key(14), "UseCovariance"));
  EXPECT_TRUE(IsText(block.Key(17), "FData Year: 1"));

  clsLengthFrequency read;
  read.ReadParameters(files.File());
  EXPECT_TRUE(read.AllPropertiesEntered());
  EXPECT_TRUE(read.UseManagement());
  ASSERT_EQ(read.NumPairs(), 2);
  // The second pair starts at year 6, so year 7 gets 0.45.
  EXPECT_EQ(read.FInYear(7), 0.45);
  EXPECT_EQ(read.CovarGrowth()->MeanGPars(1), 4.5);

  // Reading a file that does not exist restores the defaults instead of keeping the StartF of 0.9.
  clsLengthFrequency missing;
  missing.StartF(0.9);
  missing.ReadParameters(files.File("none.txt"));
  EXPECT_EQ(missing.StartF(), 0.1);
  EXPECT_FALSE(missing.AllPropertiesEntered());
}

}  // namespace
