#include "main/drivers/SimulationRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace drivers {

bool RunControl::Stopped() const {
  if (poll_ != nullptr) return (*poll_)();
  return runStop_->load(std::memory_order_relaxed) || jobStop_->load(std::memory_order_relaxed);
}

unsigned SimulationRunner::AllCores() { return std::max(1u, std::thread::hardware_concurrency()); }

namespace {

using Clock = std::chrono::steady_clock;

void WriteJobLog(const RunSteps& steps, errors::ErrorCapture& log) {
  if (steps.WriteLog) {
    steps.WriteLog(log);
  } else {
    log.WriteToLog();
  }
}

// The calling thread asks for Cancel at least this often while it waits or evaluates.
constexpr auto kPollEvery = std::chrono::milliseconds(50);
// The first simulations run on the calling thread: the first opens files and warms up, the next
// are timed until this much time has passed (or kMostTimed have run). They tell whether other
// threads are worth waking, and how many simulations to hand out at a time.
constexpr auto kTimeToMeasure = std::chrono::microseconds(100);
constexpr long kMostTimed = 8;
// Less evaluation than this left in the run does not pay for waking the other threads.
constexpr double kWorthWakingSeconds = 0.002;
// Evaluations this small a part of each simulation leave the calling thread setting the pace
// alone: threads could gain at most a quarter.
constexpr double kWorthThreadsShare = 0.25;
// A batch holds about this much evaluation, so that handing it out costs little beside it.
constexpr double kBatchSeconds = 0.001;
constexpr long kMostInBatch = 32;
// While a run is on, an idle worker watches the queue this long before it sleeps: a wake-up takes
// longer than many a simulation, and the calling thread pays for it. Between runs workers sleep.
constexpr auto kWatchFor = std::chrono::milliseconds(2);
// How long the calling thread watches for the simulation it must append next before it sleeps.
constexpr auto kAwaitFor = std::chrono::milliseconds(1);
// Draws run this many batches per thread ahead of the appends, so that no thread waits for work
// while the calling thread appends or evaluates a batch itself.
constexpr long kBatchesAheadPerThread = 3;

// Under the test suite every run with threads shares from its second simulation on, in pairs.
constexpr long kTestBatch = 2;

bool UnderTestSuite() {
  static const bool on = [] {
    const char* env = std::getenv("ORVANTA_TESTING");
    return env != nullptr && *env != '\0' && std::strcmp(env, "0") != 0;
  }();
  return on;
}

// A prepared simulation on its way to its append.
struct Slot {
  std::unique_ptr<SimulationJob> job;
  std::atomic<bool> done{false};
  std::atomic<bool> discard{false};
  std::exception_ptr error;
};

// Simulations handed out together. (Their jobs are released where they were made: freed on
// another thread, they would make it contend with the calling thread for the allocator.)
struct Batch {
  std::vector<Slot*> slots;
  bool empty() const { return slots.empty(); }
};

// Batches of `batch` simulations drawn at most `lookAhead` ahead, with a batch for every thread
// within that bound.
SharingPlan Shared(long batch, unsigned threads, long lookAhead) {
  SharingPlan plan;
  plan.Share = true;
  const auto count = static_cast<long>(threads);
  plan.Bound = std::max(1L, std::min(lookAhead, kBatchesAheadPerThread * count * batch));
  plan.Batch = std::max(1L, std::min(batch, plan.Bound / count));
  return plan;
}

}  // namespace

SharingPlan PlanSharing(double evaluating, double elsewhere, long timed, long remaining,
                        unsigned threads, long lookAhead) {
  const double each = timed > 0 ? evaluating / static_cast<double>(timed) : 0;
  const double rest = timed > 0 ? elsewhere / static_cast<double>(timed) : 0;
  if (threads < 2 || remaining < 2 || each * static_cast<double>(remaining) < kWorthWakingSeconds ||
      each < kWorthThreadsShare * rest) {
    return {};
  }
  const long perThread = remaining / (4 * static_cast<long>(threads));
  const long byTime = static_cast<long>(std::ceil(kBatchSeconds / each));
  return Shared(std::clamp(std::min(byTime, perThread), 1L, kMostInBatch), threads, lookAhead);
}

// What the calling thread keeps through one run: the report, the user's Cancel (once pressed it
// stays pressed for the rest of the run) and the time its simulations took.
struct SimulationRunner::Caller {
  explicit Caller(const RunSteps& runSteps) : steps(runSteps) {}
  Caller(const Caller&) = delete;
  Caller& operator=(const Caller&) = delete;

