/*
 * Tests clsCovarGrowth, which holds means for A, B and C and a 3x3 covariance matrix, and draws
 * Linfinity, K and T0 from them. The tests check the factor against a hand-worked case and the
 * sample moments of many seeded draws. They also check that a refused or cleared matrix gives the
 * growth at the means and logs why. Finally they cover the 12-pair file block and Copy, which
 * takes only entered values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fishing/clsCovarGrowth.h"
#include "fishing/tests/FishingTestSupport.h"
#include "parameters/modUsefulFunctions.h"
#include "testsupport/Raised.h"

namespace {

using testsupport::ExpectClose;

// Means and an upper-triangle covariance matrix; the lower triangle mirrors it.
void Fill(clsCovarGrowth& covar, const double means[3], const double m[3][3]) {
  // MeanGPars and CovarGrowth take indexes from 1 to 3.
  for (short i = 1; i <= 3; ++i) covar.MeanGPars(i, means[i - 1]);
  for (long col = 1; col <= 3; ++col) {
    for (long row = 1; row <= 3; ++row) {
      // Both (col,row) and (row,col) take the upper-triangle value, so the stored matrix is
      // symmetric; for example (2,1) and (1,2) both get 0.03.
      covar.CovarGrowth(col, row, m[std::min(col, row) - 1][std::max(col, row) - 1]);
    }
  }
}

constexpr double kMeans[3] = {4.5, -1.5, 3.0};
// Standard deviations 0.2, 0.3, 1; correlations AB 0.5, AC 0.2, BC -0.3.
constexpr double kMatrix[3][3] = {{0.04, 0.03, 0.04}, {0, 0.09, -0.09}, {0, 0, 1}};

TEST(CovarGrowth, FactorMatchesAHandComputedCase) {
  clsCovarGrowth covar;
  Fill(covar, kMeans, kMatrix);
  // A hand-edited file may hold mirrors that differ: the factor reads the upper triangle only.
  covar.CovarGrowth(1, 2, -0.01);
  covar.CovarGrowth(1, 3, 0.1);
  covar.CovarGrowth(2, 3, 0.05);
  double linf = 0, k = 0, t0 = 0;
  ASSERT_TRUE(covar.GenerateParameters(linf, k, t0));
  // FactorCurrent reports that the factor was computed from the entries now held.
  ASSERT_TRUE(covar.FactorCurrent());
  // L21 = 0.5, L22 = sqrt(0.75), L31 = 0.2, L32 = (-0.3 - 0.1) / sqrt(0.75),
  // L33 = sqrt(1 - 0.04 - 0.16 / 0.75).
  const double expected[3][3] = {{1, 0, 0},
                                 {0.5, std::sqrt(0.75), 0},
                                 {0.2, -0.4 / std::sqrt(0.75), std::sqrt(0.96 - 0.16 / 0.75)}};
  // Factor is the lower-triangular Cholesky factor of the correlation matrix, so L11 is 1 and each
  // row has unit length. For row 3: 0.04 + 0.16/0.75 + (0.96 − 0.16/0.75) = 1.
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) ExpectClose(covar.Factor(r, c), expected[r - 1][c - 1]);
  }
}

TEST(CovarGrowth, ManyDrawsReproduceTheMatrix) {
  // Seeding makes the 40000 draws the same on every run, so the tolerances are met the same way
  // each time.
  modUsefulFunctions::RestartRandom(12345.0f);
  clsCovarGrowth covar;
  Fill(covar, kMeans, kMatrix);
  constexpr int kDraws = 40000;
  std::vector<std::array<double, 3>> y(kDraws);
  double linf = 0, k = 0, t0 = 0;
  for (auto& draw : y) {
    ASSERT_TRUE(covar.GenerateParameters(linf, k, t0));
    // Back from Linfinity, K and T0 to A, B and C.
    const double c = linf * (1 - std::exp(k * t0));
    // With Linf = e^A + C and K·T0 = A − ln Linf, e^(K·T0) = e^A / Linf. So Linf·(1 − e^(K·T0))
    // gives back C, Linf − C gives e^A, and ln K gives B.
    draw = {std::log(linf - c), std::log(k), c};
  }
  double mean[3] = {};
  for (const auto& draw : y) {
    for (int i = 0; i < 3; ++i) mean[i] += draw[i] / kDraws;
  }
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(mean[i], kMeans[i], 0.05) << i;
  for (int i = 0; i < 3; ++i) {
    for (int j = i; j < 3; ++j) {
      double s = 0;
      for (const auto& draw : y) s += (draw[i] - mean[i]) * (draw[j] - mean[j]);
      // This is the sample covariance with the n − 1 divisor.
      const double sample = s / (kDraws - 1);
      // The tolerance is 5% of the product of the two standard deviations, a correlation error of
      // 0.05. For A with C that is 0.05·0.2·1 = 0.01.
      EXPECT_NEAR(sample, kMatrix[i][j], 0.05 * std::sqrt(kMatrix[i][i] * kMatrix[j][j])) << i << j;
    }
  }
}

// What a refused draw gives: the growth of the means, A, B and C.
void ExpectTheMeans(double linf, double k, double t0, const std::string& what) {
  // At the means, Linf = e^4.5 + 3, K = e^−1.5 and T0 = (4.5 − ln Linf) / K.
  const double atMeans = std::exp(kMeans[0]) + kMeans[2];
  EXPECT_DOUBLE_EQ(linf, atMeans) << what;
  EXPECT_DOUBLE_EQ(k, std::exp(kMeans[1])) << what;
  EXPECT_DOUBLE_EQ(t0, (kMeans[0] - std::log(atMeans)) / std::exp(kMeans[1])) << what;
}

TEST(CovarGrowth, InvalidOrIncompleteMatricesDrawTheMeans) {
  fishingtest::Files files;
  const struct {
    const char* what;
    double m[3][3];
  } invalid[] = {
      {"zero variance", {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {"negative variance", {{1, 0, 0}, {0, -1, 0}, {0, 0, 1}}},
      {"correlation of 1", {{1, 1, 0}, {0, 1, 0}, {0, 0, 1}}},
      {"correlation below -1", {{1, 0, -2}, {0, 1, 0}, {0, 0, 1}}},
      {"not positive definite", {{1, 0.9, 0.9}, {0, 1, -0.9}, {0, 0, 1}}},
  };
  for (const auto& c : invalid) {
    clsCovarGrowth covar;
    Fill(covar, kMeans, kMatrix);
    // These starting values must be overwritten, even by a refused draw.
    double linf = 50, k = 0.3, t0 = -0.5;
    ASSERT_TRUE(covar.GenerateParameters(linf, k, t0));
    // The earlier good draw left a factor behind. Refilling with the bad matrix checks that the
    // old factor is not reused.
    Fill(covar, kMeans, c.m);  // a valid factor was current before
    linf = 50, k = 0.3, t0 = -0.5;
    EXPECT_FALSE(covar.GenerateParameters(linf, k, t0)) << c.what;
    EXPECT_FALSE(covar.FactorCurrent()) << c.what;
    ExpectTheMeans(linf, k, t0, c.what);
    // MatrixFault takes the lower triangle row by row, so the upper entries c.m[i][j] are placed
    // transposed. A non-empty result names the fault.
    EXPECT_NE(
        clsCovarGrowth::MatrixFault(
            {{{c.m[0][0], 0, 0}, {c.m[0][1], c.m[1][1], 0}, {c.m[0][2], c.m[1][2], c.m[2][2]}}}),
        "")
        << c.what;
  }
  // Entries cleared after a draw: the factor they left is not used either.
  clsCovarGrowth cleared;
  Fill(cleared, kMeans, kMatrix);
  double linf = 50, k = 0.3, t0 = -0.5;
  ASSERT_TRUE(cleared.GenerateParameters(linf, k, t0));
  // SetNothingEntered keeps the old factor in place, yet the next draw still falls back to the
  // means.
  cleared.SetNothingEntered();
  EXPECT_FALSE(cleared.GenerateParameters(linf, k, t0));
  ExpectTheMeans(linf, k, t0, "cleared");
  const std::string log = files.Log();
  EXPECT_NE(log.find("Covariance matrix is not positive definite in SUB CalcParameters of "
                     "clsCovarGrowth (Tolvane.dll)"),
            std::string::npos);
  EXPECT_NE(log.find("Covariance parameters are invalid: Linfinity, K and T0 taken at the means "
                     "in SUB GenerateParameters of clsCovarGrowth (Tolvane.dll)"),
            std::string::npos);
}

TEST(CovarGrowth, IndexesOutsideOneToThreeAreIgnored) {
  clsCovarGrowth covar;
  // Column 0 and mean 4 fall outside 1 to 3. Setting them changes nothing, reading them gives 0,
  // and nothing counts as entered.
  covar.CovarGrowth(0, 1, 5);
  covar.MeanGPars(4, 5);
  EXPECT_EQ(covar.CovarGrowth(1, 4), 0);
  EXPECT_EQ(covar.MeanGPars(0), 0);
  EXPECT_FALSE(covar.AllPropertiesEntered());
}

TEST(CovarGrowth, BlockRoundTripAndCopyOfEnteredValuesOnly) {
  fishingtest::Files files;
  clsCovarGrowth empty;
  // The block holds 3 means and then 9 matrix entries keyed by column and row. All 12 values read
  // "No value saved" when nothing was entered.
  ASSERT_TRUE(empty.WriteParameters(files.File("empty.txt")));
  const PairArray block = files.Block(files.File("empty.txt"), "clsCovarGrowth", 12);
  EXPECT_TRUE(IsText(block.Key(1), "MeanGPars 1"));
  EXPECT_TRUE(IsText(block.Key(4), "CovarGrowth 1 1"));
  EXPECT_TRUE(IsText(block.Key(5), "CovarGrowth 1 2"));
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(IsText(block.Val(i), "No value saved")) << i;

  clsCovarGrowth saved;
  Fill(saved, kMeans, kMatrix);
  // The (1,2) entry now differs from its mirror, and the round trip must keep it as it is.
  saved.CovarGrowth(1, 2, 7);  // the unused mirror travels too
  ASSERT_TRUE(saved.WriteParameters(files.File()));
  clsCovarGrowth read;
  read.ReadParameters(files.File());
  ASSERT_TRUE(read.AllPropertiesEntered());
  for (long col = 1; col <= 3; ++col) {
    for (long row = 1; row <= 3; ++row) {
      EXPECT_EQ(read.CovarGrowth(col, row), saved.CovarGrowth(col, row));
    }
  }
  clsCovarGrowth partial;
  partial.MeanGPars(2, 8);
  // Only MeanGPars 2 was entered in partial, so it is the only value written into read. Read keeps
  // its other values and stays complete.
  partial.Copy(read);
  EXPECT_EQ(read.MeanGPars(2), 8);
  EXPECT_EQ(read.MeanGPars(1), kMeans[0]);
  EXPECT_TRUE(read.AllPropertiesEntered());
}

}  // namespace
