/*
 * Times the length-frequency fish simulation on the default scenario with 10,000 fish: one year of
 * 12 steps, building the starting population, and shuffling a fish file. These are set against a
 * floor of the arithmetic each fish-step needs. Prepare configures the model and restarts the
 * random sequence. The runs keep their stock in temporary FishFiles that are deleted before and
 * after use.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>
#include <memory>

#include "fishing/clsLengthFrequency.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/clsSimpleModel.h"
#include "main/model/tests/ModelTestSupport.h"
#include "parameters/modUsefulFunctions.h"
#include "results/FishFile.h"
#include "results/FishRecord.h"
#include "results/clsProgress.h"
#include "stock/clsSeasons.h"
#include "stock/clsStockState.h"

namespace {

constexpr long kFish = 10000;
constexpr long kSteps = 12;

// The default scenario as a run's driver leaves it, with 10,000 fish and nd time steps a year.
void Prepare(clsSimpleModel& model, long nd) {
  modeltest::Consistent(model);
  clsSeasons& seasons = *model.Seasons();
  // Fishing and spawning both span every step, from 1 to nd.
  seasons.NumDelts(nd);
  seasons.StartFishing(1);
  seasons.EndFishing(nd);
  seasons.StartSpawn(1);
  seasons.EndSpawn(nd);
  clsLengthFrequency& lf = *model.LengthFrequency();
  model.VonBertalanffy()->Copy(*lf.VonBertalanffy());
  model.LengthWeight()->Copy(*lf.LengthWeight());
  model.AgesAndLengths()->Copy(*lf.AgesAndLengths());
  model.LFRemoveRestoreUncertainty(true);
  model.GenerateNewValues();
  lf.MaxFish(kFish);
  lf.SampleSize(400);
  lf.Lc50(15);
  lf.Lc75(20);
  // The random sequence restarts at 1, so each benchmark draws the same numbers.
  modUsefulFunctions::RestartRandom(1);
}

// What no simulation of these fish-steps can avoid: a uniform draw, the selectivity's exp and
// the survival's exp per fish-step.
void BM_FishStepFloor(benchmark::State& state) {
  const double a = 9.0, b = -0.5, Z = 0.3;
  double length = 10;
  for (auto _ : state) {
    double sum = 0;
    for (long k = 0; k < kFish * kSteps; ++k) {
      const double u = modUsefulFunctions::NextRandom();
      // At the starting length 10, a + b × length is 9 − 5 = 4, so selectivity is 1 / (1 + e^4),
      // about 0.018. Length creeps up by 1e-6 so the exponentials are not constant across the
      // loop.
      const double selectivity = 1 / (1 + std::exp(a + b * length));
      const double survival = std::exp(-(Z * selectivity + 0.065) / kSteps);
      sum += u > survival ? 1 : 0;
      length = length + 1e-6;
    }
    benchmark::DoNotOptimize(sum);
  }
  // Items are fish-steps: 10,000 × 12 = 120,000 per iteration.
  state.SetItemsProcessed(state.iterations() * kFish * kSteps);
}

void BM_LFOneYear(benchmark::State& state) {
  clsSimpleModel model;
  Prepare(model, kSteps);
  FishFile::Delete("BenchStock.tmp");
  FishFile::Delete("BenchSample.tmp");
  {
    FishFile stock("BenchStock.tmp");
    FishFile sample("BenchSample.tmp");
    std::unique_ptr<clsStockState> aggregate;
    bool cancelled = false;
    if (!model.LFInitialise(stock, aggregate, cancelled) || cancelled) {
      state.SkipWithError("no population");
      return;
    }
    clsProgress progress;
    // The same stock file and aggregate carry over from one iteration to the next.
    for (auto _ : state) model.LFOneYear(stock, *aggregate, 0.3, sample, 0, progress);
    state.SetItemsProcessed(state.iterations() * kFish * kSteps);
  }
  FishFile::Delete("BenchStock.tmp");
  FishFile::Delete("BenchSample.tmp");
}

void BM_LFInitialise(benchmark::State& state) {
  clsSimpleModel model;
  Prepare(model, 1);
  for (auto _ : state) {
    // Restarting the random sequence and deleting the file on each pass gives every iteration the
    // same starting point; both steps are inside the timed region.
    modUsefulFunctions::RestartRandom(1);
    FishFile::Delete("BenchStock.tmp");
    FishFile stock("BenchStock.tmp");
    std::unique_ptr<clsStockState> aggregate;
    bool cancelled = false;
    benchmark::DoNotOptimize(model.LFInitialise(stock, aggregate, cancelled));
  }
  FishFile::Delete("BenchStock.tmp");
}

void BM_LFMakeFileRandom(benchmark::State& state) {
  clsSimpleModel model;
  FishFile::Delete("BenchStock.tmp");
  {
    FishFile file("BenchStock.tmp");
    FishRecord fish;
    for (std::int32_t id = 1; id <= kFish; ++id) {
      fish.ID = id;
      file.Write(id, fish);
    }
    // The file is written once, with IDs 1 to 10,000, outside the loop, so only LFMakeFileRandom
    // is timed.
    for (auto _ : state) model.LFMakeFileRandom(kFish, file);
  }
  FishFile::Delete("BenchStock.tmp");
}

BENCHMARK(BM_FishStepFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LFOneYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LFInitialise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LFMakeFileRandom)->Unit(benchmark::kMillisecond);

}  // namespace

// The runs show their progress window, so they need an application, off screen.
int main(int argc, char** argv) {
  // The platform must be set before QApplication is built, since the application picks its
  // platform plugin at construction.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
