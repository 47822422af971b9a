#pragma once
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "main/drivers/DriverServices.h"
#include "main/drivers/clsDrivers.h"
#include "main/model/clsSimpleModel.h"
#include "main/window/frmSSBRefPtFrontEnd.h"
#include "results/clsYPRResults.h"

namespace bench {

// The main window reduced to nothing for the benches: no status bar, no progress window, no result
// window. Cancel is an atomic flag another thread may set; what the run showed is kept to check it
// finished.
class QuietServices final : public drivers::DriverServices {
 public:
  class Progress final : public drivers::DriverProgress {
   public:
    explicit Progress(QuietServices& owner) : owner_(owner) {}
    void Max(short) override {}
    void Value(short value) override { owner_.appended = value; }
    bool CancelPressed() override { return owner_.cancel.load(); }
    void Caption(const std::string&) override {}

   private:
    QuietServices& owner_;
  };

  clsSimpleModel& Model() override { return model; }
  void CurrentStatus(const std::string&) override {}
  void ResultOfShowingForm(const std::string&, std::int32_t) override {}
  void TakeRemedyChanges() override {}
  void Enabled(bool) override {}
  void Refresh() override {}
  void SetFocus() override {}
  void ProcessEvents() override {}
  std::unique_ptr<drivers::DriverProgress> NewProgress() override {
    return std::make_unique<Progress>(*this);
  }
  drivers::DriverProgress& OwnProgress() override { return own_; }
  short ShowResults(FCurveResults&) override {
    curveShown = true;
    return 1;
  }
  short ShowResults(clsYPRResults& c) override {
    referencePointSimulations = c.NumSimulations();
    return 1;
  }
  short ShowResults(clsYieldResults&) override { return 1; }
  short ShowResults(clsTransientResults&) override {
    projectionsShown = true;
    return 1;
  }
  std::optional<SSBRefPtInputs> AskSSBRefPtInputs() override { return ::AskSSBRefPtInputs(); }
  void ShowSSBRefPt1(const std::string&, const std::string&, const std::string&,
                     const std::string&) override {
    searchAnswered = true;
  }

  clsSimpleModel model;
  std::atomic<bool> cancel{false};
  // The progress window's last value.
  std::atomic<short> appended{0};
  bool curveShown = false;
  bool projectionsShown = false;
  bool searchAnswered = false;
  long referencePointSimulations = 0;

 private:
  Progress own_{*this};
};

// The benchmark's argument as a thread count: 0 is every core.
inline unsigned ThreadsOf(const benchmark::State& state) {
  return state.range(0) == 0 ? clsDrivers::DefaultThreads() : static_cast<unsigned>(state.range(0));
}

// One command's drivers and window stand-in, set up once, and the time its runs took.
struct Side {
  Side(unsigned threads, const std::function<void(clsSimpleModel&)>& setUp)
      : drivers(services, threads) {
    setUp(services.model);
  }
  QuietServices services;
  clsDrivers drivers;
  double seconds = 0;
};

// A command's run on one thread and on the argument's threads, alternately, so that both see the
// same load on a shared machine. "speedup" is the one-thread time over the other; the iteration
// time is the pair's. `run` says whether the run finished.
inline void CompareThreads(benchmark::State& state,
                           const std::function<void(clsSimpleModel&)>& setUp,
                           const std::function<bool(Side&)>& run) {
  using Clock = std::chrono::steady_clock;
  const unsigned threads = ThreadsOf(state);
  Side one(1, setUp), many(threads, setUp);
  for (auto _ : state) {
    for (Side* side : {&one, &many}) {
      const Clock::time_point start = Clock::now();
      if (!run(*side)) state.SkipWithError("the run did not finish");
      side->seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["one_ms"] = 1e3 * one.seconds / n;
  state.counters["many_ms"] = 1e3 * many.seconds / n;
  state.counters["speedup"] = many.seconds > 0 ? one.seconds / many.seconds : 0;
  state.counters["threads"] = threads;
}

}  // namespace bench
