#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <chrono>
#include <thread>

#include "bench/BenchServices.h"
#include "main/CrossCheckDialog.h"
#include "main/clsSimpleModel.h"
#include "main/drivers/clsDrivers.h"
#include "main/tests/ModelTestSupport.h"
#include "parameters/clsRandSeed.h"
#include "platform/Modal.h"
#include "results/FCurveResults.h"
#include "results/clsNumSimulations.h"

namespace {

using Clock = std::chrono::steady_clock;

// The default parameter set, 1000 simulations from a fixed seed.
void Prepare(clsSimpleModel& model) {
  modeltest::Consistent(model);
  model.NumSimulations()->Value(1000);
  model.RandSeed()->FixedSeed(11);
  model.RandSeed()->UseFixedSeed(true);
}

// The range dialog answered with OK, the default range unchanged.
void AcceptRange() {
  platform::PushModalResponder([](QDialog& dialog) {
    if (auto* ok = dialog.findChild<QAbstractButton*>(QStringLiteral("cmdOK"))) ok->click();
  });
}

unsigned ThreadsOf(const benchmark::State& state) {
  return state.range(0) == 0 ? clsDrivers::DefaultThreads() : static_cast<unsigned>(state.range(0));
}

// 1000 simulations of yield v F over the default parameter set's range (26 F levels).
void BM_YieldvF1000(benchmark::State& state) {
  const unsigned threads = ThreadsOf(state);
  for (auto _ : state) {
    bench::QuietServices services;
    Prepare(services.model);
    clsDrivers drivers(services, threads);
    AcceptRange();
    drivers.EqmYieldvF();
    if (!services.curveShown) state.SkipWithError("the run did not finish");
  }
  state.SetLabel(std::to_string(threads) + " threads of " +
                 std::to_string(clsDrivers::DefaultThreads()) + " cores");
}

// From the moment Cancel is pressed (a quarter of the way through) to the driver's return.
void BM_CancelToReturn(benchmark::State& state) {
  const unsigned threads = ThreadsOf(state);
  for (auto _ : state) {
    state.PauseTiming();
    bench::QuietServices services;
    Prepare(services.model);
    clsDrivers drivers(services, threads);
    AcceptRange();
    Clock::time_point pressed{};
    std::thread user([&] {
      while (services.appended.load() < 250) std::this_thread::yield();
      pressed = Clock::now();
      services.cancel = true;
    });
    drivers.EqmYieldvF();
    const Clock::time_point returned = Clock::now();
    user.join();
    state.SetIterationTime(std::chrono::duration<double>(returned - pressed).count());
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(threads) + " threads");
}

}  // namespace

BENCHMARK(BM_YieldvF1000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CancelToReturn)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetCrossCheckDialogFactory({});
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
