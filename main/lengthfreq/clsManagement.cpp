/*
 * Holds the inputs and the yearly record of the length-frequency management procedure, and
 * computes each year's F. ManageF checks the inputs, bins the previous year's sample through
 * CalculateFrequency and estimates Z with the catch curve. CalcFProportion then turns Z - M into
 * the ratio of the rules' recommended F to the estimated F, and that ratio scales the previous
 * year's true F. CalculateFrequency must see year 0 first, because that call builds the bin
 * centres and the per-year count table that later years reuse. Each step runs trapped, so a
 * failure is logged and later steps go on with whatever values were left.
 */
#include "main/lengthfreq/clsManagement.h"

#include <cmath>
#include <limits>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "main/lengthfreq/CatchCurve.h"
#include "main/lengthfreq/clsMgmtRules.h"
#include "main/lengthfreq/modStartUp.h"

namespace {

// Names the class and library for every trapped or reported error in this file.
errors::TrapSite Site(const char* kind, const char* procedure) {
  return {kind, procedure, "clsManagement", "Management.dll"};
}

[[noreturn]] void SubscriptOutOfRange() { throw RaisedError(9, "Subscript out of range"); }

// To the nearest whole number, halves to the even neighbour, as a 16-bit number.
std::int16_t Whole16(double value) {
  // Under the default rounding mode, 2.5 becomes 2 and 3.5 becomes 4. A value that is not a number
  // fails both comparisons and is raised as overflow, like any value outside -32768 to 32767.
  const double whole = std::nearbyint(value);
  if (!(whole >= std::numeric_limits<std::int16_t>::min() &&
        whole <= std::numeric_limits<std::int16_t>::max())) {
    throw RaisedError(6, "Overflow");
  }
  return static_cast<std::int16_t>(whole);
}

}  // namespace

clsManagement::clsManagement() {
  SetNothingEntered();
  name_ = "clsManagement";
}

void clsManagement::NumYears(std::int32_t value) {
  // A negative count raises error 9 before anything changes.
  if (value < 0) SubscriptOutOfRange();
  numYears_ = value;
  trueF_.Resize(value);
  trueFEntered_.Resize(value);
  numYearsEntered_ = true;
}

void clsManagement::SampleSize(std::int32_t value) {
  sampleSize_ = value;
  sampleSizeEntered_ = true;
}

void clsManagement::TrueF(std::int32_t year, double value) {
  const errors::TrapSite site = Site("Property Let", "TrueF");
  if (!numYearsEntered_) {
    errors::ReportRaised(site, 1, "Number of years not entered yet");
    return;
  }
  if (!trueF_.Holds(year)) {
    // Once for the value and once for its flag.
    errors::ReportRaised(site, 9, "Subscript out of range");
    errors::ReportRaised(site, 9, "Subscript out of range");
    return;
  }
  trueF_.Put(year, value);
  trueFEntered_.Put(year, true);
}

void clsManagement::AgeFMin(double value) {
  ageFMin_ = value;
  ageFMinEntered_ = true;
}
void clsManagement::AgeFStep(double value) {
  ageFStep_ = value;
  ageFStepEntered_ = true;
}
void clsManagement::AgeFMax(double value) {
  ageFMax_ = value;
  ageFMaxEntered_ = true;
}
void clsManagement::FileNum(FishFile* value) {
  fileNum_ = value;
  fileNumEntered_ = true;
}

// Only NumYears and SampleSize are required; the age bins and the file are not checked here.
bool clsManagement::AllPropertiesEntered() { return numYearsEntered_ && sampleSizeEntered_; }

// Leaves the age-bin settings, the file and the F, proportion and Z records untouched. Because the
// true-F arrays are cleared, the TrueF setter refuses every year until NumYears resizes them
// again.
void clsManagement::SetNothingEntered() {
  numYearsEntered_ = false;
  sampleSizeEntered_ = false;
  frequenciesReady_ = false;
  trueF_.Clear();
  trueFEntered_.Clear();
  binCentres_.clear();
  exB0_ = 0;
  ssb0_ = 0;
  exB_.Clear();
  ssb_.Clear();
}

