#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QRadioButton>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "parameters/CsvFile.h"
#include "platform/Folders.h"
#include "platform/Testing.h"
#include "results/FCurveExport.h"
#include "results/FCurveWindow.h"
#include "results/ResultWindows.h"
#include "results/YieldSeries.h"
#include "results/clsYieldvFResults.h"
#include "results/frmFCurveResults.h"

namespace {

// A spread of values in [0, 1) that changes with every simulation, quantity and level, so that
// the medians sort real samples.
double Spread(long s, int q, long i) {
  std::uint64_t x = static_cast<std::uint64_t>(s) * 0x9E3779B97F4A7C15ULL ^
                    static_cast<std::uint64_t>(q) * 0xBF58476D1CE4E5B9ULL ^
                    static_cast<std::uint64_t>(i) * 0x94D049BB133111EBULL;
  x ^= x >> 31;
  x *= 0xD6E8FEB86659FD93ULL;
  x ^= x >> 32;
  return static_cast<double>(x >> 11) * 0x1.0p-53;
}

// A finished yield v F run of `simulations` x `levels`, its two temporary files written through
// the collection as the drivers write them.
class YieldvFRun {
 public:
  YieldvFRun(long simulations, long levels) {
    results_.NumFLevels(levels);
    YieldSeries q = ZeroSeries(static_cast<std::size_t>(levels) + 1);
    for (long s = 1; s <= simulations; ++s) {
      for (bool relative : {false, true}) {
        for (const YieldQuantity quantity : kYieldQuantities) {
          const int k = static_cast<int>(QuantityIndex(quantity)) + 1;
          for (long i = 1; i <= levels; ++i) {
            const double curve = 1000.0 * k * static_cast<double>(i) / static_cast<double>(levels);
            q[quantity][static_cast<std::size_t>(i)] =
                (relative ? 0.001 : 1.0) * curve * (0.5 + Spread(s, k, i));
          }
        }
        if (relative) {
          results_.AppendYieldZeroResults(q);
        } else {
          results_.AppendYieldResults(q);
        }
      }
    }
    data_.NumSimulations = simulations;
    data_.StartF = 0;
    data_.StepF = 0.01;
    data_.NumFLevels = levels;
    data_.FileNum = results_.AbsoluteFile().FileNumber();
    data_.ZeroFileNum = results_.RelativeFile().FileNumber();
  }

  // The window as the collection's Show fills it, not yet shown.
  std::unique_ptr<frmFCurveResults> Form() const {
    auto form = std::make_unique<frmFCurveResults>(fcurve::YieldvFWindow());
    form->Fill(data_);
    return form;
  }
  const resultwindows::FCurveWindowData& Data() const { return data_; }

 private:
  clsYieldvFResults results_;
  resultwindows::FCurveWindowData data_;
};

// From the window's first activation to its graphs drawn: the absolute table of medians and 95 %
// bounds built from the temporary file, and the five graphs drawn from it.
void BM_FCurveWindowFirstDrawing(benchmark::State& state) {
  const YieldvFRun run(state.range(0), state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<frmFCurveResults> form = run.Form();
    state.ResumeTiming();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &activate);
    state.PauseTiming();
    if (!form->TableMade(true)) state.SkipWithError("the table was not built");
    form.reset();
    state.ResumeTiming();
  }
  state.counters["simulations"] = static_cast<double>(state.range(0));
  state.counters["levels"] = static_cast<double>(state.range(1));
}

// The switch to fractions of the unexploited state after the first drawing: the relative table
// built and drawn.
void BM_FCurveWindowSwitchToRelative(benchmark::State& state) {
  const YieldvFRun run(state.range(0), state.range(1));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<frmFCurveResults> form = run.Form();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(form.get(), &activate);
    state.ResumeTiming();
    form->optFractionUnexploited->click();
    state.PauseTiming();
    if (!form->TableMade(false)) state.SkipWithError("the table was not built");
    form.reset();
    state.ResumeTiming();
  }
}

// The raw-data export of the absolute results: every record of the file as comma-separated text.
void BM_FCurveRawDataExport(benchmark::State& state) {
  const YieldvFRun run(state.range(0), state.range(1));
  const std::string path =
      (std::filesystem::path(platform::TempFolder()) / "bench-export.csv").string();
  const resultwindows::FCurveWindowData& data = run.Data();
  std::vector<std::string> names;
  for (const fcurve::Quantity& quantity : fcurve::YieldvFWindow().quantities) {
    names.emplace_back(quantity.absoluteName);
  }
  for (auto _ : state) {
    csv::CsvFile file(path);
    fcurveexport::WriteRawData(file,
                               {data.NumSimulations, data.NumFLevels, data.StartF, data.StepF},
                               names, " ", data.FileNum, [](long) {});
    file.Commit();
  }
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK(BM_FCurveWindowFirstDrawing)
    ->Args({10000, 101})
    ->Args({1000, 101})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FCurveWindowSwitchToRelative)
    ->Args({10000, 101})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FCurveRawDataExport)->Args({10000, 101})->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  // Nothing is shown; a box that would wait for a person is answered at once.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::SetTestingMode(true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