  bool Poll() {
    lastPoll = Clock::now();
    if (!cancelled) cancelled = steps.CancelPressed();
    return cancelled;
  }
  // While the calling thread evaluates for a run on several: Cancel at the usual pace.
  bool PollWhenDue() {
    if (cancelled) return true;
    return Clock::now() - lastPoll >= kPollEvery && Poll();
  }

  const RunSteps& steps;
  RunReport report;
  bool cancelled = false;
  Clock::time_point lastPoll = Clock::now();
  const std::function<bool()> poll = [this] { return Poll(); };
  const std::function<bool()> pollWhenDue = [this] { return PollWhenDue(); };
  Clock::duration evaluating{};
  Clock::duration elsewhere{};
};

// As a run on one thread: Cancel is asked after every population evaluation.
bool SimulationRunner::RunOneHere(long i, Caller& caller) {
  const Clock::time_point start = Clock::now();
  errors::ErrorCapture held;
  std::unique_ptr<SimulationJob> job;
  {
    errors::ScopedErrorCapture capture(held);
    job = caller.steps.Prepare(i);
  }
  ++caller.report.Prepared;
  if (!job) {
    held.WriteToLog();
    caller.report.Outcome = RunOutcome::Refused;
    return false;
  }
  job->index_ = i;
  job->log_ = std::move(held);
  const Clock::time_point computing = Clock::now();
  {
    errors::ScopedErrorCapture capture(job->log_);
    const RunControl control(&caller.poll, nullptr, nullptr);
    job->Compute(control);
  }
  const Clock::time_point computed = Clock::now();
  WriteJobLog(caller.steps, job->log_);
  if (caller.Poll()) {
    caller.report.Outcome = RunOutcome::Cancelled;
    return false;
  }
  const AppendVerdict verdict = caller.steps.Append(*job);
  ++caller.report.Appended;
  caller.evaluating += computed - computing;
  caller.elsewhere += (computing - start) + (Clock::now() - computed);
  if (verdict == AppendVerdict::Stop) {
    caller.report.Outcome = RunOutcome::Stopped;
    return false;
  }
  return true;
}

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// The worker threads and the batches waiting for them. The calling thread takes a waiting batch
// itself rather than sleep while the simulation it must append next is not done. Every worker is
// woken when a run starts and, while it lasts, an idle worker watches the queue for a moment
// before it sleeps: a batch then goes out without a wake-up, which costs the calling thread more
// than the handing out itself.
struct SimulationRunner::Pool {
  std::mutex lock;
  std::condition_variable work;
  std::condition_variable finished;
  std::deque<Batch> waiting;
  std::atomic<std::size_t> queued{0};  // waiting.size(), for the watching worker
  long running = 0;                    // batches the workers are evaluating
  unsigned watching = 0;               // workers watching the queue
  std::atomic<bool> active{false};     // a run is on: idle workers watch before they sleep
  unsigned long runs = 0;              // runs started, so that a sleeping worker sees a new one
  bool quiescing = false;
  bool shutdown = false;
  std::atomic<Slot*> awaited{nullptr};  // the slot the calling thread sleeps on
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

  void Queue(Batch batch) {
    bool wake = false;
    {
      std::lock_guard<std::mutex> hold(lock);
      waiting.push_back(std::move(batch));
      queued = waiting.size();
      wake = waiting.size() > watching;
    }
    if (wake) work.notify_one();
  }

  // Pops the oldest waiting batch; the lock is held.
  Batch PopWaiting() {
    Batch batch = std::move(waiting.front());
    waiting.pop_front();
    queued = waiting.size();
    return batch;
  }

  // The oldest waiting batch, for the calling thread to evaluate while `head` is not done: the
  // one holding `head`, or any when the calling thread has nothing left to draw or the workers
  // have more than a batch each waiting. Empty when none is taken, so that the calling thread
  // goes back to its draws as soon as it can.
  Batch Take(const Slot* head, bool anyBatch) {
    std::lock_guard<std::mutex> hold(lock);
    if (waiting.empty()) return {};
    if (!anyBatch && waiting.front().slots.front() != head && waiting.size() <= threads.size()) {
      return {};
    }
    return PopWaiting();
  }

  // Takes every waiting batch off the queue and waits until no worker is evaluating: after this
  // no worker touches a slot.
  void Quiesce() {
    std::unique_lock<std::mutex> hold(lock);
    for (Batch& batch : waiting) {
      for (Slot* slot : batch.slots) slot->done = true;
    }
    waiting.clear();
    queued = 0;
    quiescing = true;
    finished.wait(hold, [this] { return running == 0; });
    quiescing = false;
  }

