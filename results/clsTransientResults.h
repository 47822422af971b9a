#pragma once
#include <memory>
#include <string>
#include <vector>

#include "results/ResultsRequest.h"
#include "results/TempResultFiles.h"
#include "results/YearlyF.h"
#include "results/YieldSeries.h"

class clsSimulationParameters;

// The year-by-year projections of one run, streamed to "tmpTrYr.tmp" (absolute) and
// "tmpTrYrZ.tmp" (relative to the unexploited stock), and the displays of the transient SSB
// reference point.
class clsTransientResults {
 public:
  clsTransientResults();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  void NumSimulations(long count) { request_.NumSimulations(count); }
  long NumSimulations() const { return request_.NumSimulations(); }
  void NumYears(long count) { f_.NumYears(count); }
  long NumYears() const { return f_.NumYears(); }
  void F(long Year, double value) { f_.F(Year, value); }
  double F(long Year) const { return f_.F(Year); }
  std::shared_ptr<clsSimulationParameters> Parameters() { return request_.Parameters(); }
  void Parameters(std::shared_ptr<clsSimulationParameters> record) {
    request_.Parameters(std::move(record));
  }

  // The result box with the result sentence; the other texts are not shown.
  void ShowSSBRefPt1(const std::string& strInitialF, const std::string& strConverge,
                     const std::string& strResult, const std::string& strNumSims);
  // The probability of low SSB against F at the points tried (1 to intPoints); always 0.
  short showSSBRefPt(const std::vector<double>& Xdata, const std::vector<double>& Ydata,
                     short intPoints, bool blnConverged);
  // The result window: 1 when closed with OK, else 0. Errors are logged, never raised.
  short Show();
  void SetNothingEntered();

  // One simulation each; arrays hold years 0 to NumYears. The five-array forms give the series'
  // quantities in the order of the files.
  void AppendYieldResults(const YieldSeries& values);
  void AppendYieldZeroResults(const YieldSeries& values);
  void AppendYieldResults(const std::vector<double>& Yield, const std::vector<double>& Recruitment,
                          const std::vector<double>& SSB,
                          const std::vector<double>& FishableBiomass,
                          const std::vector<double>& TotalBiomass);
  void AppendYieldZeroResults(const std::vector<double>& YieldDivB0,
                              const std::vector<double>& RecruitmentDivB0,
                              const std::vector<double>& SSBDivB0,
                              const std::vector<double>& FishableBiomassDivB0,
                              const std::vector<double>& TotalBiomassDivB0);
  void DoResults(bool DoParameters) { request_.DoResults(DoParameters); }

  // Writes what the appends still hold; a file that cannot be written raises as an append does.
  // A run calls it after its last append.
  void Flush();
  // The two files with every append written, for the result window and for tests.
  const TempResultFile& AbsoluteFile();
  const TempResultFile& RelativeFile();

 private:
  std::string name_;
  ResultsRequest request_;
  YearlyF f_;
  TempResultFiles files_;
};
