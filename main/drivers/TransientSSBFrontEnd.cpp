#include <string>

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

}  // namespace

void clsDrivers::TransientSSBFrontEnd() {
  const errors::TrapSite site{"SUB", "TransientSSBFrontEnd", "frmSimpleModel",
                              orvanta::kDeliverable};
  drivers::DriverServices& services = services_;
  clsSimpleModel& model = services.Model();
  const auto step = [&](auto&& body) { errors::RunTrapped(site, body); };

  step([&] { services.CurrentStatus(drivers::kSSBRefPtEnterStatus); });
  step([&] { services.Refresh(); });
  std::optional<SSBRefPtInputs> inputs;
  step([&] { inputs = services.AskSSBRefPtInputs(); });
  if (!inputs) {
    step([&] { services.CurrentStatus(drivers::kSSBRefPtCancelledStatus); });
    step([&] { services.SetFocus(); });
    return;
  }
  const double X = inputs->SSBRefTargetProb;
  const double Y = inputs->SSBRefSSBRatio;
  const long N = inputs->SSBRefYears;
  ssbRatio_ = Y;

  drivers::ProgressSteps& progress = OwnSteps();
  const Borrowed borrowed(services, progress, site);
  searchLogged_ = false;
  std::string why;
  const std::shared_ptr<clsTransientFishing>& fishing = model.TransientFishing();
  step([&] {
    model.RandSeed()->UseFixedSeed(true);
    model.RandSeed()->FixedSeed(100);
  });
  step([&] { services.Enabled(false); });

  const Ending ending = [&] {
    std::int32_t check = 0;
    step([&] { check = model.CrossCheckParameters(); });
    step([&] { services.TakeRemedyChanges(); });
    if (check == clsSimpleModel::kCheckCancelled) return Ending::Cancelled;
    step([&] { fishing->NumYears(N); });
    step([&] { progress.Caption("Initialising Transient SSB reference point"); });
    step([&] { progress.Max(10); });
    step([&] { progress.Value(0); });

    std::optional<double> first;
    step([&] { first = EqmSSBTargetF(Y); });
    double F = first.value_or(0);
    step([&] { fishing->FSSBRefPt(F); });
    step([&] { fishing->StartF(F); });
    step([&] { progress.Caption("Transient SSB reference point"); });
    step([&] { IncrementProgress(); });
    if (!first) return Ending::Cancelled;
    // 0 cannot be widened, and no simulation may have given an F at all.
    if (!(F > 0)) {
      why = StocksUnevaluated() ? drivers::kSSBRefPtUnevaluated
                                : drivers::SSBRefPtNoEquilibriumText(Y);
      return Ending::NoEstimate;
    }

    step([&] {
      fishing->NumPairs(1);
      fishing->StartF(F);
      fishing->FData(0, 0, 1);
      fishing->FData(1, 0, F);
    });
    step([&] { IncrementProgress(); });

    const drivers::Widening widened = drivers::WidenUpperEnd(
        F, X, [&](double at) { return TransientSSBRefPt(at); },
        [&] {
          bool cancelled = false;
          step([&] { cancelled = progress.CancelPressed(); });
          return cancelled;
        });
    F = widened.F;
    step([&] { fishing->FSSBRefPt(F); });
    if (widened.End == drivers::WideningEnd::Cancelled) return Ending::Cancelled;
    if (widened.End == drivers::WideningEnd::NoEstimate) {
      // Past the largest F the widening stops without evaluating.
      const double lastTried = F > drivers::kLargestWidenedF ? F / 1.2 : F;
      why = StocksUnevaluated() ? drivers::kSSBRefPtUnevaluated
                                : drivers::SSBRefPtNotReachedText(lastTried, X, Y, N);
      return Ending::NoEstimate;
    }

    const drivers::ZBrentOutcome outcome = ZBrent(0, F, X);
    step([&] { progress.Value(progress.Max()); });
    if (outcome.End == drivers::ZBrentEnd::Cancelled) return Ending::Cancelled;
    long n = 0;
    step([&] { n = model.NumSimulations()->Value(); });
    if (outcome.End == drivers::ZBrentEnd::Converged) {
      step([&] { services.CurrentStatus(drivers::kSSBRefPtCompletedStatus); });
      step([&] {
        services.ShowSSBRefPt1("", "", drivers::SSBRefPtResultText(outcome.F, X, Y, N),
                               drivers::SSBRefPtSimulationsText(n));
      });
      return Ending::Completed;
    }
    step([&] { services.CurrentStatus(drivers::kSSBRefPtUnableStatus); });
    step([&] {
      platform::MsgBox(drivers::kSSBRefPtNoConvergence, platform::box::OkOnly,
                       drivers::kSSBRefPtNoConvergenceTitle);
    });
    step([&] { services.ShowSSBRefPt1("", drivers::kSSBRefPtNoConvergence, "", ""); });
    return Ending::NotConverged;
  }();

  if (ending == Ending::NoEstimate) {
    step([&] { progress.Close(); });
    step([&] { services.CurrentStatus(drivers::kSSBRefPtUnableStatus); });
    step([&] { Pelagon_Error().ShowMessage(drivers::kSSBRefPtNoEstimate + why, 0L); });
  } else if (ending == Ending::Cancelled) {
    step([&] { services.CurrentStatus(drivers::kSSBRefPtCancelledStatus); });
  } else if (ending == Ending::Completed) {
    step([&] { services.CurrentStatus(drivers::kSSBRefPtCompletedStatus); });
  }
}
