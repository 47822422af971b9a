#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "errors/ErrorLogging.h"
#include "main/drivers/SimulationRunner.h"
#include "main/drivers/tests/DriverTestSupport.h"
#include "testsupport/Seams.h"

namespace {

using drivers::AppendVerdict;
using drivers::RunOutcome;
using drivers::SimulationRunner;

// A simulation whose evaluation takes a while (longer for the early ones, so that workers finish
// out of order) and logs one line.
struct SlowJob final : drivers::SimulationJob {
  explicit SlowJob(std::atomic<long>& clock) : clock_(clock) {}
  void Compute(const drivers::RunControl& control) override {
    Started = ++clock_;
    for (int level = 0; level < 5; ++level) {
      std::this_thread::sleep_for(
          std::chrono::microseconds(200 * (1 + (Index() % 3 == 1 ? 4 : 0))));
      if (control.Stopped()) return;
    }
    ErrorLogging::WriteErrorLog(5, "computed " + std::to_string(Index()), "|");
  }
  std::atomic<long>& clock_;
  long Started = 0;
};

class Runner : public ::testing::TestWithParam<unsigned> {
 protected:
  drivers::RunSteps Steps() {
    drivers::RunSteps steps;
    steps.Prepare = [this](long i) -> std::unique_ptr<drivers::SimulationJob> {
      prepared.push_back({i, ++clock});
      if (i == refuseAt) return nullptr;
      ahead =
          std::max(ahead, static_cast<long>(prepared.size()) - static_cast<long>(appended.size()));
      return std::make_unique<SlowJob>(clock);
    };
    steps.Append = [this](drivers::SimulationJob& job) {
      appended.push_back(job.Index());
      return job.Index() == rollbackAt ? AppendVerdict::NextWithoutLookAhead : AppendVerdict::Next;
    };
    steps.CancelPressed = [this] {
      ++polls;
      if (cancelAtPoll > 0 && polls >= cancelAtPoll && cancelledAt == 0) cancelledAt = ++clock;
      return cancelledAt != 0;
    };
    steps.Discard = [this](drivers::SimulationJob& job) { discarded.push_back(job.Index()); };
    return steps;
  }

