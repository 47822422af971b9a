#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "equilibrium/clsFishery.h"
#include "fishing/clsTransientFishing.h"
#include "main/clsSimpleModel.h"
#include "main/drivers/DriverServices.h"
#include "main/drivers/clsDrivers.h"
#include "parameters/clsRandSeed.h"
#include "results/clsNumSimulations.h"

namespace {

class QuietProgress final : public drivers::DriverProgress {
 public:
  void Max(short) override {}
  void Value(short) override {}
  bool CancelPressed() override { return false; }
  void Caption(const std::string&) override {}
};

// A main window that shows nothing.
class QuietServices final : public drivers::DriverServices {
 public:
  QuietServices() {
    model_.SetNothingEntered();
    model_.DefaultLinks();
    model_.DefaultParameters();
    model_.Fishery()->Species("Cod");
    model_.Fishery()->Description("Trawl");
  }
  clsSimpleModel& Model() override { return model_; }
  void CurrentStatus(const std::string&) override {}
  void ResultOfShowingForm(const std::string&, std::int32_t) override {}
  void TakeRemedyChanges() override {}
  void Enabled(bool) override {}
  void Refresh() override {}
  void SetFocus() override {}
  void ProcessEvents() override {}
  std::unique_ptr<drivers::DriverProgress> NewProgress() override {
    return std::make_unique<QuietProgress>();
  }
  drivers::DriverProgress& OwnProgress() override { return progress_; }
  short ShowResults(FCurveResults&) override { return 1; }
  short ShowResults(clsYPRResults&) override { return 1; }
  short ShowResults(clsYieldResults&) override { return 1; }
  short ShowResults(clsTransientResults&) override { return 1; }
  void ShowSSBRefPt1(const std::string&, const std::string&, const std::string&,
                     const std::string&) override {}

 private:
  clsSimpleModel model_;
  QuietProgress progress_;
};

// One P(F) of the transient SSB search at the defaults: 100 simulations, 20 years, F 0.2.
// Arg: worker threads (1, or every core).
void BM_TransientSSBRefPt(benchmark::State& state) {
  QuietServices services;
  clsSimpleModel& model = services.Model();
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
