/*
 * Replaces the global allocator to count every heap allocation, and times the population engine's
 * calls on two stock shapes, chosen by each benchmark's argument through Prepare. Each benchmark
 * builds a Stock, takes its SimulationValues once and builds a PopulationModel on them before the
 * timed loop, so the loop holds only the call being measured. Floor is a baseline of exponentials
 * per time step that BM_YieldPerRecruit times alongside an evaluation. The allocation counter,
 * read before and after that loop, gives allocations per call.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>

#include "main/engine/PopulationModel.h"
#include "main/engine/ReferencePoints.h"
#include "main/engine/tests/EngineFixture.h"

// Every allocation of the program is counted, so a benchmark can show what an evaluation takes.
std::atomic<long long> allocations{0};

// Replaces operator new for the whole program. The count is relaxed because only its total is
// read, after the loop. A zero-byte request is passed to malloc as one byte so that it still gets
// a distinct pointer, and a null from malloc becomes std::bad_alloc, as operator new requires.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Both forms of delete must match the replaced new, since its memory comes from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
double Floor(long steps, double x) {
  double sum = 0;
  for (long k = 0; k < steps; ++k) {
    const double t = x * static_cast<double>(k);
    sum += std::exp(-t) + std::exp(-0.5 * t) + std::exp(-0.25 * t);
  }
  return sum;
}

// Time steps in one evaluation are ages times steps a year: shape 0 has maximumAge 35 and 12
// steps, so (35 + 1) × 12 = 432.
long StepsOf(const Stock& stock) { return (stock.maximumAge + 1) * stock.seasons.NumDelts(); }

void BM_Floor(benchmark::State& state) {
  Stock stock;
  Prepare(stock, static_cast<int>(state.range(0)));
  const long steps = StepsOf(stock);
  double x = 0.001;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Floor(steps, x));
    benchmark::ClobberMemory();
    // x grows by 1e-12 on each pass, so Floor's argument differs between calls and its result
    // cannot be computed once and reused.
    x = x + 1e-12;
  }
  state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
}

// One per-recruit evaluation and the floor, timed in alternating blocks within each iteration so
// that both see the same load; "ratio" is the evaluation's time over the floor's.
void BM_YieldPerRecruit(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  // Sixteen calls per block keep the two clock reads small against the timed work. The counters
  // divide by iterations × 16, so 1000 iterations give 16,000 calls.
  constexpr int kBlock = 16;
  Stock stock;
  Prepare(stock, static_cast<int>(state.range(0)));
  engine::SimulationValues values = stock.Take();
  engine::PopulationModel model(values);
  const long steps = StepsOf(stock);
  double ssb = 0, x = 0.001;
  Clock::duration floor{}, evaluation{};
  const long long allocatedBefore = allocations.load();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    for (int k = 0; k < kBlock; ++k) {
      benchmark::DoNotOptimize(Floor(steps, x));
      benchmark::ClobberMemory();
      x = x + 1e-12;
    }
    const Clock::time_point middle = Clock::now();
    for (int k = 0; k < kBlock; ++k) benchmark::DoNotOptimize(model.YieldPerRecruit(0.3, &ssb));
    const Clock::time_point end = Clock::now();
    floor += middle - start;
    evaluation += end - middle;
  }
  const double calls = static_cast<double>(state.iterations()) * kBlock;
  const auto ns = [&](Clock::duration d) {
    return std::chrono::duration<double, std::nano>(d).count() / calls;
  };
  state.counters["floor_ns"] = ns(floor);
  state.counters["evaluation_ns"] = ns(evaluation);
  // The ratio is 0 when the floor's time comes to nothing, rather than dividing by zero.
  state.counters["ratio"] = ns(floor) > 0 ? ns(evaluation) / ns(floor) : 0;
  // The evaluations are the only thing that allocates in the loop.
  state.counters["allocations"] = static_cast<double>(allocations.load() - allocatedBefore) / calls;
  state.SetLabel(ShapeName(static_cast<int>(state.range(0))));
}

void BM_AbsoluteEquilibrium(benchmark::State& state) {
  Stock stock;
  Prepare(stock, static_cast<int>(state.range(0)));
  engine::SimulationValues values = stock.Take();
  engine::PopulationModel model(values);
  clsStockState zero;
  // The unfished equilibrium is found once before the loop, so each iteration times only
  // CalculateEquilibrium at F 0.1.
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
    // 101 levels, with F advancing by repeated addition of 0.01 from 0 to about 1 at level 100.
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
    // Six searches per iteration: three F-fraction points and three biomass targets of types 0 to
    // 2, all writing into the same outputs.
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
  // As in BM_AbsoluteEquilibrium, the unfished state is set up once, outside the loop.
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