  testsupport::DriveC drive_;
  std::atomic<long> clock{0};
  std::vector<std::pair<long, long>> prepared;
  std::vector<long> appended, discarded;
  long ahead = 0, polls = 0, cancelAtPoll = 0, cancelledAt = 0, refuseAt = 0, rollbackAt = 0;
};

TEST_P(Runner, AppendsInOrderWithTheLogInOrderAndDrawsBoundedAhead) {
  SimulationRunner runner(GetParam());
  const drivers::RunReport report = runner.Run(1, 30, Steps());
  EXPECT_EQ(report.Outcome, RunOutcome::Finished);
  EXPECT_EQ(report.Appended, 30);
  std::vector<long> order(30);
  for (long i = 0; i < 30; ++i) order[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(appended, order);
  EXPECT_LE(ahead, runner.LookAhead());
  const std::string log = drivertest::Bytes(ErrorLogging::TodaysLogPath());
  std::size_t at = 0;
  for (long i = 1; i <= 30; ++i) {
    const std::size_t found = log.find("computed " + std::to_string(i) + "|", at);
    ASSERT_NE(found, std::string::npos) << i;
    at = found;
  }
}

// A run may write the held-back lines itself, in order, before each append: the transient SSB
// search logs a failure once and counts the rest.
TEST_P(Runner, AWriteLogStepTakesEachSimulationsLinesBeforeItsAppend) {
  SimulationRunner runner(GetParam());
  drivers::RunSteps steps = Steps();
  std::vector<std::string> taken;
  steps.WriteLog = [&](errors::ErrorCapture& log) {
    EXPECT_EQ(appended.size(), taken.size());
    for (const auto& line : log.Lines()) taken.push_back(line.Description);
    log.Discard();
  };
  EXPECT_EQ(runner.Run(1, 6, steps).Outcome, RunOutcome::Finished);
  EXPECT_EQ(taken, (std::vector<std::string>{"computed 1", "computed 2", "computed 3", "computed 4",
                                             "computed 5", "computed 6"}));
  EXPECT_EQ(drivertest::Bytes(ErrorLogging::TodaysLogPath()).find("computed"), std::string::npos);
}

TEST_P(Runner, AfterCancelNothingFurtherStarts) {
  SimulationRunner runner(GetParam());
  cancelAtPoll = 3;
  const drivers::RunReport report = runner.Run(1, 200, Steps());
  EXPECT_EQ(report.Outcome, RunOutcome::Cancelled);
  ASSERT_NE(cancelledAt, 0);
  for (const auto& [i, when] : prepared) EXPECT_LT(when, cancelledAt) << i;
  EXPECT_LT(appended.size(), 200u);
}

TEST_P(Runner, ARefusedDrawAppendsThoseBeforeIt) {
  SimulationRunner runner(GetParam());
  refuseAt = 5;
  const drivers::RunReport report = runner.Run(1, 20, Steps());
  EXPECT_EQ(report.Outcome, RunOutcome::Refused);
  EXPECT_EQ(appended, (std::vector<long>{1, 2, 3, 4}));
  EXPECT_EQ(prepared.size(), 5u);
}

TEST_P(Runner, GoingOnWithoutLookAheadRedrawsWhatWasPreparedAfter) {
  SimulationRunner runner(GetParam(), 4);
  rollbackAt = 3;
  runner.Run(1, 10, Steps());
  EXPECT_EQ(appended, (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  if (GetParam() > 1) {
    EXPECT_EQ(discarded, (std::vector<long>{6, 5, 4}));
  } else {
    EXPECT_TRUE(discarded.empty());
  }
  // From simulation 4 on, each is drawn only after the one before it was appended.
  std::vector<long> redrawn;
  for (const auto& p : prepared) redrawn.push_back(p.first);
  EXPECT_EQ(std::vector<long>(redrawn.end() - 7, redrawn.end()),
            (std::vector<long>{4, 5, 6, 7, 8, 9, 10}));
}

TEST_P(Runner, AnEmptyRangeDrawsNothing) {
  SimulationRunner runner(GetParam());
  const drivers::RunReport report = runner.Run(1, 0, Steps());
  EXPECT_EQ(report.Outcome, RunOutcome::Finished);
  EXPECT_EQ(report.Prepared, 0);
  EXPECT_TRUE(prepared.empty());
}

INSTANTIATE_TEST_SUITE_P(Threads, Runner, ::testing::Values(1u, 4u));

class Runners : public Runner {};

// How far the draws run ahead is decided by the calling thread before it waits for the oldest
// simulation, so this holds however fast the jobs are.
TEST_F(Runners, AfterGoingOnWithoutLookAheadTheDrawsRunAheadAgain) {
  SimulationRunner runner(4, 6);
  rollbackAt = 3;
  long aheadLater = 0;
  drivers::RunSteps steps = Steps();
  const auto prepare = steps.Prepare;
  steps.Prepare = [&](long i) {
    auto job = prepare(i);
    const auto drawnAhead = static_cast<long>(prepared.size() - appended.size() - discarded.size());
    if (i > 12) aheadLater = std::max(aheadLater, drawnAhead);
    return job;
  };
  EXPECT_EQ(runner.Run(1, 30, steps).Outcome, RunOutcome::Finished);
  EXPECT_EQ(appended.size(), 30u);
  EXPECT_GT(aheadLater, 3);
}

TEST_F(Runners, TheCallingThreadEvaluatesWhileItWaits) {
  struct Job final : drivers::SimulationJob {
    explicit Job(std::function<void(long)> note) : note_(std::move(note)) {}
    void Compute(const drivers::RunControl&) override {
      note_(Index());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::function<void(long)> note_;
  };
  std::mutex lock;
  std::condition_variable noted;
  std::map<std::thread::id, std::vector<long>> evaluated;
  std::set<std::thread::id> beyondFirst;
  drivers::RunSteps steps = Steps();
  steps.Prepare = [&](long) -> std::unique_ptr<drivers::SimulationJob> {
    return std::make_unique<Job>([&](long i) {
      std::unique_lock<std::mutex> hold(lock);
      evaluated[std::this_thread::get_id()].push_back(i);
      if (i == 1) return;
      // Each evaluation after the first waits until both threads have begun one, so that what
      // is seen is the sharing rather than how a busy machine scheduled the threads. The limit
      // only ends a run that never shares.
      beyondFirst.insert(std::this_thread::get_id());
      noted.notify_all();
      noted.wait_for(hold, std::chrono::seconds(30), [&] { return beyondFirst.size() == 2; });
    });
  };
  SimulationRunner runner(2);
  EXPECT_EQ(runner.Run(1, 40, steps).Outcome, RunOutcome::Finished);
  ASSERT_EQ(evaluated.size(), 2u);
  // Beyond the first, which every run evaluates here to time it.
  EXPECT_GT(evaluated[std::this_thread::get_id()].size(), 1u);
}

TEST(SharingPlan, ThreadsOnlyWhereTheyGainAndBatchesOfAboutAMillisecond) {
  struct Case {
    double evaluating, elsewhere;  // seconds for one timed simulation
    long remaining;
    unsigned threads;
    long lookAhead;
    drivers::SharingPlan expected;
  };
  const Case cases[] = {
      // Too little evaluation left to wake anyone.
      {0.0001, 0.00001, 10, 8, 768, {false, 1, 1}},
      // The draws and appends outweigh the evaluation four to one.
      {0.0001, 0.0005, 10000, 8, 768, {false, 1, 1}},
      {0.001, 0.00005, 1, 8, 768, {false, 1, 1}},
      {0.001, 0.00005, 100, 1, 768, {false, 1, 1}},
      // Each simulation worth a batch of its own; three per thread ahead.
      {0.001, 0.00005, 1000, 8, 768, {true, 1, 24}},
      // 50 microseconds each: batches of twenty.
      {0.00005, 0.00001, 10000, 8, 768, {true, 20, 480}},
      // At least four batches a thread.
      {0.00005, 0.00001, 160, 8, 768, {true, 5, 120}},
      // The look-ahead caps the bound and the batch within it.
      {0.00005, 0.00001, 10000, 4, 8, {true, 2, 8}},
  };
  for (const Case& c : cases) {
    const drivers::SharingPlan plan =
        drivers::PlanSharing(c.evaluating, c.elsewhere, 1, c.remaining, c.threads, c.lookAhead);
    EXPECT_EQ(plan.Share, c.expected.Share) << c.evaluating << " " << c.remaining;
    EXPECT_EQ(plan.Batch, c.expected.Batch) << c.evaluating << " " << c.remaining;
    EXPECT_EQ(plan.Bound, c.expected.Bound) << c.evaluating << " " << c.remaining;
  }
}

}  // namespace
