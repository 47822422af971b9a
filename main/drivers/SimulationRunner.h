#pragma once
#include <atomic>
#include <functional>
#include <memory>

#include "errors/ErrorCapture.h"

namespace drivers {

// What a simulation's evaluation asks between two population evaluations: whether to stop.
class RunControl {
 public:
  // On one thread it polls the user's Cancel (processing window events); on a worker it reads
  // the run's stop flag and the simulation's own discard flag.
  bool Stopped() const;

  RunControl(const std::function<bool()>* poll, const std::atomic<bool>* runStop,
             const std::atomic<bool>* jobStop)
      : poll_(poll), runStop_(runStop), jobStop_(jobStop) {}

 private:
  const std::function<bool()>* poll_;
  const std::atomic<bool>* runStop_;
  const std::atomic<bool>* jobStop_;
};

// One simulation's work: made on the calling (window) thread by the run's Prepare step, which
// draws and takes a snapshot of the values, then evaluated by Compute on whichever thread is free.
class SimulationJob {
 public:
  virtual ~SimulationJob() = default;
  // Evaluates from what Prepare stored: draws nothing and changes no shared object. Asks
  // control.Stopped() after each population evaluation and returns at once when it is true.
  virtual void Compute(const RunControl& control) = 0;

  long Index() const { return index_; }
  // The simulation's error-log lines, held back until it is appended (or thrown away with it).
  errors::ErrorCapture& Log() { return log_; }

 private:
  friend class SimulationRunner;
  long index_ = 0;
  errors::ErrorCapture log_;
};

// What an Append step asks of the rest of the run.
enum class AppendVerdict {
  Next,
  // Throws away every simulation prepared after this one (Discard is called for each, newest
  // first; their log lines are dropped) and runs the rest one simulation at a time: prepare,
  // compute, append. For a run whose draws turned out to depend on a simulation's outcome.
  NextWithoutLookAhead,
  // Ends the run here (a result file failed).
  Stop
};

enum class RunOutcome {
  Finished,   // every simulation appended
  Cancelled,  // the user's Cancel: the simulation in hand is dropped
  Refused,    // Prepare gave no job (the user gave up the draws); those before it are appended
  Stopped     // Append said Stop
};

// The steps of one loop over simulations. All but Compute run on the calling thread.
struct RunSteps {
  // Draws simulation i in order and returns its job; null refuses the simulation and ends the run.
  std::function<std::unique_ptr<SimulationJob>(long i)> Prepare;
  // Appends a computed simulation, in order, after its held-back log lines were written.
  std::function<AppendVerdict(SimulationJob& job)> Append;
  // The user's Cancel; it processes pending window events. Asked at least every 50 ms while the
  // calling thread waits, and before every append.
  std::function<bool()> CancelPressed;
  // Optional: a prepared simulation thrown away without being appended, newest first.
  std::function<void(SimulationJob& job)> Discard;
  // Optional: writes the held-back log lines of a computed simulation in place of the runner.
  std::function<void(errors::ErrorCapture& log)> WriteLog;
};

struct RunReport {
  RunOutcome Outcome = RunOutcome::Finished;
  long Prepared = 0;  // Prepare calls, refused and redone ones included
  long Appended = 0;
};

// How a run on several threads goes on once its first simulations were timed on the calling
// thread.
struct SharingPlan {
  bool Share = false;  // false: the rest runs on the calling thread alone
  long Batch = 1;      // simulations handed out at a time
  long Bound = 1;      // simulations drawn ahead of the appends
};

// The plan after `timed` simulations took `evaluating` seconds of evaluation and `elsewhere`
// seconds of draws and appends, with `remaining` simulations left: threads only when the
// evaluation left pays for waking them and is a fair part of each simulation; batches of about a
// millisecond of evaluation, at least four per thread, drawn at most `lookAhead` ahead.
SharingPlan PlanSharing(double evaluating, double elsewhere, long timed, long remaining,
                        unsigned threads, long lookAhead);

// Runs a Monte Carlo loop with every draw on the calling thread in simulation order, the
// evaluations on `threads` threads (the calling thread and threads - 1 workers; with one thread
// everything happens on the calling thread, step by step), and the appends in simulation order,
// so that the results are the same bytes at any thread count. The first simulations run on the
// calling thread alone and are timed: a run too small to gain from threads stays there, the rest
// goes out in batches (under the test suite, where ORVANTA_TESTING is set, every run with threads
// shares from its second simulation on, in pairs, whatever the timing). Draws stay at most
// LookAhead() simulations ahead of the appends.
class SimulationRunner {
 public:
  explicit SimulationRunner(unsigned threads, long lookAhead = 0);
  ~SimulationRunner();
  SimulationRunner(const SimulationRunner&) = delete;
  SimulationRunner& operator=(const SimulationRunner&) = delete;

  unsigned Threads() const { return threads_; }
  long LookAhead() const { return lookAhead_; }
  // Simulations first to last; one run at a time.
  RunReport Run(long first, long last, const RunSteps& steps);

  // The machine's cores, at least 1.
  static unsigned AllCores();

 private:
  struct Pool;
  struct Caller;
  // Simulation i from draw to append on the calling thread, timed; false when the run ended.
  static bool RunOneHere(long i, Caller& caller);
  void RunOnPool(long first, long last, Caller& caller, const SharingPlan& plan);

  unsigned threads_;
  long lookAhead_;
  std::unique_ptr<Pool> pool_;
};

}  // namespace drivers
