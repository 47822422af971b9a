#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "errors/Pelagon_Error.h"
#include "errors/Trap.h"
#include "fishing/clsTransientFishing.h"
#include "main/drivers/DriverServices.h"
#include "main/drivers/ProgressSteps.h"
#include "main/drivers/SSBRefPtFrontEnd.h"
#include "main/drivers/SSBRefPtText.h"
#include "main/drivers/SSBSearchSteps.h"
#include "main/drivers/clsDrivers.h"
#include "main/model/Orvanta.h"
#include "main/model/clsSimpleModel.h"
#include "parameters/clsRandSeed.h"
#include "platform/MessageBox.h"
#include "results/clsNumSimulations.h"

namespace {

enum class Ending { Cancelled, NoEstimate, Completed, NotConverged };

// Holds the seed settings and the schedule the search borrows and, however the run ends, closes
// the progress window, unlocks the main window and gives both back. The schedule's FSSBRefPt
// keeps the search's last upper end.
class Borrowed {
 public:
  Borrowed(drivers::DriverServices& services, drivers::ProgressSteps& progress,
           const errors::TrapSite& site)
      : services_(services),
        progress_(progress),
        site_(site),
        fishing_(services.Model().TransientFishing()),
        seed_(services.Model().RandSeed()),
        savedFishing_(*fishing_),
        savedSeed_(*seed_) {}
  ~Borrowed() {
    errors::RunTrapped(site_, [&] { progress_.Close(); });
    errors::RunTrapped(site_, [&] { services_.Enabled(true); });
    const double searched = fishing_->FSSBRefPt();
    *fishing_ = savedFishing_;
    fishing_->FSSBRefPt(searched);
    *seed_ = savedSeed_;
    errors::RunTrapped(site_, [&] { services_.SetFocus(); });
  }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;

 private:
  drivers::DriverServices& services_;
  drivers::ProgressSteps& progress_;
  const errors::TrapSite& site_;
  std::shared_ptr<clsTransientFishing> fishing_;
  std::shared_ptr<clsRandSeed> seed_;
  clsTransientFishing savedFishing_;
  clsRandSeed savedSeed_;
};

// One search for the F, from the cross-check to the result box, each statement trapped at the
// front end's site. Run gives how it ended; Why, for a run without an estimate, the reason.
class Search {
 public:
  Search(clsDrivers& drivers, drivers::ProgressSteps& progress, const errors::TrapSite& site,
         const SSBRefPtInputs& inputs)
      : drivers_(drivers),
        services_(drivers.Services()),
        model_(services_.Model()),
        progress_(progress),
        site_(site),
        fishing_(model_.TransientFishing()),
        X_(inputs.SSBRefTargetProb),
        Y_(inputs.SSBRefSSBRatio),
        N_(inputs.SSBRefYears) {}

  // Every search draws the same simulations; the main window stays locked while it runs.
  void FixSeedAndLock() {
    Step([&] {
      model_.RandSeed()->UseFixedSeed(true);
      model_.RandSeed()->FixedSeed(100);
    });
    Step([&] { services_.Enabled(false); });
  }

  Ending Run() {
    if (CrossCheckCancelled()) return Ending::Cancelled;
    StartProgress();
    const std::optional<double> first = FirstF();
    if (!first) return Ending::Cancelled;
    // 0 cannot be widened, and no simulation may have given an F at all.
    if (!(*first > 0)) {
      return NoEstimate([&] { return drivers::SSBRefPtNoEquilibriumText(Y_); });
    }
    ScheduleConstantF(*first);
    const drivers::Widening widened = Widen(*first);
    if (widened.End == drivers::WideningEnd::Cancelled) return Ending::Cancelled;
    if (widened.End == drivers::WideningEnd::NoEstimate) {
      // Past the largest F the widening stops without evaluating.
      const double lastTried = widened.F > drivers::kLargestWidenedF ? widened.F / 1.2 : widened.F;
      return NoEstimate([&] { return drivers::SSBRefPtNotReachedText(lastTried, X_, Y_, N_); });
    }
    const drivers::ZBrentOutcome outcome = drivers_.ZBrent(0, widened.F, X_);
    Step([&] { progress_.Value(progress_.Max()); });
    if (outcome.End == drivers::ZBrentEnd::Cancelled) return Ending::Cancelled;
    return Answer(outcome);
  }

  const std::string& Why() const { return why_; }

 private:
  template <typename Body>
  void Step(Body&& body) {
    errors::RunTrapped(site_, std::forward<Body>(body));
  }

  bool CrossCheckCancelled() {
    std::int32_t check = 0;
    Step([&] { check = model_.CrossCheckParameters(); });
    Step([&] { services_.TakeRemedyChanges(); });
    return check == clsSimpleModel::kCheckCancelled;
  }

  void StartProgress() {
    Step([&] { fishing_->NumYears(N_); });
    Step([&] { progress_.Caption("Initialising Transient SSB reference point"); });
    Step([&] { progress_.Max(10); });
    Step([&] { progress_.Value(0); });
  }

