/*
 * Runs one length-frequency simulation for one management run, chosen by runNumber. It
 * cross-checks the parameters, copies the settings' growth objects into the model, optionally
 * shows the settings dialog, then initialises a stock in a fresh stock file and samples it into
 * the sample file. The management row's inputs feed that sampling, and the collected results are
 * released. Three guards keep their state for the whole run, and they undo it in reverse order on
 * every return: WorkFiles closes and deletes both files, WindowLock unlocks the main window, and
 * Uncertainty restores the model's uncertain parameters.
 */
#include <memory>
#include <string>

#include "errors/Trap.h"
#include "fishing/clsLengthFrequency.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/drivers/DriverServices.h"
#include "main/drivers/DriverSteps.h"
#include "main/drivers/WindowLock.h"
#include "main/drivers/clsDrivers.h"
#include "main/lengthfreq/clsManagement.h"
#include "main/lengthfreq/clsMgmtData.h"
#include "main/model/Orvanta.h"
#include "main/model/clsSimpleModel.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsRandSeed.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/MessageBox.h"
#include "recruitment/clsSRR.h"
#include "results/FishFile.h"
#include "results/clsLFResults.h"
#include "results/clsSimulationParameters.h"
#include "stock/clsSeasons.h"
#include "stock/clsStockState.h"

namespace {

// Shared by the dialog's Cancel and by a calculation that LFCalculate reports as stopped.
constexpr const char* kCancelled = "Length-frequency calculations... cancelled";
// Shared by the three exits where no samples can be produced: no stock file, failed initialisation
// and failed calculation.
constexpr const char* kNotPossible = "Length-frequency calculations were not possible";

// Makes the model's uncertain parameters uncertain again however the run ends.
class Uncertainty {
 public:
  // Passing true removes the uncertainty for the run; a trapped failure still leaves the guard
  // built, so the destructor runs.
  Uncertainty(clsSimpleModel& model, const errors::TrapSite& site) : model_(model), site_(site) {
    errors::RunTrapped(site_, [&] { model_.LFRemoveRestoreUncertainty(true); });
  }
  // Passing false restores the uncertainty, on every return that follows construction, early ones
  // included.
  ~Uncertainty() {
    errors::RunTrapped(site_, [&] { model_.LFRemoveRestoreUncertainty(false); });
  }
  Uncertainty(const Uncertainty&) = delete;
  Uncertainty& operator=(const Uncertainty&) = delete;

 private:
  clsSimpleModel& model_;
  // Held by reference, so the TrapSite must outlive the guard; the driver declares it first, so it
  // is destroyed last.
  const errors::TrapSite& site_;
};

// The run's stock of fish and its sample file: neither outlives the run, whatever ends it.
class WorkFiles {
 public:
  explicit WorkFiles(const errors::TrapSite& site) : site_(site) {}
  // Close is trapped on its own so that a failing Close still lets the object be released and both
  // files be deleted.
  ~WorkFiles() {
    errors::RunTrapped(site_, [&] {
      if (Stock) Stock->Close();
    });
    Stock.reset();
    FishFile::Delete(fishfiles::kStockFile);
    FishFile::Delete(fishfiles::kSampleFile);
  }
  WorkFiles(const WorkFiles&) = delete;
  WorkFiles& operator=(const WorkFiles&) = delete;

  // A stock file left by an earlier run is replaced.
  void OpenStock() {
    // The deletion comes before construction, so the new FishFile never opens the old contents.
    FishFile::Delete(fishfiles::kStockFile);
    Stock = std::make_unique<FishFile>(fishfiles::kStockFile);
  }

  // Stays null when OpenStock's construction fails inside the trap; the driver tests for that
  // before using it.
  std::unique_ptr<FishFile> Stock;