  // A stopped run or a discarded simulation evaluates nothing.
  void Evaluate(Slot& slot, const RunControl& control) {
    if (stop.load() || slot.discard.load()) return;
    errors::ScopedErrorCapture capture(slot.job->Log());
    try {
      slot.job->Compute(control);
    } catch (...) {
      slot.error = std::current_exception();
    }
  }

  void Done(Slot& slot) {
    slot.done.store(true);
    // Both flags are sequentially consistent, so either the calling thread sees this slot done
    // before it sleeps, or this thread sees it waiting and wakes it under the lock.
    if (awaited.load() == &slot) {
      std::lock_guard<std::mutex> hold(lock);
      finished.notify_all();
    }
  }

  // Wakes every worker to watch the queue until the run ends.
  void Start() {
    {
      std::lock_guard<std::mutex> hold(lock);
      active = true;
      ++runs;
    }
    work.notify_all();
  }
  void End() { active = false; }

  // Until a batch waits, the run ends or kWatchFor has passed; the lock is held on entry and on
  // return. The lock is only tried, so that watching workers never hold up the calling thread.
  void Watch(std::unique_lock<std::mutex>& hold) {
    ++watching;
    hold.unlock();
    const Clock::time_point until = Clock::now() + kWatchFor;
    for (unsigned k = 1; active.load(std::memory_order_relaxed); ++k) {
      if (queued.load(std::memory_order_relaxed) > 0 && hold.try_lock()) {
        if (!waiting.empty()) break;
        hold.unlock();
      }
      Pause();
      if (k % 64 == 0 && Clock::now() >= until) break;
    }
    if (!hold.owns_lock()) hold.lock();
    --watching;
  }

  void Work() {
    std::unique_lock<std::mutex> hold(lock);
    unsigned long seen = 0;
    for (;;) {
      if (waiting.empty() && !shutdown && active.load()) Watch(hold);
      // Nothing came: sleep until a batch waits or the next run starts.
      if (waiting.empty()) seen = runs;
      work.wait(hold,
                [&] { return shutdown || !waiting.empty() || (active.load() && runs != seen); });
      if (shutdown) return;
      if (waiting.empty()) continue;
      Batch batch = PopWaiting();
      ++running;
      hold.unlock();
      for (Slot* slot : batch.slots) {
        const RunControl control(nullptr, &stop, &slot->discard);
        Evaluate(*slot, control);
        Done(*slot);
      }
      hold.lock();
      --running;
      if (running == 0 && quiescing) finished.notify_all();
    }
  }
};

SimulationRunner::SimulationRunner(unsigned threads, long lookAhead)
    : threads_(std::max(1u, threads)),
      lookAhead_(lookAhead > 0
                     ? lookAhead
                     : kBatchesAheadPerThread * static_cast<long>(threads_) * kMostInBatch) {
  // The calling thread evaluates too, so one thread fewer waits for work.
  if (threads_ > 1) pool_ = std::make_unique<Pool>(threads_ - 1);
}

SimulationRunner::~SimulationRunner() = default;

RunReport SimulationRunner::Run(long first, long last, const RunSteps& steps) {
  Caller caller(steps);
  long i = first;
  // The workers wake while the first simulations are timed, in case they are wanted.
  struct Waking {
    Pool* pool = nullptr;
    void End() {
      if (pool != nullptr) pool->End();
      pool = nullptr;
    }
    ~Waking() { End(); }
  } waking;
  if (threads_ > 1 && i < last) {
    waking.pool = pool_.get();
    waking.pool->Start();
  }
  if (threads_ > 1 && i <= last) {
    if (!RunOneHere(i++, caller)) return caller.report;
    caller.evaluating = caller.elsewhere = {};
    const Clock::time_point start = Clock::now();
    long timed = 0;
    while (!UnderTestSuite() && i <= last && timed < kMostTimed &&
           (timed == 0 || Clock::now() - start < kTimeToMeasure)) {
      if (!RunOneHere(i++, caller)) return caller.report;
      ++timed;
    }
    const SharingPlan plan =
        UnderTestSuite() ? Shared(kTestBatch, threads_, lookAhead_)
                         : PlanSharing(std::chrono::duration<double>(caller.evaluating).count(),
                                       std::chrono::duration<double>(caller.elsewhere).count(),
                                       timed, last - i + 1, threads_, lookAhead_);
    if (plan.Share && i <= last) {
      RunOnPool(i, last, caller, plan);
      return caller.report;
    }
  }
  waking.End();
  for (; i <= last; ++i) {
    if (!RunOneHere(i, caller)) break;
  }
  return caller.report;
}

