#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "bench/BenchServices.h"
#include "equilibrium/clsEquilibrium.h"
#include "fishing/clsTransientFishing.h"
#include "main/drivers/clsDrivers.h"
#include "main/model/CrossCheckDialog.h"
#include "main/model/clsSimpleModel.h"
#include "main/model/tests/ModelTestSupport.h"
#include "parameters/clsRandSeed.h"
#include "platform/Modal.h"
#include "platform/Testing.h"
#include "results/FCurveResults.h"
#include "results/clsNumSimulations.h"

namespace {

using Clock = std::chrono::steady_clock;

// The default parameter set, n simulations from a fixed seed.
void Prepare(clsSimpleModel& model, long n = 1000) {
  modeltest::Consistent(model);
  model.NumSimulations()->Value(n);
  model.RandSeed()->FixedSeed(11);
  model.RandSeed()->UseFixedSeed(true);
}

// The range or schedule dialog answered with OK, as it stands.
void AcceptDialog() {
  platform::PushModalResponder([](QDialog& dialog) {
    if (auto* ok = dialog.findChild<QAbstractButton*>(QStringLiteral("cmdOK"))) ok->click();
  });
}

// 1000 simulations of yield v F over the default parameter set's range (26 F levels).
void BM_YieldvF1000(benchmark::State& state) {
  const unsigned threads = bench::ThreadsOf(state);
  for (auto _ : state) {
    bench::QuietServices services;
    Prepare(services.model);
    clsDrivers drivers(services, threads);
    AcceptDialog();
    drivers.EqmYieldvF();
    if (!services.curveShown) state.SkipWithError("the run did not finish");
  }
  state.SetLabel(std::to_string(threads) + " threads of " +
                 std::to_string(clsDrivers::DefaultThreads()) + " cores");
}

// From the moment Cancel is pressed (a quarter of the way through) to the driver's return. Each
// iteration is a quarter of a run, so a few give the figure.
void BM_CancelToReturn(benchmark::State& state) {
  const unsigned threads = bench::ThreadsOf(state);
  for (auto _ : state) {
    state.PauseTiming();
    bench::QuietServices services;
    Prepare(services.model);
    clsDrivers drivers(services, threads);
    AcceptDialog();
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

// A versus-F range of 101 levels, F 0 to 1.
void HundredAndOneLevels(clsEquilibrium& range) {
  range.StartF(0);
  range.StepF(0.01);
  range.EndF(1);
}

void BM_PerRecruitvF1000x101(benchmark::State& state) {
  bench::CompareThreads(
      state,
      [](clsSimpleModel& model) {
        Prepare(model);
        HundredAndOneLevels(*model.EqmYieldPerRecruit());
      },
      [](bench::Side& side) {
        side.services.curveShown = false;
        AcceptDialog();
        side.drivers.EqmYPRvF();
        return side.services.curveShown;
      });
}

void BM_YieldvF1000x101(benchmark::State& state) {
  bench::CompareThreads(
      state,
      [](clsSimpleModel& model) {
        Prepare(model);
        HundredAndOneLevels(*model.EqmYield());
      },
      [](bench::Side& side) {
        side.services.curveShown = false;
        AcceptDialog();
        side.drivers.EqmYieldvF();
        return side.services.curveShown;
      });
}

// Yearly projections, n simulations of `years` years at F 0.4 from year 1.
void Projections(benchmark::State& state, long n, long years) {
  bench::CompareThreads(
      state,
      [=](clsSimpleModel& model) {
        Prepare(model, n);
        clsTransientFishing& schedule = *model.TransientFishing();
        schedule.NumYears(years);
        schedule.NumPairs(1);
        schedule.FData(0, 0, 1);
        schedule.FData(1, 0, 0.4);
      },
      [](bench::Side& side) {
        side.services.projectionsShown = false;
        AcceptDialog();
        side.drivers.TransientYealyFishing();
        return side.services.projectionsShown;
      });
}

void BM_Projections1000x50(benchmark::State& state) { Projections(state, 1000, 50); }
void BM_Projections10000x6(benchmark::State& state) { Projections(state, 10000, 6); }

}  // namespace

BENCHMARK(BM_YieldvF1000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CancelToReturn)
    ->Arg(1)
    ->Arg(0)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
// Arg: the threads set against one (0: every core).
BENCHMARK(BM_PerRecruitvF1000x101)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_YieldvF1000x101)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Projections1000x50)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Projections10000x6)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetCrossCheckDialogFactory({});
  // A box no responder answers is cancelled instead of waiting for a person.
  platform::SetTestingMode(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