 private:
  const errors::TrapSite& site_;
};

void WarnNotViable() {
  platform::MsgBox(
      "Unable to initialise length frequencies. \r"
      "The population is not viable for the given parameters. \r"
      "Either the initial equilibrium F is too high, \r"
      "or the Alpha value in the 'standard' stock-recruitment\r"
      "relationship is too low.",
      platform::box::OkOnly + platform::box::Exclamation, "Error in length frequencies");
}

// The inputs of one management run, by its row of the management data set.
struct ManagementRun {
  // A field whose read is trapped keeps its 0.
  double Linf = 0, K = 0, tZero = 0, M = 0, FTarget = 0;
};

// Each field is read in its own trap, so one failing read does not stop the others being read.
ManagementRun RunInputs(const clsMgmtData& data, std::int16_t row, const errors::TrapSite& site) {
  ManagementRun run;
  errors::RunTrapped(site, [&] { run.Linf = data.Linf(row); });
  errors::RunTrapped(site, [&] { run.K = data.K(row); });
  errors::RunTrapped(site, [&] { run.tZero = data.tZero(row); });
  errors::RunTrapped(site, [&] { run.M = data.M(row); });
  errors::RunTrapped(site, [&] { run.FTarget = data.FTarget(row); });
  return run;
}

// The collection of a finished run: the F of every year, the sample file, the histogram ranges
// and the parameter record of its one simulation.
void Fill(clsLFResults& results, clsSimpleModel& model, const errors::TrapSite& site) {
  // managed decides whether each year's F comes from the management object or from the
  // length-frequency schedule.
  clsLengthFrequency& settings = *model.LengthFrequency();
  clsManagement& management = *model.Management();
  const bool managed = settings.UseManagement();
  errors::RunTrapped(site, [&] { results.NumYears(settings.NumYears()); });
  errors::RunTrapped(site, [&] { results.SampleSize(settings.SampleSize()); });
  // The bound is inclusive: with NumYears 10, years 0 to 10 give 11 F values.
  for (long year = 0; year <= settings.NumYears(); ++year) {
    errors::RunTrapped(site, [&] {
      results.F(year, managed ? management.TrueF(static_cast<std::int32_t>(year))
                              : settings.FInYear(year));
    });
  }
  errors::RunTrapped(site, [&] { results.LFFileName(FishFile::PathOf(fishfiles::kSampleFile)); });
  // The age-F range is recorded only for managed runs.
  if (managed) {
    errors::RunTrapped(site, [&] { results.AgeFMin(management.AgeFMin()); });
    errors::RunTrapped(site, [&] { results.AgeFStep(management.AgeFStep()); });
    errors::RunTrapped(
        site, [&] { results.AgeFMax(modUsefulFunctions::RoundLong(management.AgeFMax())); });
  }
  errors::RunTrapped(site, [&] { results.LFMin(settings.LFMin()); });
  errors::RunTrapped(site, [&] { results.LFStep(settings.LFStep()); });
  // The maximum is rounded to a whole number, while the minimum and step pass through as they are.
  errors::RunTrapped(site, [&] { results.LFMax(modUsefulFunctions::RoundLong(settings.LFMax())); });
  errors::RunTrapped(site, [&] { results.Parameters()->NumSimulations(1); });
  errors::RunTrapped(site, [&] {
    results.Parameters()->SaveAll(1, *model.AgesAndLengths(), *model.LengthWeight(),
                                  model.MaximumAge(), *model.NaturalMortality(), *model.RandSeed(),
                                  *model.Seasons(), *model.SRR(), *model.VonBertalanffy());
  });
}

}  // namespace