void SimulationRunner::RunOnPool(long first, long last, Caller& caller, const SharingPlan& plan) {
  Pool& pool = *pool_;
  pool.stop = false;
  RunReport& report = caller.report;
  const RunSteps& steps = caller.steps;
  std::deque<std::unique_ptr<Slot>> window;
  // Whatever way the run ends, no worker may still hold one of its slots.
  struct Settle {
    Pool& pool;
    ~Settle() {
      pool.stop = true;
      pool.Quiesce();
      pool.awaited = nullptr;
    }
  } settle{pool};

  // Drops every prepared simulation, newest first.
  const auto discardAll = [&] {
    for (const std::unique_ptr<Slot>& slot : window) slot->discard = true;
    pool.Quiesce();
    while (!window.empty()) {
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
    discardAll();
    report.Outcome = RunOutcome::Cancelled;
  };
  // Evaluates a waiting batch on this thread; false when none is taken.
  const auto evaluateWaiting = [&](const Slot* head, bool anyBatch) {
    Batch batch = pool.Take(head, anyBatch);
    if (batch.empty()) return false;
    const RunControl control(&caller.pollWhenDue, nullptr, nullptr);
    for (Slot* slot : batch.slots) {
      if (!caller.cancelled) pool.Evaluate(*slot, control);
      slot->done = true;
      // Not every evaluation asks its control.
      caller.PollWhenDue();
    }
    return true;
  };

  long next = first;
  // After a simulation whose draws depended on its outcome the bound starts again from 1 and
  // grows back by one with every append.
  const long bound = plan.Bound;
  long allowed = bound;
  std::unique_ptr<errors::ErrorCapture> refusal;
  // The first batches hold one simulation each, so that every worker starts at once, and the
  // last ones shrink, so that the threads finish together.
  long queuedBatches = 0;
  const auto workers = static_cast<long>(pool.threads.size());
  for (;;) {
    const long batch = std::max(1L, std::min(plan.Batch, allowed));
    while (!refusal && next <= last && static_cast<long>(window.size()) + batch <= allowed) {
      Batch prepared;
      const long size =
          queuedBatches < workers ? 1 : std::clamp((last - next + 1) / (workers + 1), 1L, batch);
      while (!refusal && next <= last && static_cast<long>(prepared.slots.size()) < size) {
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
        prepared.slots.push_back(slot.get());
        window.push_back(std::move(slot));
      }
      if (!prepared.slots.empty()) {
        pool.Queue(std::move(prepared));
        ++queuedBatches;
      }
      if (caller.PollWhenDue()) return cancel();
    }
    if (window.empty()) {
      if (refusal) {
        refusal->WriteToLog();
        report.Outcome = RunOutcome::Refused;
      }
      return;
    }
    Slot& head = *window.front();
    while (!head.done.load() && !caller.cancelled) {
      if (evaluateWaiting(&head, refusal || next > last)) continue;
      // A worker is usually about to finish it: sleeping would add a wake-up to every append.
      const Clock::time_point until = Clock::now() + kAwaitFor;
      for (unsigned k = 1; !head.done.load(); ++k) {
        Pause();
        if (k % 64 == 0 && Clock::now() >= until) break;
      }
      if (head.done.load()) break;
      std::unique_lock<std::mutex> hold(pool.lock);
      pool.awaited = &head;
      const bool done = pool.finished.wait_for(hold, kPollEvery, [&] { return head.done.load(); });
      pool.awaited = nullptr;
      hold.unlock();
      if (!done) caller.Poll();
    }
    if (caller.cancelled || caller.Poll()) return cancel();
    if (head.error) std::rethrow_exception(head.error);
    WriteJobLog(steps, head.job->Log());
    const AppendVerdict verdict = steps.Append(*head.job);
    ++report.Appended;
    const long appended = head.job->Index();
    window.pop_front();
    if (verdict == AppendVerdict::Stop) {
      report.Outcome = RunOutcome::Stopped;
      return;
    }
    if (verdict == AppendVerdict::NextWithoutLookAhead) {
      discardAll();
      next = appended + 1;
      allowed = 1;
    } else if (allowed < bound) {
      ++allowed;
    }
  }
}

}  // namespace drivers
