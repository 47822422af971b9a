#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class clsSimulationParameters;
class clsYieldState;
class clsYieldZeroState;
class clsYPRState;
class clsYPRZeroState;
struct clsTargets;

// What each collection's Show hands to its result window, and the replaceable openers that show
// the windows. An opener shows its window modally and returns the window's mblnOK; a test puts
// its own opener in place to see what Show passes without a window. An opener not installed
// raises an error, which Show logs.
namespace resultwindows {

// The yield-per-recruit and the yield versus F windows.
struct FCurveWindowData {
  long NumSimulations = 0;
  double StartF = 0;
  double StepF = 0;
  long NumFLevels = 0;
  std::shared_ptr<clsSimulationParameters> Parameters;  // none when not recorded
  short FileNum = 0;      // YPRFileNum or YieldFileNum: the absolute file, 0 when never opened
  short ZeroFileNum = 0;  // YPRZeroFileNum or YieldZeroFileNum: the relative file
};

// The year-by-year projection window.
struct TransientWindowData {
  long NumSimulations = 0;
  std::optional<long> NumYears;  // with F for years 0 to NumYears when given
  std::vector<double> F;
  std::shared_ptr<clsSimulationParameters> Parameters;
  short YieldFileNum = 0;
  short YieldZeroFileNum = 0;
};

// The transient SSB reference-point graph window (modeless).
struct SSBRefPtWindowData {
  std::vector<double> X;  // F tried, points 1 to n in order
  std::vector<double> Y;  // probabilities found
  std::string ZBrentResult;
  std::string MortRefPt;
};

// The length-frequency results window: values not given keep the window's own.
struct LFWindowData {
  std::optional<long> SampleSize;
  std::optional<long> NumYears;
  std::vector<double> F;
  std::optional<double> LFMin;
  std::optional<double> LFStep;
  std::optional<long> LFMax;
  double AgeFMin = 0;
  long AgeFMax = 0;
  double AgeFStep = 0;
  std::optional<std::string> LFFileName;
  std::shared_ptr<clsSimulationParameters> Parameters;
};

// The reference-point windows: states not chosen are not given.
struct YPRResultsWindowData {
  std::shared_ptr<clsTargets> Targets;
  long NumSimulations = 0;
  std::shared_ptr<clsYPRState> MaxYPR, F01, F0x, SSBTarget, FishableBiomassTarget,
      TotalBiomassTarget;
  std::shared_ptr<clsYPRZeroState> AbsenceFishing;
  std::shared_ptr<clsSimulationParameters> Parameters;
};

struct YieldResultsWindowData {
  std::shared_ptr<clsTargets> Targets;
  long NumSimulations = 0;
  std::shared_ptr<clsYieldState> MSY, SSBTarget, FishableBiomassTarget, TotalBiomassTarget;
  std::shared_ptr<clsYieldZeroState> AbsenceFishing;
  std::shared_ptr<clsSimulationParameters> Parameters;
};

struct Openers {
  std::function<bool(const FCurveWindowData&)> YPRvF;
  std::function<bool(const FCurveWindowData&)> YieldvF;
  std::function<bool(const TransientWindowData&)> Transient;
  std::function<void(const std::string& result)> TransientSSB;
  std::function<void(const SSBRefPtWindowData&)> SSBRefPt;
  std::function<bool(const LFWindowData&)> LFResults;
  std::function<bool(const YPRResultsWindowData&)> YPRResults;
  std::function<bool(const YieldResultsWindowData&)> YieldResults;
};

// The openers in use; every window is installed from the start.
Openers& Windows();

// The reference-point windows: shown modally, true when closed with OK.
bool ShowYieldResults(const YieldResultsWindowData& data);
bool ShowYPRResults(const YPRResultsWindowData& data);
// The versus-F windows: shown modally, true when closed with OK.
bool ShowYieldvFResults(const FCurveWindowData& data);
bool ShowYPRvFResults(const FCurveWindowData& data);
// The year-by-year projection window: shown modally, true when closed with OK.
bool ShowTransientResults(const TransientWindowData& data);
// The transient SSB result box, modal; the graph window of the search, modeless.
void ShowTransientSSB(const std::string& result);
void ShowSSBRefPt(const SSBRefPtWindowData& data);
// The length-frequency window: drawn, then shown modally; true when closed with OK.
bool ShowLFResults(const LFWindowData& data);

[[noreturn]] void RaiseNoWindow();

// Calls an opener; one not installed raises error 91 "Object variable not set".
template <typename Opener, typename... Args>
auto Open(const Opener& opener, Args&&... args) {
  if (!opener) RaiseNoWindow();
  return opener(std::forward<Args>(args)...);
}

}  // namespace resultwindows