// A non-zero skipDialog keeps code at 1, so the run goes ahead with the settings as they stand.
void clsDrivers::TransientLengthFrequency(std::int16_t runNumber, std::int16_t skipDialog) {
  const errors::TrapSite site{"SUB", "TransientLengthFrequency", "frmSimpleModel",
                              orvanta::kDeliverable};
  drivers::DriverServices& services = services_;
  clsSimpleModel& model = services.Model();

  // Nothing has been copied or locked yet, so a cancelled cross-check returns with no undoing
  // needed.
  if (drivers::CrossCheckCancelled(services, site)) return;

  clsLengthFrequency& settings = *model.LengthFrequency();
  // The run works from the length-frequency settings' own growth objects, copied over the model's.
  errors::RunTrapped(site, [&] { model.VonBertalanffy()->Copy(*settings.VonBertalanffy()); });
  errors::RunTrapped(site, [&] { model.AgesAndLengths()->Copy(*settings.AgesAndLengths()); });
  errors::RunTrapped(site, [&] { model.LengthWeight()->Copy(*settings.LengthWeight()); });
  // Built before MaximumAge is recomputed, so the oldest age comes from the exact values, not the
  // drawn ones.
  const Uncertainty exact(model, site);
  // The cross-check took the oldest age from drawn values; the run's stock is of exact ones.
  errors::RunTrapped(site, [&] { model.MaximumAge(model.MaxAge(*model.NaturalMortality())); });

  errors::RunTrapped(
      site, [&] { services.CurrentStatus("Enter parameters for simulating length frequencies"); });
  // 1 stands for accepted when no dialog is shown; a 0 from Show means the dialog was cancelled.
  short code = 1;
  if (skipDialog == 0) {
    errors::RunTrapped(site, [&] { code = settings.Show(); });
    errors::RunTrapped(site,
                       [&] { services.ResultOfShowingForm("Length-frequency parameters", code); });
  }
  if (code == 0) {
    errors::RunTrapped(site, [&] { services.CurrentStatus(kCancelled); });
    return;
  }

  // false: the window is unlocked on return but does not take the focus back.
  const drivers::WindowLock lock(services, site, false);
  errors::RunTrapped(site, [&] {
    services.CurrentStatus("Initialising for length frequencies calculations... " +
                           std::to_string(runNumber) + " of " +
                           std::to_string(model.MgmtParameters()->RunNumber()));
  });
  // Declared after the lock, so the files are closed and deleted before the window is unlocked.
  WorkFiles files(site);
  errors::RunTrapped(site, [&] { files.OpenStock(); });
  errors::RunTrapped(site, [&] { model.RandSeed()->Reset(); });
  // A null stock means OpenStock failed inside its trap.
  if (!files.Stock) {
    errors::RunTrapped(site, [&] { services.CurrentStatus(kNotPossible); });
    return;
  }

  std::unique_ptr<clsStockState> state;
  bool ok = false;
  bool cancelled = false;
  errors::RunTrapped(site, [&] { ok = model.LFInitialise(*files.Stock, state, cancelled); });
  // Failure is tested before cancellation, so a failed initialisation is always reported as not
  // viable, even if it was also cancelled.
  if (!ok || !state) {
    errors::RunTrapped(site, [&] { WarnNotViable(); });
    errors::RunTrapped(site, [&] { services.CurrentStatus(kNotPossible); });
    return;
  }
  if (cancelled) {
    errors::RunTrapped(
        site, [&] { services.CurrentStatus("Length-frequency initialisation... cancelled"); });
    return;
  }

  errors::RunTrapped(site, [&] { services.CurrentStatus("Calculating length frequencies..."); });
  // runNumber is used as the row of the management data set.
  ManagementRun inputs = RunInputs(*model.MgmtParameters(), runNumber, site);
  bool stopped = false;
  // ran is what RunTrapped returns for this step; stopped is LFCalculate's own result, and it is
  // tested first so that a cancel reports as cancelled.
  const bool ran = errors::RunTrapped(site, [&] {
    stopped = model.LFCalculate(*files.Stock, *state, fishfiles::kSampleFile, inputs.Linf, inputs.K,
                                inputs.tZero, inputs.M, inputs.FTarget);
  });
  if (stopped) {
    errors::RunTrapped(site, [&] { services.CurrentStatus(kCancelled); });
    return;
  }
  // A simulation that could not run its years has no samples to offer.
  if (!ran || model.LFOutcome().End == LFRunEnd::Failed) {
    errors::RunTrapped(site, [&] { services.CurrentStatus(kNotPossible); });
    return;
  }
  errors::RunTrapped(site,
                     [&] { services.CurrentStatus("Length-frequency calculations... finished"); });
  // Filled only after a finished calculation, while the sample file whose path it records still
  // exists.
  clsLFResults results;
  Fill(results, model, site);
  // The sample file is deleted by WorkFiles after this call, when the function returns.
  errors::RunTrapped(site, [&] { services.ReleaseResults(results); });
}
