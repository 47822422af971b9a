/*
 * Tests engine::YearlyProjection::SimulateFishing. It projects a stock year by year from its
 * unexploited state under a vector of F, writing yield, recruitment, SSB, fishable and total
 * biomass for each year. Recruitment deviates come either from the shared random stream through
 * engine::TheStream, or from a vector held in engine::DrawnDeviates. Years holds one run's F
 * inputs and its outputs, and Prepared gives the stock's relationship its unexploited values
 * before the model's values are taken. The tests check that an equilibrium start stays put, and
 * that failing runs leave outputs untouched. They also check that drawing deviates ahead
 * reproduces the stream's bits, and that every projection consumes the same number of deviates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "main/engine/PopulationModel.h"
#include "main/engine/RecruitmentDeviates.h"
#include "main/engine/YearlyProjection.h"
#include "main/engine/tests/EngineFixture.h"
#include "parameters/modUsefulFunctions.h"

namespace {

using enginetest::Stock;

struct Years {
  // Each vector covers years 0 to numYears. Outputs start at −1, so a year the projection never
  // writes can be told from a computed value.
  explicit Years(long numYears, double f)
      : F(static_cast<std::size_t>(numYears) + 1, f),
        yield(F.size(), -1),
        recruitment(F.size(), -1),
        ssb(F.size(), -1),
        fishable(F.size(), -1),
        total(F.size(), -1) {}
  bool Run(engine::YearlyProjection& projection, engine::PopulationModel& model,
           const clsStockState& zero, engine::RecruitmentDeviates& deviates) {
    // The last year index passed is one less than the vector length.
    return projection.SimulateFishing(model, zero, static_cast<long>(F.size()) - 1, F, yield,
                                      recruitment, ssb, fishable, total, deviates);
  }
  std::vector<double> F, yield, recruitment, ssb, fishable, total;
};

// A stock whose relationship holds its SSB0 and R0, and its unexploited state.
struct Prepared {
  explicit Prepared(Stock& stock) {
    // The first values feed only EquilNoFishing, which stores into stock.srr. They are then taken
    // again so that the values used by tests carry what was stored; keeping the first copy would
    // leave the model without those values.
    engine::SimulationValues first = stock.Take();
    engine::PopulationModel(first).EquilNoFishing(stock.srr, zero);
    values = stock.Take();
  }
  clsStockState zero;
  engine::SimulationValues values;
};

TEST(Projection, StartingInEquilibriumStaysThere) {
  Stock stock;
  // With the third argument at 0, the checks below expect recruitment each year to equal the
  // equilibrium recruitment.
  stock.UseSteepness(0.7, 1e6, 0);
  stock.SetSeasons(4, 2, 3, 1, 2);
  stock.maximumAge = 9;
  Prepared prepared(stock);
  engine::PopulationModel model(prepared.values);
  clsStockState equilibrium;
  double ssb = 0, r = 0;
  const double yield = model.CalculateEquilibrium(0.3, ssb, r, &equilibrium);
  ASSERT_GT(r, 0);
  Years years(6, 0.3);
  engine::YearlyProjection projection;
  // Starting from the unexploited state at F = 0.3, every year including year 0 must already match
  // the equilibrium at 0.3.
  ASSERT_TRUE(years.Run(projection, model, prepared.zero, engine::TheStream()));
  for (std::size_t y = 0; y < years.F.size(); ++y) {
    SCOPED_TRACE(y);
    EXPECT_NEAR(years.yield[y], yield, yield * 1e-9);
    EXPECT_NEAR(years.recruitment[y], r, r * 1e-9);
    EXPECT_NEAR(years.ssb[y], ssb, ssb * 1e-9);
    EXPECT_NEAR(years.fishable[y], equilibrium.FishableBiomass(), yield * 1e-9);
    EXPECT_NEAR(years.total[y], equilibrium.TotalBiomass(), yield * 1e-9);
  }
  EXPECT_EQ(years.recruitment[0], years.recruitment[1]);
}

TEST(Projection, UnfishedStartNeedsNoEquilibrium) {
  Stock stock;
  stock.UseConstant(1000, 0);
  Prepared prepared(stock);
  engine::PopulationModel model(prepared.values);
  // Zero years gives a single year, year 0, at F = 0.
  Years years(0, 0);
  engine::YearlyProjection projection;
  ASSERT_TRUE(years.Run(projection, model, prepared.zero, engine::TheStream()));
  EXPECT_NEAR(years.ssb[0], prepared.zero.SSB(), prepared.zero.SSB() * 1e-9);
  EXPECT_NEAR(years.recruitment[0], 1000, 1e-9);
  EXPECT_EQ(years.yield[0], 0);
}

TEST(Projection, NoEquilibriumLeavesTheYearsAlone) {
  Stock stock;
  stock.UseSteepness(0.3, 1e6, 0.2);
  Prepared prepared(stock);
  engine::PopulationModel model(prepared.values);
  // At F = 25 this steepness has no equilibrium, so the run fails and every year keeps its −1.
  Years years(3, 25);
  engine::YearlyProjection projection;
  EXPECT_FALSE(years.Run(projection, model, prepared.zero, engine::TheStream()));
  for (double y : years.yield) EXPECT_EQ(y, -1);
  for (double s : years.ssb) EXPECT_EQ(s, -1);
}

TEST(Projection, DeviatesDrawnAheadGiveTheSameBits) {
  Stock stock;
  stock.UseSteepness(0.8, 1e6, 0.4);
  stock.maximumAge = 6;
  Prepared prepared(stock);
  engine::PopulationModel model(prepared.values);
  Years fromStream(12, 0.25), drawnAhead(12, 0.25);
  // From year 5 on, F rises to 0.6, so both runs leave equilibrium and the deviates shape their
  // paths.
  for (std::size_t y = 5; y < fromStream.F.size(); ++y) fromStream.F[y] = drawnAhead.F[y] = 0.6;

  // The same seed is restarted before each source, so the 100 values drawn ahead are the values
  // the stream run will draw.
  modUsefulFunctions::RestartRandom(17);
  engine::DrawnDeviates ahead(engine::DrawAhead(100));
  modUsefulFunctions::RestartRandom(17);
  engine::YearlyProjection first, second;
  ASSERT_TRUE(fromStream.Run(first, model, prepared.zero, engine::TheStream()));
  ASSERT_TRUE(drawnAhead.Run(second, model, prepared.zero, ahead));
  EXPECT_EQ(ahead.Used(), 1u + 6u + 12u);  // the first year's redraw, then one a year
  EXPECT_EQ(fromStream.yield, drawnAhead.yield);
  EXPECT_EQ(fromStream.recruitment, drawnAhead.recruitment);
  EXPECT_EQ(fromStream.ssb, drawnAhead.ssb);
  EXPECT_EQ(fromStream.total, drawnAhead.total);
  // With a non-zero third argument in UseSteepness, recruitment varies from year to year, so equal
  // outputs are not trivially equal.
  EXPECT_NE(fromStream.recruitment[1], fromStream.recruitment[2]);
}

// A projection that fails, or whose stock is fished out so that no recruits can be drawn, takes
// the deviates of a whole projection: the simulations after it see the same stream at any F.
TEST(Projection, EveryProjectionTakesTheDeviatesOfAWholeOne) {
  struct Case {
    const char* name;
    double startF, laterF;
    bool projected;
  };
  const Case cases[] = {
      {"whole", 0.25, 0.25, true},
      {"no equilibrium at the first F", 25, 25, false},
      {"fished out from year 3", 0.25, 800, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stock stock;
    stock.UseSteepness(0.7, 1e6, 0.4);
    stock.SetAges(0, 2);
    stock.maximumAge = 6;
    Prepared prepared(stock);
    engine::PopulationModel model(prepared.values);
    Years years(12, c.startF);
    for (std::size_t y = 3; y < years.F.size(); ++y) years.F[y] = c.laterF;
    // The count depends on the maximum age (6) and the number of years (12), here 1 + 6 + 12 = 19.
    const std::size_t whole = engine::YearlyProjection::DeviatesTaken(6, 12);
    EXPECT_EQ(whole, 1u + 6u + 12u);
    // Exactly as many deviates as one whole projection. Used() equalling that count shows that
    // even a failing run consumes them all.
    engine::DrawnDeviates ahead(std::vector<double>(whole, 0.1));
    engine::YearlyProjection projection;
    EXPECT_EQ(years.Run(projection, model, prepared.zero, ahead), c.projected);
    EXPECT_EQ(ahead.Used(), whole);
    // At F = 800 the stock is emptied, and the final year's recruitment is 0.
    if (c.laterF == 800) {
      EXPECT_EQ(years.recruitment.back(), 0);
    }

    // The model's own stream moves on as far.
    modUsefulFunctions::RestartRandom(3);
    engine::DrawAhead(whole);
    const double after = modUsefulFunctions::NextRandom();
    modUsefulFunctions::RestartRandom(3);
    years.Run(projection, model, prepared.zero, engine::TheStream());
    EXPECT_EQ(modUsefulFunctions::NextRandom(), after);
  }
}

TEST(Projection, LognormalDrawMatchesTheSharedDraw) {
  // A cv of 0 is included, where the draw has no spread.
  for (double cv : {0.0, 0.3, 1.2}) {
    modUsefulFunctions::RestartRandom(5);
    const double shared =
        modUsefulFunctions::RanLogNorm(2e6, 2e6 * cv, engine::ExecutableKeptDeviate());
    modUsefulFunctions::RestartRandom(5);
    EXPECT_EQ(engine::LogNormalDraw(2e6, 2e6 * cv, engine::TheStream()), shared) << cv;
  }
}

}  // namespace
