#pragma once
#include <cstdint>
#include <memory>
#include <optional>

// The process-wide settings of the management procedure: the configuration that chooses and
// shapes the harvest-control rules, the target and estimated F of the year, and the working
// values the rules keep for later decisions.
namespace modStartUp {

// The configuration. Nothing in the program assigns it, so it keeps these initial values; an
// empty number reads 0.
struct Configuration {
  std::int16_t StrategyWhenAbove = 0;
  std::int16_t StrategyWhenBelow = 0;
  bool BLNAVGREATER = false;
  bool BLNAVLESS = false;
  std::optional<double> ReferenceF;
  std::int16_t ChangeThisYear = 0;
  std::optional<double> DBLYFIXEDPERCENTDECR;
  std::optional<double> DBLYFIXEDPERCENTINCR;
  double RapidChangePercent = 0;
  double SubsequentChangePercent = 0;
  std::optional<double> ApproachStartF;
  double DBLSTRAT2OPTDPROPAGREATER = 0;
  double DBLSTRAT2OPTDPROPBGREATER = 0;
  double DBLSTRAT2OPTDPROPCGREATER = 0;
  std::int16_t INTSTRAT2OPTDYRAGREATER = 0;
  std::int16_t INTSTRAT2OPTDYRBGREATER = 0;
  std::int16_t INTSTRAT2OPTDYRCGREATER = 0;
  double DBLSTRAT2OPTDPROPALESS = 0;
  double DBLSTRAT2OPTDPROPBLESS = 0;
  double DBLSTRAT2OPTDPROPCLESS = 0;
  std::int16_t INTSTRAT2OPTDYRALESS = 0;
  std::int16_t INTSTRAT2OPTDYRBLESS = 0;
  std::int16_t INTSTRAT2OPTDYRCLESS = 0;
  bool BLNDISPLAYERRORS = false;
  bool BLNDISPLAYWORKING = false;
};

std::int16_t StrategyWhenAbove();
std::int16_t StrategyWhenBelow();
bool BLNAVGREATER();
bool BLNAVLESS();
double ReferenceF();
std::int16_t ChangeThisYear();
double DBLYFIXEDPERCENTDECR();
double DBLYFIXEDPERCENTINCR();
double RapidChangePercent();
double SubsequentChangePercent();
double ApproachStartF();
double DBLSTRAT2OPTDPROPAGREATER();
double DBLSTRAT2OPTDPROPBGREATER();
double DBLSTRAT2OPTDPROPCGREATER();
std::int16_t INTSTRAT2OPTDYRAGREATER();
std::int16_t INTSTRAT2OPTDYRBGREATER();
std::int16_t INTSTRAT2OPTDYRCGREATER();
double DBLSTRAT2OPTDPROPALESS();
double DBLSTRAT2OPTDPROPBLESS();
double DBLSTRAT2OPTDPROPCLESS();
std::int16_t INTSTRAT2OPTDYRALESS();
std::int16_t INTSTRAT2OPTDYRBLESS();
std::int16_t INTSTRAT2OPTDYRCLESS();
bool BLNDISPLAYERRORS();
bool BLNDISPLAYWORKING();

// The values of the year.
double CurrentFTarget();
void CurrentFTarget(double value);
double CurrentFEstimate();
void CurrentFEstimate(double value);

// The working values of the rules; an empty number reads 0.
std::int16_t YearsToGo();
void YearsToGo(std::int16_t value);
double FIncr();
void FIncr(double value);
double FDecr();
void FDecr(double value);
void FixedChangePercentUsed(double value);

// Test seam: installs a configuration and starts the year and working values afresh for the
// life of the object, then puts every setting back as it was.
class SettingsForTesting {
 public:
  explicit SettingsForTesting(const Configuration& configuration);
  ~SettingsForTesting();
  SettingsForTesting(const SettingsForTesting&) = delete;
  SettingsForTesting& operator=(const SettingsForTesting&) = delete;
  // The percentage the fixed-change rule applied last, which the program itself never reads.
  static std::optional<double> FixedChangePercentUsedForTesting();

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

}  // namespace modStartUp
