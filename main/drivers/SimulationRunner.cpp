#include "main/drivers/SimulationRunner.h"

#include <algorithm>
#include <thread>

namespace drivers {

bool RunControl::Stopped() const {
  if (poll_ != nullptr) return (*poll_)();
  return runStop_->load(std::memory_order_relaxed) || jobStop_->load(std::memory_order_relaxed);
}

unsigned SimulationRunner::AllCores() { return std::max(1u, std::thread::hardware_concurrency()); }

struct SimulationRunner::Pool {};

SimulationRunner::SimulationRunner(unsigned threads, long lookAhead)
    : threads_(std::max(1u, threads)),
      lookAhead_(lookAhead > 0 ? lookAhead : 2 * static_cast<long>(std::max(1u, threads))) {}

SimulationRunner::~SimulationRunner() = default;

RunReport SimulationRunner::Run(long first, long last, const RunSteps& steps) {
  if (threads_ <= 1) return RunHere(first, last, steps);
  return RunOnPool(first, last, steps);
}

RunReport SimulationRunner::RunHere(long first, long last, const RunSteps& steps) {
  RunReport report;
  // Once the user pressed Cancel, it stays pressed for the rest of the run.
  bool cancelled = false;
  const std::function<bool()> poll = [&] {
    if (!cancelled) cancelled = steps.CancelPressed();
    return cancelled;
  };
  for (long i = first; i <= last; ++i) {
    errors::ErrorCapture held;
    std::unique_ptr<SimulationJob> job;
    {
      errors::ScopedErrorCapture capture(held);
      job = steps.Prepare(i);
    }
    ++report.Prepared;
    if (!job) {
      held.WriteToLog();
      report.Outcome = RunOutcome::Refused;
      return report;
    }
    job->index_ = i;
    job->log_ = std::move(held);
    {
      errors::ScopedErrorCapture capture(job->log_);
      const RunControl control(&poll, nullptr, nullptr);
      job->Compute(control);
    }
    job->log_.WriteToLog();
    if (poll()) {
      report.Outcome = RunOutcome::Cancelled;
      return report;
    }
    const AppendVerdict verdict = steps.Append(*job);
    ++report.Appended;
    if (verdict == AppendVerdict::Stop) {
      report.Outcome = RunOutcome::Stopped;
      return report;
    }
  }
  return report;
}

RunReport SimulationRunner::RunOnPool(long first, long last, const RunSteps& steps) {
  return RunHere(first, last, steps);
}

}  // namespace drivers
