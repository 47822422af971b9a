#include <benchmark/benchmark.h>

#include <cmath>

#include "main/engine/PopulationModel.h"
#include "main/engine/ReferencePoints.h"
#include "main/engine/tests/EngineFixture.h"

namespace {

using enginetest::Stock;

// Arg 0: 36 ages of 12 time steps; arg 1: the default parameter set (108 ages of one step).
void Prepare(Stock& stock, int shape) {
  if (shape == 0) {
    stock.UseSteepness(0.75, 25000000, 0.3);
    stock.SetSeasons(12, 3, 9, 1, 2);
    stock.SetAges(2.5, 3.25);
    stock.maximumAge = 35;
  } else {
    stock.UseDefaults();
  }
}

const char* ShapeName(int shape) { return shape == 0 ? "36x12" : "defaults"; }

// The cost no implementation can avoid: three exponentials per time step of one evaluation.
void BM_Floor(benchmark::State& state) {
  Stock stock;
  Prepare(stock, static_cast<int>(state.range(0)));
  const long steps = (stock.maximumAge + 1) * stock.seasons.NumDelts();
  double x = 0.001;
  for (auto _ : state) {
    double sum = 0;
    for (long k = 0; k < steps; ++k) {
      const double t = x * static_cast<double>(k);
      sum += std::exp(-t) + std::exp(-0.5 * t) + std::exp(-0.25 * t);
    }
    benchmark::DoNotOptimize(sum);
    benchmark::ClobberMemory();
    x = x + 1e-12;
  }
  state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
}

void BM_YieldPerRecruit(benchmark::State& state) {
  Stock stock;
  Prepare(stock, static_cast<int>(state.range(0)));
  engine::SimulationValues values = stock.Take();
  engine::PopulationModel model(values);
  double ssb = 0;
  for (auto _ : state) benchmark::DoNotOptimize(model.YieldPerRecruit(0.3, &ssb));
  state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
}

void BM_AbsoluteEquilibrium(benchmark::State& state) {
  Stock stock;
  Prepare(stock, static_cast<int>(state.range(0)));
  engine::SimulationValues values = stock.Take();
  engine::PopulationModel model(values);
  clsStockState zero;
  model.EquilNoFishing(zero);
  double ssb = 0, r = 0;
  for (auto _ : state) benchmark::DoNotOptimize(model.CalculateEquilibrium(0.1, ssb, r));
  state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
}

void BM_YieldPerRecruitCurve(benchmark::State& state) {
  Stock stock;
  Prepare(stock, static_cast<int>(state.range(0)));
  engine::SimulationValues values = stock.Take();
  engine::PopulationModel model(values);
  for (auto _ : state) {
    double F = 0;
    for (int level = 0; level <= 100; ++level) {
      benchmark::DoNotOptimize(model.YieldPerRecruit(F));
      F = F + 0.01;
    }
  }
  state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
}

// Taking one simulation's values, the relationship's copy included.
void BM_TakeValues(benchmark::State& state) {
  Stock stock;
  Prepare(stock, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(stock.Take());
  state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
}

// One simulation's per-recruit reference points: Fmax, F0.1, F0.2 and the SSB, fishable and total
// biomass targets at 40 per cent.
void BM_PerRecruitReferencePoints(benchmark::State& state) {
  Stock stock;
  Prepare(stock, static_cast<int>(state.range(0)));
  engine::SimulationValues values = stock.Take();
  engine::PopulationModel model(values);
  double F = 0, yield = 0, ssb = 0, fishable = 0, total = 0;
  for (auto _ : state) {
    for (double fraction : {0.0, 0.1, 0.2}) {
      engine::FNoughtPoint(model, fraction, F, yield, ssb, fishable, total);
      benchmark::DoNotOptimize(F);
    }
    for (int type = 0; type <= 2; ++type) {
      engine::YPRBiomassTargetFind(model, 0.4, type, F, yield, ssb, fishable, total);
      benchmark::DoNotOptimize(F);
    }
  }
  state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
}

void BM_MaximumSustainableYield(benchmark::State& state) {
  Stock stock;
  Prepare(stock, static_cast<int>(state.range(0)));
  engine::SimulationValues values = stock.Take();
  engine::PopulationModel model(values);
  clsStockState zero;
  model.EquilNoFishing(zero);
  double fmsy = 0, msy = 0, ssb = 0, fishable = 0, total = 0, r = 0;
  for (auto _ : state) {
    engine::CalculateMSY(model, fmsy, msy, ssb, fishable, total, r);
    benchmark::DoNotOptimize(fmsy);
  }
  state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
}

BENCHMARK(BM_Floor)->Arg(0)->Arg(1);
BENCHMARK(BM_YieldPerRecruit)->Arg(0)->Arg(1);
BENCHMARK(BM_AbsoluteEquilibrium)->Arg(0)->Arg(1);
BENCHMARK(BM_YieldPerRecruitCurve)->Arg(0)->Arg(1);
BENCHMARK(BM_TakeValues)->Arg(0)->Arg(1);
BENCHMARK(BM_PerRecruitReferencePoints)->Arg(0)->Arg(1);
BENCHMARK(BM_MaximumSustainableYield)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
