#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "bench/BenchServices.h"
#include "equilibrium/clsFishery.h"
#include "fishing/clsTransientFishing.h"
#include "main/clsSimpleModel.h"
#include "main/drivers/clsDrivers.h"
#include "parameters/clsRandSeed.h"
#include "results/clsNumSimulations.h"

namespace {

// The default parameter set as a new file starts it.
void Prepare(clsSimpleModel& model) {
  model.SetNothingEntered();
  model.DefaultLinks();
  model.DefaultParameters();
  model.Fishery()->Species("Cod");
  model.Fishery()->Description("Trawl");
}

// One P(F) of the transient SSB search at the defaults: 100 simulations, 20 years, F 0.2.
// Arg: worker threads (1, or every core).
void BM_TransientSSBRefPt(benchmark::State& state) {
  bench::QuietServices services;
  clsSimpleModel& model = services.Model();
  Prepare(model);
  model.NumSimulations()->Value(100);
  model.RandSeed()->FixedSeed(100);
  model.RandSeed()->UseFixedSeed(true);
  model.TransientFishing()->NumYears(20);
  clsDrivers drivers(services, static_cast<unsigned>(state.range(0)));
  drivers.SSBRatio(0.2);
  double P = 0;
  for (auto _ : state) P = drivers.TransientSSBRefPt(0.2).value_or(-1);
  state.counters["P"] = P;
  state.counters["threads"] = static_cast<double>(state.range(0));
}

}  // namespace

BENCHMARK(BM_TransientSSBRefPt)
    ->Arg(1)
    ->Arg(static_cast<int>(clsDrivers::DefaultThreads()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
  // Nothing is shown, but the model's boxes and windows need an application.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
