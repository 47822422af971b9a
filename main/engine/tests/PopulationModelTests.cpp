/*
 * Tests engine::PopulationModel's equilibrium state at a given F and recruitment, and its unfished
 * state: numbers at age, SSB, fishable and total biomass, and yield. Most tests build an
 * enginetest::Stock, take its SimulationValues and construct the model over them. They then fill a
 * clsStockState and clsCatchRecord through InitStockStateAtF or InitStockStateAtZero. Results are
 * checked against hand values, bit for bit against enginetest::ReferenceAtF and ReferenceAtZero,
 * or against closed forms for one step a year. Other tests check the derived capture and maturity
 * steps, the season flags and the mass offset, and that a natural mortality of zero is refused
 * with zeroed outputs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "main/engine/PopulationModel.h"
#include "main/engine/tests/EngineFixture.h"
#include "main/engine/tests/ReferenceModel.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "testsupport/Seams.h"

namespace {

using enginetest::Stock;

// The band is relative to the expected value, so an expected value of 0 gives a band of 0 and
// demands exact equality.
void ExpectRelative(double actual, double expected, double tolerance, const char* what) {
  EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance) << what;
}

// The engine's state and the step-by-step calculation agree to the bit.
void ExpectSameBits(const clsStockState& state, double yield,
                    const enginetest::ReferenceState& reference) {
  // The sizes must match before the loop indexes reference.numbers. ASSERT_EQ returns from this
  // helper on failure, so the loop never reads past the vector.
  ASSERT_EQ(state.MaxAge() + 1, static_cast<long>(reference.numbers.size()));
  for (long a = 0; a <= state.MaxAge(); ++a) {
    EXPECT_EQ(state.Numbers(a), reference.numbers[static_cast<std::size_t>(a)]) << "age " << a;
  }
  EXPECT_EQ(state.SSB(), reference.ssb);
  EXPECT_EQ(state.FishableBiomass(), reference.fishable);
  EXPECT_EQ(state.TotalBiomass(), reference.total);
  EXPECT_EQ(yield, reference.yield);
}

TEST(PopulationModel, ThreeAgesTwoStepsByHand) {
  Stock stock;  // nd 2, fished all year, spawning in step 1, M 0.2, Tc 0.5, Tm 1
  auto values = stock.Take();
  engine::PopulationModel model(values);
  clsStockState state;
  clsCatchRecord catches;
  // With R = 1000 the age-0 count must equal R itself, which is why the first expected number is
  // exactly 1000.0.
  ASSERT_TRUE(model.InitStockStateAtF(0.5, 1000, state, catches));
  const double numbers[] = {1000.0, 637.6281516217733, 628.9780011663673};
  for (long a = 0; a <= 2; ++a) ExpectRelative(state.Numbers(a), numbers[a], 1e-12, "numbers");
  ExpectRelative(catches.TotMass(), 0.43695808767976263, 1e-12, "yield");
  ExpectRelative(state.SSB(), 0.7789007469620931, 1e-12, "SSB");
  ExpectRelative(state.FishableBiomass(), 0.8739161753595253, 1e-12, "fishable");
  ExpectRelative(state.TotalBiomass(), 0.8754253269173164, 1e-12, "total");
  EXPECT_EQ(state.Mass(1), 0);
}

// Stocks that exercise the season, capture and growth rules, each against the step-by-step
// calculation at several F.
TEST(PopulationModel, SameBitsAsTheStepByStepCalculation) {
  // The lambdas capture nothing, so they convert to the plain function pointer held in setUp.
  struct Case {
    const char* name;
    void (*setUp)(Stock&);
  } cases[] = {
      {"small stock", [](Stock&) {}},
      {"wrapping seasons",
       [](Stock& s) {
         // The fishing season runs from step 11 round to step 2 of 12, as the wrapping test below
         // confirms; the second range also crosses the year's end.
         s.SetSeasons(12, 11, 2, 12, 3);
         s.maximumAge = 10;
       }},
      {"capture steps rounded",
       [](Stock& s) {
         // With 4 steps a year, these ages fall exactly between steps, so the step rounding is
         // exercised inside the comparison.
         s.SetSeasons(4, 2, 3, 1, 4);
         s.SetAges(0.625, 0.875);
         s.maximumAge = 6;
       }},
      {"T0 above 0",
       [](Stock& s) {
         s.SetGrowth(60, 0.4, 0.7);
         s.SetSeasons(4, 1, 4, 2, 2);
       }},
      {"no capture age", [](Stock& s) { s.ages.CaptureAgeOrLength(alNothingChosen); }},
      {"defaults", [](Stock& s) { s.UseDefaults(); }},
      {"36 ages of 12 steps",
       [](Stock& s) {
         s.SetSeasons(12, 3, 9, 1, 2);
         s.SetAges(2.5, 3.25);
         s.maximumAge = 35;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stock stock;
    c.setUp(stock);
    auto values = stock.Take();
    engine::PopulationModel model(values);
    clsStockState state;
    clsCatchRecord catches;
    // The same state and catches are reused at every F. Bit equality with a fresh reference each
    // time shows that each call overwrites every output rather than adding to the last one.
    for (double F : {0.0, 1e-9, 0.13, 0.8, 3.0}) {
      SCOPED_TRACE(F);
      ASSERT_TRUE(model.InitStockStateAtF(F, 1000, state, catches));
      ExpectSameBits(state, catches.TotMass(), enginetest::ReferenceAtF(stock, F, 1000));
    }
    // A different recruitment from the fished runs, so a result left over from the fished state
    // would not match.
    ASSERT_TRUE(model.InitStockStateAtZero(250, state));
    ExpectSameBits(state, 0, enginetest::ReferenceAtZero(stock, 250));
  }
}

// With one step a year and no fishing, N(a) = R e^(-0.2 a). The plus group sums the geometric
// tail: at age 5, 100 × 0.3679 / (1 − 0.8187) ≈ 202.9.
TEST(PopulationModel, OneStepAYearUnfished) {
  Stock stock;
  stock.SetSeasons(1, 1, 1, 1, 1);
  stock.maximumAge = 5;
  auto values = stock.Take();
  engine::PopulationModel model(values);
  clsStockState state;
  clsCatchRecord catches;
  ASSERT_TRUE(model.InitStockStateAtF(0, 100, state, catches));
  for (long a = 0; a < 5; ++a)
    ExpectRelative(state.Numbers(a), 100 * std::exp(-0.2 * a), 1e-12, "a");
  ExpectRelative(state.Numbers(5), 100 * std::exp(-0.2 * 5) / (1 - std::exp(-0.2)), 1e-12, "plus");
  EXPECT_EQ(catches.TotMass(), 0);

  // With the whole year fished the plus group's rates agree too, so F = 0 is the unexploited
  // state to the bit.
  clsStockState zero;
  ASSERT_TRUE(model.InitStockStateAtZero(100, zero));
  for (long a = 0; a <= 5; ++a) EXPECT_EQ(state.Numbers(a), zero.Numbers(a));
  EXPECT_EQ(state.SSB(), zero.SSB());
  EXPECT_EQ(state.FishableBiomass(), zero.FishableBiomass());
  EXPECT_EQ(state.TotalBiomass(), zero.TotalBiomass());
}

// The fishing season covers 4 of 12 steps (11, 12, 1, 2), so the plus group's blended rate is not
// the same expression as M.
TEST(PopulationModel, UnfishedAtFZeroWithAShortSeason) {
  Stock stock;
  stock.SetSeasons(12, 11, 2, 1, 12);
  stock.maximumAge = 8;
  auto values = stock.Take();
  engine::PopulationModel model(values);
  clsStockState fished, zero;
  clsCatchRecord catches;
  ASSERT_TRUE(model.InitStockStateAtF(0, 1, fished, catches));
  ASSERT_TRUE(model.InitStockStateAtZero(1, zero));
  // M * ff + (1 - ff) * M may round differently from M in the plus group.
  for (long a = 0; a <= 8; ++a) ExpectRelative(fished.Numbers(a), zero.Numbers(a), 1e-12, "N");
  ExpectRelative(fished.SSB(), zero.SSB(), 1e-12, "SSB");
  ExpectRelative(fished.TotalBiomass(), zero.TotalBiomass(), 1e-12, "total");
  EXPECT_EQ(catches.TotMass(), 0);
}

// Steps are found by rounding age × steps a year, with halves going to the even neighbour. Capture
// gives 0.625 × 4 = 2.5, which becomes 2; maturity gives 0.875 × 4 = 3.5, which becomes 4.
TEST(PopulationModel, CaptureAndMaturityStepsRoundHalvesToEven) {
  Stock stock;
  stock.SetSeasons(4, 1, 4, 1, 4);
  stock.SetAges(0.625, 0.875);
  auto values = stock.Take();
  EXPECT_EQ(values.CaptureStep, 2);
  EXPECT_EQ(values.MaturityStep, 4);
  stock.ages.CaptureAgeOrLength(alNothingChosen);
  EXPECT_EQ(stock.Take().CaptureStep, -4);  // every step is past capture
}

TEST(PopulationModel, WrappingSeasonIsTestedPerStepOfTheYear) {
  Stock stock;
  stock.SetSeasons(12, 11, 2, 1, 1);
  auto values = stock.Take();
  // The season covers 4 of the 12 steps (11, 12, 1 and 2), which gives the fraction 4/12.
  EXPECT_DOUBLE_EQ(values.FishSeasonFraction, 4.0 / 12);
  for (long d = 1; d <= 12; ++d) {
    EXPECT_EQ(values.FishSeason[static_cast<std::size_t>(d)] != 0, d <= 2 || d >= 11) << d;
  }
}

// The arguments of MeanMassDuringDelt read as mortality, steps lived and steps a year, as in the
// reference Mass. At z = 0.2 and 4 steps the survival-weighted offset is 5 − 0.9512 / (4 × 0.0488)
// ≈ 0.124 of a year. So 5 steps lands before the growth's 1.5 and 6 steps after it.
TEST(PopulationModel, StepsBeforeT0WeighNothingButCount) {
  Stock stock;
  stock.SetSeasons(4, 1, 4, 1, 4);
  stock.SetAges(0, 0);
  stock.SetGrowth(100, 0.3, 1.5);
  stock.maximumAge = 1;  // ages 0 and 1: mean times up to 2 years
  auto values = stock.Take();
  engine::PopulationModel model(values);
  EXPECT_EQ(model.MeanMassDuringDelt(0.2, 5, 4), 0);  // about 1.37 years
  EXPECT_GT(model.MeanMassDuringDelt(0.2, 6, 4), 0);  // about 1.62 years
  clsStockState state;
  clsCatchRecord catches;
  // Fish younger than T0 still survive into later ages, where they gain weight and are caught, so
  // numbers and yield stay positive.
  ASSERT_TRUE(model.InitStockStateAtF(0.4, 1, state, catches));
  EXPECT_GT(state.Numbers(1), 0);
  EXPECT_GT(catches.TotMass(), 0);
}

TEST(PopulationModel, MassTakenHalfAStepInAtTinyMortality) {
  Stock stock;
  auto values = stock.Take();
  engine::PopulationModel model(values);
  // Here z / nd is 1e-7 / 2, below 1e-6, so the offset is the step's midpoint 0.5 / 2. The next
  // call, at 2.1e-6 / 2 = 1.05e-6, takes the exponential formula.
  EXPECT_EQ(engine::PopulationModel::MassOffset(1e-7, 2), 0.25);
  // Just above the threshold the formula loses digits to cancellation, but stays close.
  ExpectRelative(engine::PopulationModel::MassOffset(2.1e-6, 2), 0.25, 1e-4, "offset");
  // Three steps of half a year plus the 0.25 midpoint offset gives age 1.75.
  EXPECT_EQ(model.MeanMassDuringDelt(1e-7, 3, 2), model.MassAtAge(1.75));
}

TEST(PopulationModel, MortalityOfZeroIsRefusedWithZeros) {
  testsupport::DriveC drive;
  Stock stock;
  stock.SetM(0);
  auto values = stock.Take();
  engine::PopulationModel model(values);
  clsStockState state;
  // Non-zero values are planted in state and catches so the checks show the refused call writes
  // over them.
  state.MaxAge(4);
  state.SSB(7);
  clsCatchRecord catches;
  catches.TotMass(3);
  EXPECT_FALSE(model.InitStockStateAtF(0.3, 1000, state, catches));
  // The maximum age is reset to the stock's own ages 0 to 2, not left at the planted 4.
  EXPECT_EQ(state.MaxAge(), 2);
  for (long a = 0; a <= 2; ++a) EXPECT_EQ(state.Numbers(a), 0);
  EXPECT_EQ(state.SSB(), 0);
  EXPECT_EQ(catches.TotMass(), 0);
  EXPECT_FALSE(model.InitStockStateAtZero(1000, state));

  double ssb = 1, fishable = 1, total = 1;
  // YieldPerRecruit writes zero through each output pointer as well as returning zero.
  EXPECT_EQ(model.YieldPerRecruit(0.3, &ssb, &fishable, &total), 0);
  EXPECT_EQ(ssb + fishable + total, 0);
  double r = 5;
  EXPECT_EQ(model.CalculateEquilibrium(0.3, ssb, r), 0);
  EXPECT_EQ(r, 0);
  clsStockState zero;
  double recruitment = 1;
  // EquilNoFishing takes null for outputs it is not asked for and still zeroes the recruitment it
  // is given.
  EXPECT_FALSE(model.EquilNoFishing(zero, &ssb, nullptr, nullptr, &recruitment));
  EXPECT_EQ(recruitment, 0);
}

TEST(PopulationModel, MaxSearchFFromTheEnteredMean) {
  Stock stock;
  stock.mortality.FixedNaturalMortality()->FixedM()->Value(0.3);
  auto values = stock.Take();
  // The value 6 is twenty times the entered M of 0.3.
  EXPECT_DOUBLE_EQ(engine::PopulationModel(values).MaxSearchF(), 6);
}

TEST(PopulationModel, MissingGrowthIsLoggedAndWeighsNothing) {
  testsupport::DriveC drive;
  Stock stock;
  stock.growth->SetNothingEntered();
  auto values = stock.Take();
  engine::PopulationModel model(values);
  // Without growth, the mass at every age is 0. Numbers are still computed, so the state succeeds
  // with zero yield.
  EXPECT_EQ(model.MassAtAge(2), 0);
  clsStockState state;
  clsCatchRecord catches;
  ASSERT_TRUE(model.InitStockStateAtF(0.2, 10, state, catches));
  EXPECT_EQ(catches.TotMass(), 0);
  EXPECT_GT(state.Numbers(2), 0);
}

}  // namespace