  // The mean equilibrium F at SSB ratio Y, the search's first upper end; nothing when cancelled.
  std::optional<double> FirstF() {
    std::optional<double> first;
    Step([&] { first = drivers_.EqmSSBTargetF(Y_); });
    const double F = first.value_or(0);
    Step([&] { fishing_->FSSBRefPt(F); });
    Step([&] { fishing_->StartF(F); });
    Step([&] { progress_.Caption("Transient SSB reference point"); });
    Step([&] { drivers_.IncrementProgress(); });
    return first;
  }

  // The projections run at F from the start, in every year.
  void ScheduleConstantF(double F) {
    Step([&] {
      fishing_->NumPairs(1);
      fishing_->StartF(F);
      fishing_->FData(0, 0, 1);
      fishing_->FData(1, 0, F);
    });
    Step([&] { drivers_.IncrementProgress(); });
  }

  // Raises the upper end until P(F) passes X; the schedule keeps the last end tried.
  drivers::Widening Widen(double F) {
    const drivers::Widening widened = drivers::WidenUpperEnd(
        F, X_, [&](double at) { return drivers_.TransientSSBRefPt(at); },
        [&] {
          bool cancelled = false;
          Step([&] { cancelled = progress_.CancelPressed(); });
          return cancelled;
        });
    Step([&] { fishing_->FSSBRefPt(widened.F); });
    return widened;
  }

  // Why: every simulation failed, or `reason` says what the search met.
  template <typename Reason>
  Ending NoEstimate(Reason&& reason) {
    why_ = drivers_.StocksUnevaluated() ? std::string(drivers::kSSBRefPtUnevaluated) : reason();
    return Ending::NoEstimate;
  }

  // The result box, or the box that says the search did not converge.
  Ending Answer(const drivers::ZBrentOutcome& outcome) {
    long n = 0;
    Step([&] { n = model_.NumSimulations()->Value(); });
    if (outcome.End == drivers::ZBrentEnd::Converged) {
      Step([&] { services_.CurrentStatus(drivers::kSSBRefPtCompletedStatus); });
      Step([&] {
        services_.ShowSSBRefPt1("", "", drivers::SSBRefPtResultText(outcome.F, X_, Y_, N_),
                                drivers::SSBRefPtSimulationsText(n));
      });
      return Ending::Completed;
    }
    Step([&] { services_.CurrentStatus(drivers::kSSBRefPtUnableStatus); });
    Step([&] {
      platform::MsgBox(drivers::kSSBRefPtNoConvergence, platform::box::OkOnly,
                       drivers::kSSBRefPtNoConvergenceTitle);
    });
    Step([&] { services_.ShowSSBRefPt1("", drivers::kSSBRefPtNoConvergence, "", ""); });
    return Ending::NotConverged;
  }

  clsDrivers& drivers_;
  drivers::DriverServices& services_;
  clsSimpleModel& model_;
  drivers::ProgressSteps& progress_;
  const errors::TrapSite& site_;
  const std::shared_ptr<clsTransientFishing>& fishing_;
  const double X_;
  const double Y_;
  const long N_;
  std::string why_;
};

}  // namespace

void clsDrivers::TransientSSBFrontEnd() {
  const errors::TrapSite site{"SUB", "TransientSSBFrontEnd", "frmSimpleModel",
                              orvanta::kDeliverable};
  drivers::DriverServices& services = services_;
  const auto step = [&](auto&& body) { errors::RunTrapped(site, body); };

  step([&] { services.CurrentStatus(drivers::kSSBRefPtEnterStatus); });
  step([&] { services.Refresh(); });
  // A plain value and a flag rather than an optional: GCC 12 takes an optional filled inside the
  // step for one that may be read unset.
  SSBRefPtInputs inputs;
  bool entered = false;
  step([&] {
    if (const std::optional<SSBRefPtInputs> asked = services.AskSSBRefPtInputs()) {
      inputs = *asked;
      entered = true;
    }
  });
  if (!entered) {
    step([&] { services.CurrentStatus(drivers::kSSBRefPtCancelledStatus); });
    step([&] { services.SetFocus(); });
    return;
  }
  ssbRatio_ = inputs.SSBRefSSBRatio;

  drivers::ProgressSteps& progress = OwnSteps();
  const Borrowed borrowed(services, progress, site);
  searchLogged_ = false;
  Search search(*this, progress, site, inputs);
  search.FixSeedAndLock();
  switch (search.Run()) {
    case Ending::NoEstimate:
      step([&] { progress.Close(); });
      step([&] { services.CurrentStatus(drivers::kSSBRefPtUnableStatus); });
      step([&] { Pelagon_Error().ShowMessage(drivers::kSSBRefPtNoEstimate + search.Why(), 0L); });
      break;
    case Ending::Cancelled:
      step([&] { services.CurrentStatus(drivers::kSSBRefPtCancelledStatus); });
      break;
    case Ending::Completed:
      step([&] { services.CurrentStatus(drivers::kSSBRefPtCompletedStatus); });
      break;
    case Ending::NotConverged:
      break;
  }
}
