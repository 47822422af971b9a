#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <memory>
#include <string>

#include "bench/BenchServices.h"
#include "equilibrium/clsYPRReferencePoints.h"
#include "main/drivers/SimulationRunner.h"
#include "main/drivers/clsDrivers.h"
#include "main/model/CrossCheckDialog.h"
#include "main/model/clsSimpleModel.h"
#include "main/model/tests/ModelTestSupport.h"
#include "parameters/clsRandSeed.h"
#include "platform/Modal.h"
#include "platform/Testing.h"
#include "results/clsNumSimulations.h"

namespace {

// The default parameter set with all six points, 1000 simulations from a fixed seed.
void Prepare(clsSimpleModel& model) {
  modeltest::Consistent(model);
  model.NumSimulations()->Value(1000);
  model.RandSeed()->FixedSeed(3);
  model.RandSeed()->UseFixedSeed(true);
  clsYPRReferencePoints& c = *model.YPRReferencePoints();
  c.DoMaximumYPR(true);
  c.DoF0pt1(true);
  c.DoF0ptX(true);
  c.DoSSBTarget(true);
  c.DoFishableBiomassTarget(true);
  c.DoTotalBiomassTarget(true);
}

// A cross-check that lets every warning pass without a window.
class PassingCheck final : public CrossCheckDialog {
 public:
  void ShowModal() override {
    for (int i = clsSimpleModel::kFirstWarning; i <= clsSimpleModel::kLastWarning; ++i) {
      HeedWarnings(i, false);
    }
  }
};

// A 1000-simulation per-recruit reference-point run of the default parameter set with all six
// points; the argument is the number of threads (0: every core).
void BM_PerRecruitReferencePoints(benchmark::State& state) {
  const unsigned threads = state.range(0) == 0 ? drivers::SimulationRunner::AllCores()
                                               : static_cast<unsigned>(state.range(0));
  bench::QuietServices services;
  Prepare(services.model);
  SetCrossCheckDialogFactory([] { return std::make_unique<PassingCheck>(); });
  clsDrivers drivers(services, threads);
  for (auto _ : state) {
    // The choices dialog, answered with OK as it stands.
    platform::PushModalResponder([](QDialog& dialog) {
      if (auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))) ok->click();
    });
    drivers.EqmYPRReferencePoints();
    if (services.referencePointSimulations != 1000) state.SkipWithError("the run did not finish");
    services.referencePointSimulations = 0;
  }
  state.counters["threads"] = threads;
  state.counters["cores"] = drivers::SimulationRunner::AllCores();
}
BENCHMARK(BM_PerRecruitReferencePoints)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // A dialog no responder answers is cancelled instead of waiting for a person.
  platform::SetTestingMode(true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
