/*
 * Collects one run's yearly projections and shows them. Each append writes one simulation's five
 * series, years 0 to NumYears, to the absolute file or the file relative to the unexploited stock.
 * Flush, AbsoluteFile and RelativeFile make pending appends reach the files. Show flushes the same
 * way before it passes the file numbers to the transient window, with the count, yearly F and the
 * parameter record when requested. Errors are logged through RunTrapped at this class's trap
 * sites.
 */
#include "results/clsTransientResults.h"

#include <cmath>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "platform/Numbers.h"
#include "results/Kestova.h"
#include "results/ResultWindows.h"

namespace {

errors::TrapSite Site(const char* kind, const char* procedure) {
  return {kind, procedure, "clsTransientResults", kestova::kDeliverable};
}

}  // namespace

// Starting from nothing entered makes Show refuse until a simulation count is set.
clsTransientResults::clsTransientResults()
    : name_("clsTransientResults"), files_("tmpTrYr.tmp", "tmpTrYrZ.tmp") {
  SetNothingEntered();
}

void clsTransientResults::SetNothingEntered() {
  request_.SetNothingEntered();
  f_.SetNothingEntered();
}

void clsTransientResults::AppendYieldResults(const std::vector<double>& Yield,
                                             const std::vector<double>& Recruitment,
                                             const std::vector<double>& SSB,
                                             const std::vector<double>& FishableBiomass,
                                             const std::vector<double>& TotalBiomass) {
  // Wraps the arrays into a series in the files' quantity order.
  AppendYieldResults(YieldSeries{{Yield, Recruitment, SSB, FishableBiomass, TotalBiomass}});
}

void clsTransientResults::AppendYieldResults(const YieldSeries& values) {
  // NumYears is read at each call, so it must be set before the first append.
  files_.Absolute().Append(ArraysOf(values), 0, f_.NumYears(), Site("SUB", "AppendYieldResults"));
}

void clsTransientResults::AppendYieldZeroResults(const std::vector<double>& YieldDivB0,
                                                 const std::vector<double>& RecruitmentDivB0,
                                                 const std::vector<double>& SSBDivB0,
                                                 const std::vector<double>& FishableBiomassDivB0,
                                                 const std::vector<double>& TotalBiomassDivB0) {
  AppendYieldZeroResults(YieldSeries{
      {YieldDivB0, RecruitmentDivB0, SSBDivB0, FishableBiomassDivB0, TotalBiomassDivB0}});
}

void clsTransientResults::AppendYieldZeroResults(const YieldSeries& values) {
  files_.Relative().Append(ArraysOf(values), 0, f_.NumYears(),
                           Site("sub", "AppendYieldZeroResults"));
}

void clsTransientResults::Flush() { files_.Flush(Site("SUB", "Flush")); }

const TempResultFile& clsTransientResults::AbsoluteFile() {
  // Writes pending appends before handing the file over, so a reader sees every simulation.
  files_.FlushForReading(Site("PROPERTY GET", "AbsoluteFile"));
  return files_.Absolute();
}

const TempResultFile& clsTransientResults::RelativeFile() {
  files_.FlushForReading(Site("PROPERTY GET", "RelativeFile"));
  return files_.Relative();
}

// A missing count is raised inside a trap, so it is logged, and Show returns 0 without opening the
// window.
short clsTransientResults::Show() {
  const errors::TrapSite site = Site("FUNCTION", "Show");
  if (!request_.NumSimulationsEntered()) {
    errors::RunTrapped(
        site, [] { throw RaisedError(100, "Number of simulations has not been entered."); });
    return 0;
  }
  resultwindows::TransientWindowData data;
  data.NumSimulations = request_.NumSimulations();
  if (f_.NumYearsEntered()) {
    data.NumYears = f_.NumYears();
    data.F = f_.All();
  }
  if (request_.DoParameters()) {
    // A failure fetching the parameters is logged, and the window still opens without them.
    errors::RunTrapped(site, [&] { data.Parameters = request_.HeldParameters(); });
  }
  // The window reads the files by number, so buffered appends must be written first.
  files_.FlushForReading(site);
  data.YieldFileNum = files_.Absolute().FileNumber();
  data.YieldZeroFileNum = files_.Relative().FileNumber();
  bool ok = false;
  errors::RunTrapped(site,
                     [&] { ok = resultwindows::Open(resultwindows::Windows().Transient, data); });
  return ok ? 1 : 0;
}

void clsTransientResults::ShowSSBRefPt1(const std::string&, const std::string&,
                                        const std::string& strResult, const std::string&) {
  errors::RunTrapped(Site("FUNCTION", "ShowSSBRefPt1"), [&] {
    resultwindows::Open(resultwindows::Windows().TransientSSB, strResult);
  });
}

// Uses points 1 to intPoints and ignores element 0; shorter vectors make at() throw, which the
// trap logs.
short clsTransientResults::showSSBRefPt(const std::vector<double>& Xdata,
                                        const std::vector<double>& Ydata, short intPoints, bool) {
  errors::RunTrapped(Site("FUNCTION", "ShowSSBRefPt"), [&] {
    resultwindows::SSBRefPtWindowData data;
    for (short k = 1; k <= intPoints; ++k) {
      data.X.push_back(Xdata.at(static_cast<std::size_t>(k)));
      data.Y.push_back(Ydata.at(static_cast<std::size_t>(k)));
    }
    data.ZBrentResult = "ZBrent used " + std::to_string(intPoints) + " iterations";
    // A last point of probability 0 reports the point before it; a single point has none.
    const short last = Ydata.at(static_cast<std::size_t>(intPoints)) != 0 || intPoints == 1
                           ? intPoints
                           : static_cast<short>(intPoints - 1);
    const double x = Xdata.at(static_cast<std::size_t>(last));
    // Rounds to two decimals: x = 0.236 gives floor(24.1) / 100 = 0.24.
    data.MortRefPt = "estimate of F to produce 10% of sims with SSB < 20% SSBo = " +
                     platform::FormatUserNumber(std::floor(100 * x + 0.5) / 100);
    resultwindows::Open(resultwindows::Windows().SSBRefPt, data);
  });
  return 0;
}
