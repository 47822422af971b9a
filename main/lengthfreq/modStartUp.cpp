/*
 * Keeps one process-wide Settings object and exposes its fields through free getter and setter
 * functions. The object is a function-local static made on the first call to Current, and every
 * accessor reaches it through Current. Configuration getters only read; an empty optional number
 * reads 0 through value_or. The year values and the working values are read and written in place.
 * SettingsForTesting copies the whole object when it is built, starts a fresh one holding the
 * given configuration, and copies the saved one back when it is destroyed.
 */
#include "main/lengthfreq/modStartUp.h"

namespace modStartUp {
namespace {

// The configuration, the year's target and estimate, and the working values. The optional members
// can tell "never set" from 0, but their getters read both as 0.
struct Settings {
  Configuration configuration;
  double currentFTarget = 0;
  double currentFEstimate = 0;
  std::int16_t yearsToGo = 0;
  std::optional<double> fIncr;
  std::optional<double> fDecr;
  std::optional<double> fixedChangePercentUsed;
};

// Built on first use, so the object exists before any accessor reads it, whichever file calls
// first.
Settings& Current() {
  static Settings settings;
  return settings;
}

const Configuration& Config() { return Current().configuration; }

}  // namespace

std::int16_t StrategyWhenAbove() { return Config().StrategyWhenAbove; }
std::int16_t StrategyWhenBelow() { return Config().StrategyWhenBelow; }
bool BLNAVGREATER() { return Config().BLNAVGREATER; }
bool BLNAVLESS() { return Config().BLNAVLESS; }
// An empty ReferenceF reads 0, so a caller cannot tell an unset value from a real 0.
double ReferenceF() { return Config().ReferenceF.value_or(0); }
std::int16_t ChangeThisYear() { return Config().ChangeThisYear; }
double DBLYFIXEDPERCENTDECR() { return Config().DBLYFIXEDPERCENTDECR.value_or(0); }
double DBLYFIXEDPERCENTINCR() { return Config().DBLYFIXEDPERCENTINCR.value_or(0); }
double RapidChangePercent() { return Config().RapidChangePercent; }
double SubsequentChangePercent() { return Config().SubsequentChangePercent; }
double ApproachStartF() { return Config().ApproachStartF.value_or(0); }
double DBLSTRAT2OPTDPROPAGREATER() { return Config().DBLSTRAT2OPTDPROPAGREATER; }
double DBLSTRAT2OPTDPROPBGREATER() { return Config().DBLSTRAT2OPTDPROPBGREATER; }
double DBLSTRAT2OPTDPROPCGREATER() { return Config().DBLSTRAT2OPTDPROPCGREATER; }
std::int16_t INTSTRAT2OPTDYRAGREATER() { return Config().INTSTRAT2OPTDYRAGREATER; }
std::int16_t INTSTRAT2OPTDYRBGREATER() { return Config().INTSTRAT2OPTDYRBGREATER; }
std::int16_t INTSTRAT2OPTDYRCGREATER() { return Config().INTSTRAT2OPTDYRCGREATER; }
double DBLSTRAT2OPTDPROPALESS() { return Config().DBLSTRAT2OPTDPROPALESS; }
double DBLSTRAT2OPTDPROPBLESS() { return Config().DBLSTRAT2OPTDPROPBLESS; }
double DBLSTRAT2OPTDPROPCLESS() { return Config().DBLSTRAT2OPTDPROPCLESS; }
std::int16_t INTSTRAT2OPTDYRALESS() { return Config().INTSTRAT2OPTDYRALESS; }
std::int16_t INTSTRAT2OPTDYRBLESS() { return Config().INTSTRAT2OPTDYRBLESS; }
std::int16_t INTSTRAT2OPTDYRCLESS() { return Config().INTSTRAT2OPTDYRCLESS; }
bool BLNDISPLAYERRORS() { return Config().BLNDISPLAYERRORS; }
bool BLNDISPLAYWORKING() { return Config().BLNDISPLAYWORKING; }

double CurrentFTarget() { return Current().currentFTarget; }
void CurrentFTarget(double value) { Current().currentFTarget = value; }
double CurrentFEstimate() { return Current().currentFEstimate; }
void CurrentFEstimate(double value) { Current().currentFEstimate = value; }

std::int16_t YearsToGo() { return Current().yearsToGo; }
void YearsToGo(std::int16_t value) { Current().yearsToGo = value; }
// Reads 0 until FIncr(value) has been called since the last reset.
double FIncr() { return Current().fIncr.value_or(0); }
void FIncr(double value) { Current().fIncr = value; }
double FDecr() { return Current().fDecr.value_or(0); }
void FDecr(double value) { Current().fDecr = value; }
// Only a setter here; the value is read back only through FixedChangePercentUsedForTesting.
void FixedChangePercentUsed(double value) { Current().fixedChangePercentUsed = value; }

// A full copy of Settings, defined in this file so the header needs no knowledge of Settings.
struct SettingsForTesting::Saved {
  Settings settings;
};

// The copy is taken in the initializer, before the reset, so it holds the settings as they stood;
// the reset then clears the year and working values, including the optionals, before the
// configuration goes in.
SettingsForTesting::SettingsForTesting(const Configuration& configuration)
    : saved_(std::make_unique<Saved>(Saved{Current()})) {
  Current() = Settings{};
  Current().configuration = configuration;
}

// Puts the saved copy back whole, discarding everything set during the object's life. Nested
// instances restore correctly when destroyed in reverse order of creation.
SettingsForTesting::~SettingsForTesting() { Current() = saved_->settings; }

// Empty when no fixed-change percentage has been set since the last reset.
std::optional<double> SettingsForTesting::FixedChangePercentUsedForTesting() {
  return Current().fixedChangePercentUsed;
}

}  // namespace modStartUp
