#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <memory>
#include <string>

#include "bench/BenchServices.h"
#include "equilibrium/clsFishery.h"
#include "fishing/clsTransientFishing.h"
#include "main/drivers/clsDrivers.h"
#include "main/model/CrossCheckDialog.h"
#include "main/model/clsSimpleModel.h"
#include "parameters/clsRandSeed.h"
#include "platform/Modal.h"
#include "platform/Testing.h"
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

// The same P(F) as above, one thread against more in one run.
void BM_TransientSSBRefPtSpeedup(benchmark::State& state) {
  bench::CompareThreads(state, Prepare, [](bench::Side& side) {
    clsSimpleModel& model = side.services.Model();
    model.NumSimulations()->Value(100);
    model.RandSeed()->FixedSeed(100);
    model.RandSeed()->UseFixedSeed(true);
    model.TransientFishing()->NumYears(20);
    side.drivers.SSBRatio(0.2);
    return side.drivers.TransientSSBRefPt(0.2).has_value();
  });
}

// The whole search of the Transient menu at the dialog's defaults (probability 0.1, SSB ratio
// 0.2, 20 years) over the default parameter set's 100 simulations.
void BM_TransientSSBSearch(benchmark::State& state) {
  bench::CompareThreads(state, Prepare, [](bench::Side& side) {
    side.services.searchAnswered = false;
    platform::PushModalResponder([](QDialog& dialog) {
      if (auto* ok = dialog.findChild<QAbstractButton*>(QStringLiteral("cmdOK"))) ok->click();
    });
    side.drivers.TransientSSBFrontEnd();
    return side.services.searchAnswered;
  });
}

}  // namespace

BENCHMARK(BM_TransientSSBRefPt)
    ->Arg(1)
    ->Arg(static_cast<int>(clsDrivers::DefaultThreads()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Arg: the threads set against one (0: every core).
BENCHMARK(BM_TransientSSBRefPtSpeedup)
    ->Arg(0)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TransientSSBSearch)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  // Nothing is shown, but the model's boxes and windows need an application.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  SetCrossCheckDialogFactory({});
  // A box no responder answers is cancelled instead of waiting for a person.
  platform::SetTestingMode(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
