/*
 * Checks that two simulations built from different stocks give bit-identical curves whether they
 * run one after the other on this thread or together on two threads. Each thread uses its own
 * SimulationValues, taken separately from its stock.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "main/engine/PopulationModel.h"
#include "main/engine/tests/EngineFixture.h"

namespace {

using enginetest::Stock;

// A yield-per-recruit curve and an equilibrium curve, as one simulation's searches would ask.
std::vector<double> Curves(engine::SimulationValues& values) {
  engine::PopulationModel model(values);
  clsStockState zero;
  std::vector<double> out;
  // The success flag is stored as 1 or 0 so that it is compared along with the curve values.
  out.push_back(model.EquilNoFishing(zero) ? 1 : 0);
  for (int i = 0; i <= 100; ++i) {
    const double F = 0.01 * i;
    double ssb = 0, r = 0;
    out.push_back(model.YieldPerRecruit(F, &ssb));
    out.push_back(ssb);
    out.push_back(model.CalculateEquilibrium(F, ssb, r));
    out.push_back(r);
  }
  return out;
}

TEST(Concurrency, TwoSimulationsOnTwoThreadsGiveTheSameBits) {
  Stock first, second;
  first.UseSteepness(0.6, 3e6);
  first.SetSeasons(12, 4, 9, 1, 3);
  first.maximumAge = 35;
  second.UseDefaults();
  engine::SimulationValues a = first.Take();
  engine::SimulationValues b = second.Take();
  engine::SimulationValues a2 = first.Take();
  engine::SimulationValues b2 = second.Take();
  const std::vector<double> expectedA = Curves(a);
  const std::vector<double> expectedB = Curves(b);
  std::vector<double> gotA, gotB;
  std::thread one([&] { gotA = Curves(a2); });
  std::thread two([&] { gotB = Curves(b2); });
  one.join();
  two.join();
  // Comparing the vectors compares exact doubles, so a difference in the last bit of any value
  // fails the test.
  EXPECT_EQ(gotA, expectedA);
  EXPECT_EQ(gotB, expectedB);
}

}  // namespace
