#include "main/drivers/SimulationRunner.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace drivers {
namespace {

void WriteJobLog(const RunSteps& steps, errors::ErrorCapture& log) {
  if (steps.WriteLog) {
    steps.WriteLog(log);
  } else {
    log.WriteToLog();
  }
}

}  // namespace

bool RunControl::Stopped() const {
  if (poll_ != nullptr) return (*poll_)();
  return runStop_->load(std::memory_order_relaxed) || jobStop_->load(std::memory_order_relaxed);
}

unsigned SimulationRunner::AllCores() { return std::max(1u, std::thread::hardware_concurrency()); }

namespace {

// The calling thread asks for Cancel at least this often while it waits.
constexpr auto kPollEvery = std::chrono::milliseconds(50);

// A prepared simulation on its way to its append.
struct Slot {
  std::unique_ptr<SimulationJob> job;
  bool done = false;
  std::atomic<bool> discard{false};
  std::exception_ptr error;
};

}  // namespace

struct SimulationRunner::Pool {
  std::mutex lock;
  std::condition_variable work;
  std::condition_variable finished;
  std::deque<Slot*> waiting;
  long running = 0;
  bool shutdown = false;
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;

  explicit Pool(unsigned count) {
    for (unsigned k = 0; k < count; ++k) threads.emplace_back([this] { Work(); });
  }

  ~Pool() {
    {
      std::lock_guard<std::mutex> hold(lock);
      shutdown = true;
    }
    work.notify_all();
    for (std::thread& thread : threads) thread.join();
  }

  void Queue(Slot* slot) {
    {
      std::lock_guard<std::mutex> hold(lock);
      waiting.push_back(slot);
    }
    work.notify_one();
  }

  // Takes every waiting slot off the queue and waits until no worker is evaluating: after this
  // no worker touches a slot.
  void Quiesce() {
    std::unique_lock<std::mutex> hold(lock);
    for (Slot* slot : waiting) slot->done = true;
    waiting.clear();
    finished.wait(hold, [this] { return running == 0; });
  }

  void Work() {
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
      work.wait(hold, [this] { return shutdown || !waiting.empty(); });
      if (shutdown) return;
      Slot* slot = waiting.front();
      waiting.pop_front();
      // A stopped run starts no further simulation.
      if (stop.load() || slot->discard.load()) {
        slot->done = true;
        finished.notify_all();
        continue;
      }
      ++running;
      hold.unlock();
      {
        errors::ScopedErrorCapture capture(slot->job->Log());
        const RunControl control(nullptr, &stop, &slot->discard);
        try {
          slot->job->Compute(control);
        } catch (...) {
          slot->error = std::current_exception();
        }
      }
      hold.lock();
      slot->done = true;
      --running;
      finished.notify_all();
    }
  }
};

SimulationRunner::SimulationRunner(unsigned threads, long lookAhead)
    : threads_(std::max(1u, threads)),
      lookAhead_(lookAhead > 0 ? lookAhead : 2 * static_cast<long>(std::max(1u, threads))) {
  if (threads_ > 1) pool_ = std::make_unique<Pool>(threads_);
}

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
    WriteJobLog(steps, job->log_);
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
  Pool& pool = *pool_;
  pool.stop = false;
  RunReport report;
  std::deque<std::unique_ptr<Slot>> window;
  // Whatever way the run ends, no worker may still hold one of its slots.
  struct Settle {
    Pool& pool;
    ~Settle() {
      pool.stop = true;
      pool.Quiesce();
    }
  } settle{pool};

  bool cancelled = false;
  auto lastPoll = std::chrono::steady_clock::now();
  const auto poll = [&] {
    lastPoll = std::chrono::steady_clock::now();
    if (!cancelled) cancelled = steps.CancelPressed();
    return cancelled;
  };
  // Drops every prepared simulation from `keep` on, newest first.
  const auto discardFrom = [&](std::size_t keep) {
    for (std::size_t k = keep; k < window.size(); ++k) window[k]->discard = true;
    pool.Quiesce();
    while (window.size() > keep) {
      Slot& slot = *window.back();
      slot.job->Log().Discard();
      if (steps.Discard) steps.Discard(*slot.job);
      window.pop_back();
    }
  };
  const auto cancel = [&] {
    pool.stop = true;
    pool.Quiesce();
    // The simulation in hand had started: its lines stand, as on one thread.
    if (!window.empty()) window.front()->job->Log().WriteToLog();
    discardFrom(0);
    report.Outcome = RunOutcome::Cancelled;
    return report;
  };

  long next = first;
  long bound = lookAhead_;
  std::unique_ptr<errors::ErrorCapture> refusal;
  for (;;) {
    while (!refusal && next <= last && static_cast<long>(window.size()) < bound) {
      errors::ErrorCapture held;
      std::unique_ptr<SimulationJob> job;
      {
        errors::ScopedErrorCapture capture(held);
        job = steps.Prepare(next);
      }
      ++report.Prepared;
      if (!job) {
        refusal = std::make_unique<errors::ErrorCapture>(std::move(held));
        break;
      }
      job->index_ = next++;
      job->log_ = std::move(held);
      auto slot = std::make_unique<Slot>();
      slot->job = std::move(job);
      pool.Queue(slot.get());
      window.push_back(std::move(slot));
      if (std::chrono::steady_clock::now() - lastPoll >= kPollEvery && poll()) return cancel();
    }
    if (window.empty()) {
      if (refusal) {
        refusal->WriteToLog();
        report.Outcome = RunOutcome::Refused;
      }
      return report;
    }
    Slot& head = *window.front();
    {
      std::unique_lock<std::mutex> hold(pool.lock);
      while (!pool.finished.wait_for(hold, kPollEvery, [&] { return head.done; })) {
        hold.unlock();
        const bool stop = poll();
        hold.lock();
        if (stop) break;
      }
    }
    if (cancelled || poll()) return cancel();
    if (head.error) std::rethrow_exception(head.error);
    WriteJobLog(steps, head.job->Log());
    const AppendVerdict verdict = steps.Append(*head.job);
    ++report.Appended;
    const long appended = head.job->Index();
    window.pop_front();
    if (verdict == AppendVerdict::Stop) {
      report.Outcome = RunOutcome::Stopped;
      return report;
    }
    if (verdict == AppendVerdict::NextWithoutLookAhead) {
      discardFrom(0);
      next = appended + 1;
      bound = 1;
    }
  }
}

}  // namespace drivers