double clsManagement::ManageF(std::int32_t Year, double /*Linf*/, double /*K*/, double /*tZero*/,
                              double M, double FTarget, bool& Failed) {
  const errors::TrapSite site = Site("FUNCTION", "ManageF");
  // The input checks run as one trapped step. Any failure sets Failed and returns 0 before
  // anything is binned or recorded.
  Failed = !errors::RunTrapped(site, [&] {
    if (!AllPropertiesEntered()) throw RaisedError(4, "Number of years not entered yet.");
    if (Year < 1 || Year > numYears_) {
      throw RaisedError(3, "Year must be >= 1 and <= " + std::to_string(numYears_));
    }
    if (!trueFEntered_.Get(Year - 1)) throw RaisedError(2, "True F not entered");
    // The yearly record counts years in 16 bits.
    if (Year > std::numeric_limits<std::int16_t>::max()) throw RaisedError(6, "Overflow");
  });
  if (Failed) return 0;

  std::vector<std::int32_t> counts;
  // From here each step is trapped on its own, and a failed step leaves its default. For example,
  // empty counts give a Z of 0.
  errors::RunTrapped(site, [&] { CalculateFrequency(Year - 1, counts); });
  double Z = 0;
  // AgeFMax is both the bin count and the cap on the limb in ForwardsSearch, rounded to 16 bits.
  errors::RunTrapped(site, [&] { Z = catchcurve::EstimateZ(counts, Whole16(ageFMax_)); });
  const auto y = static_cast<std::int16_t>(Year);
  errors::RunTrapped(site, [&] { ZestArray(y, Z); });
  // The target, and inside CalcFProportion the estimate, are handed to modStartUp before the rules
  // run.
  modStartUp::CurrentFTarget(FTarget);
  errors::RunTrapped(site, [&] { Proportion(y, CalcFProportion(Z, M, y)); });
  double F = 0;
  // For example, a proportion of 0.8 and a previous true F of 0.5 give 0.4.
  errors::RunTrapped(site, [&] { F = Proportion(y) * TrueF(Year - 1); });
  // Not trapped here: the TrueF setter reports its own errors, and the checks above keep Year
  // within 0 to NumYears.
  TrueF(y, F);
  return F;
}

double clsManagement::CalcFProportion(double Z, double M, std::int16_t Year) {
  const errors::TrapSite site = Site("FUNCTION", "CalcFProportion");
  // An Fest of 0 or below is still recorded and still goes through the rules. The returned
  // proportion is then 1, which keeps last year's F.
  const double Fest = Z - M;
  // Without a positive estimate there is nothing to scale by: F stays as it was.
  bool keepF = false;
  if (Fest < 0) {
    errors::ReportRaised(site, 100, "F is estimated as negative");
    keepF = true;
  } else if (Fest == 0) {
    errors::ReportRaised(site, 11, "Division by zero");
    keepF = true;
  }
  errors::RunTrapped(site, [&] { F_Estimated(Year, Fest); });
  modStartUp::CurrentFEstimate(Fest);
  clsMgmtRules rules;
  rules.DoFRules();
  errors::RunTrapped(site, [&] { F_Recommended(Year, rules.NewFValue()); });
  // For example, Z 0.9 and M 0.2 give an Fest of 0.7, and a recommended F of 0.56 gives a
  // proportion of 0.8.
  return keepF ? 1 : rules.NewFValue() / Fest;
}

void clsManagement::CalculateFrequency(std::int32_t Year, std::vector<std::int32_t>& Counts) {
  const errors::TrapSite site = Site("SUB", "CalculateFrequency");
  // Year 0 builds the bins: AgeFMax, rounded, is the bin count, and the centres start at AgeFMin
  // and step by AgeFStep. For example, min 1, step 1 and max 5 give centres 1 to 5. Later years
  // reuse these bins.
  if (Year == 0) {
    errors::RunTrapped(site, [&] {
      const double bins = std::nearbyint(ageFMax_);
      // Fewer than one bin, or a value that is not a number, raises error 9 and leaves the earlier
      // bins in place.
      if (!(bins >= 1 && bins <= std::numeric_limits<std::int32_t>::max())) SubscriptOutOfRange();
      numBins_ = static_cast<std::int32_t>(bins);
      const auto slots = static_cast<std::size_t>(numBins_) + 1;
      // One row for each year from 0 to NumYears, each row with slot 0 unused.
      ageFrequencies_.assign(static_cast<std::size_t>(numYears_) + 1,
                             std::vector<std::int32_t>(slots, 0));
      binCentres_.assign(slots, 0);
      binCentres_[1] = ageFMin_;
      for (std::size_t i = 2; i < slots; ++i) binCentres_[i] = binCentres_[i - 1] + ageFStep_;
    });
  }
  // Sized from numBins_ even when the bin setup failed, so it matches whatever bins are in place.
  Counts.assign(static_cast<std::size_t>(numBins_) + 1, 0);
  catchcurve::ResultsByYear(Year, sampleSize_, ageFStep_, binCentres_, Counts, fileNum_);
  errors::RunTrapped(site, [&] {
    if (Year < 0 || static_cast<std::size_t>(Year) >= ageFrequencies_.size()) {
      SubscriptOutOfRange();
    }
    ageFrequencies_[static_cast<std::size_t>(Year)] = Counts;
  });
  // Set even when the store above failed.
  frequenciesReady_ = true;
}
