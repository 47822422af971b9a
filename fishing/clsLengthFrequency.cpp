#include "fishing/clsLengthFrequency.h"

#include <cmath>

#include "errors/RaisedError.h"
#include "fishing/FishingSupport.h"
#include "fishing/clsCovarGrowth.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"

namespace {

constexpr const char* kOwner = "clsLengthFrequency";
const double kLn3 = std::log(3.0);
// Selectivity per cm when Lc50 and Lc75 coincide at 0: a knife edge, every fish caught.
constexpr double kKnifeEdgeSlope = 1e6;

template <typename T>
std::shared_ptr<T>& Held(std::shared_ptr<T>& slot) {
  if (!slot) slot = std::make_shared<T>();
  return slot;
}

// The keys of pairs 2 to 15 of the block, in the order of the entered flags.
constexpr const char* kKeys[] = {"LF StartF",      "LF NumYears", "LF MaxFish", "LF StartSample",
                                 "LF EndSample",   "LF SampleSize", "LFMin",    "LFMax",
                                 "LFStep",         "Lc50",        "Lc75",       "NumPairs",
                                 "UseManagement",  "UseCovariance"};

}  // namespace

clsLengthFrequency::clsLengthFrequency() {
  SetNothingEntered();
  name_ = "clsLengthFrequency";
}

clsLengthFrequency::~clsLengthFrequency() = default;

void clsLengthFrequency::StartF(double value) { startF_ = value; entered_[kStartF] = true; }
void clsLengthFrequency::NumYears(long value) { numYears_ = value; entered_[kNumYears] = true; }
void clsLengthFrequency::MaxFish(long value) { maxFish_ = value; entered_[kMaxFish] = true; }
void clsLengthFrequency::StartSample(long value) {
  startSample_ = value;
  entered_[kStartSample] = true;
}
void clsLengthFrequency::EndSample(long value) { endSample_ = value; entered_[kEndSample] = true; }
void clsLengthFrequency::SampleSize(long value) {
  sampleSize_ = value;
  entered_[kSampleSize] = true;
}
void clsLengthFrequency::LFMin(double value) { lfMin_ = value; entered_[kLFMin] = true; }
void clsLengthFrequency::LFMax(double value) { lfMax_ = value; entered_[kLFMax] = true; }
void clsLengthFrequency::LFStep(double value) { lfStep_ = value; entered_[kLFStep] = true; }
void clsLengthFrequency::Lc50(double value) {
  lc50_ = value;
  entered_[kLc50] = true;
  UpdateSelectivity(lc75_, true);
}
void clsLengthFrequency::Lc75(double value) {
  lc75_ = value;
  entered_[kLc75] = true;
  UpdateSelectivity(lc75_, true);
}
void clsLengthFrequency::NumPairs(long count) {
  schedule_.NumPairs(count);
  entered_[kNumPairs] = true;
}
void clsLengthFrequency::UseManagement(bool value) {
  useManagement_ = value;
  entered_[kUseManagement] = true;
}
void clsLengthFrequency::UseCovariance(bool value) {
  useCovariance_ = value;
  entered_[kUseCovariance] = true;
}

const std::shared_ptr<clsVonBertalanffy>& clsLengthFrequency::VonBertalanffy() {
  return Held(vonBert_);
}
const std::shared_ptr<clsLengthWeight>& clsLengthFrequency::LengthWeight() {
  return Held(lengthWeight_);
}
const std::shared_ptr<clsAgesAndLengths>& clsLengthFrequency::AgesAndLengths() {
  return Held(ages_);
}
const std::shared_ptr<clsCovarGrowth>& clsLengthFrequency::CovarGrowth() { return Held(covar_); }

void clsLengthFrequency::SetNothingEntered() {
  fishing::Trapped("SUB", "SetNothingEntered", kOwner, [&] {
    for (bool& flag : entered_) flag = false;
    CovarGrowth()->SetNothingEntered();
    StartF(0.1);
    NumYears(10);
    MaxFish(10000);
    StartSample(1);
    EndSample(1);
    SampleSize(400);
    LFMin(10);
    LFMax(100);
    LFStep(1);
    Lc50(0.3);
    Lc75(4);
    NumPairs(1);
    schedule_.Reset(1, 0.2);
  });
}

bool clsLengthFrequency::AllPropertiesEntered() {
  for (bool flag : entered_) {
    if (!flag) return false;
  }
  return !useCovariance_ || CovarGrowth()->AllPropertiesEntered();
}

bool clsLengthFrequency::WriteParameters(const std::string& FileName) {
  bool written = false;
  fishing::Trapped("SUB", "WriteParameters", kOwner, [&] {
    const Value values[] = {startF_, numYears_, maxFish_, startSample_, endSample_, sampleSize_,
                            lfMin_,  lfMax_,    lfStep_,  lc50_,       lc75_,      NumPairs(),
                            useManagement_, useCovariance_};
    PairArray pairs(15 + 2 * static_cast<int>(NumPairs()));
    pairs.Set(1, std::string("Name"), name_);
    for (int i = 0; i < kFlags; ++i) {
      pairs.Set(2 + i, std::string(kKeys[i]),
                modUsefulFunctions::ValueOrNoValueSaved(values[i], entered_[i]));
    }
    schedule_.WritePairs(pairs, 16);
    written = clsRWParameters().WriteParameters(pairs, FileName);
  });
  const bool covar = CovarGrowth()->WriteParameters(FileName);
  return written && covar;
}

void clsLengthFrequency::ReadParameters(const std::string& FileName) {
  const auto step = [](auto&& body) { fishing::Trapped("SUB", "ReadParameters", kOwner, body); };
  PairArray pairs;
  step([&] { pairs = clsRWParameters().ReadParameters(name_, 14L, FileName); });
  SetNothingEntered();
  for (int p = 1; p <= 14 && p <= pairs.LastRow(); ++p) {
    step([&] {
      const Value& value = pairs.Val(p);
      if (modUsefulFunctions::IsNoValueSaved(value)) return;
      const Value& key = pairs.Key(p);
      if (IsText(key, kKeys[kStartF])) StartF(ValueToDouble(value));
      else if (IsText(key, kKeys[kNumYears])) NumYears(ValueToLong(value));
      else if (IsText(key, kKeys[kMaxFish])) MaxFish(ValueToLong(value));
      else if (IsText(key, kKeys[kStartSample])) StartSample(ValueToLong(value));
      else if (IsText(key, kKeys[kEndSample])) EndSample(ValueToLong(value));
      else if (IsText(key, kKeys[kSampleSize])) SampleSize(ValueToLong(value));
      else if (IsText(key, kKeys[kLFMin])) LFMin(ValueToDouble(value));
      else if (IsText(key, kKeys[kLFMax])) LFMax(ValueToDouble(value));
      else if (IsText(key, kKeys[kLFStep])) LFStep(ValueToDouble(value));
      else if (IsText(key, kKeys[kLc50])) Lc50(ValueToDouble(value));
      else if (IsText(key, kKeys[kLc75])) Lc75(ValueToDouble(value));
      else if (IsText(key, kKeys[kNumPairs])) NumPairs(ValueToLong(value));
      else if (IsText(key, kKeys[kUseManagement])) UseManagement(ValueToBool(value));
      else if (IsText(key, kKeys[kUseCovariance])) UseCovariance(ValueToBool(value));
    });
  }
  if (entered_[kNumPairs]) {
    step([&] {
      pairs = clsRWParameters().ReadParameters(name_, 14 + 2 * NumPairs(), FileName);
    });
    schedule_.ReadPairs(pairs, 15, "ReadParameters", kOwner);
  }
  CovarGrowth()->ReadParameters(FileName);
}

void clsLengthFrequency::Copy(clsLengthFrequency& x) {
  const auto step = [](auto&& body) { fishing::Trapped("SUB", "Copy", kOwner, body); };
  step([&] { x.Name(name_); });
  if (entered_[kStartF]) x.StartF(startF_);
  if (entered_[kNumYears]) x.NumYears(numYears_);
  if (entered_[kMaxFish]) x.MaxFish(maxFish_);
  if (entered_[kStartSample]) x.StartSample(startSample_);
  if (entered_[kEndSample]) x.EndSample(endSample_);
  if (entered_[kSampleSize]) x.SampleSize(sampleSize_);
  if (entered_[kLFMin]) x.LFMin(lfMin_);
  if (entered_[kLFMax]) x.LFMax(lfMax_);
  if (entered_[kLFStep]) x.LFStep(lfStep_);
  if (entered_[kLc50]) x.Lc50(lc50_);
  if (entered_[kLc75]) x.Lc75(lc75_);
  if (entered_[kNumPairs]) step([&] { x.NumPairs(NumPairs()); });
  if (entered_[kUseManagement]) x.UseManagement(useManagement_);
  if (entered_[kUseCovariance]) x.UseCovariance(useCovariance_);
  CovarGrowth()->Copy(*x.CovarGrowth());
  for (long col = 0; col <= 1; ++col) {
    for (long row = 0; row < NumPairs(); ++row) {
      step([&] { x.FData(col, row, FData(col, row)); });
    }
  }
}

std::optional<double> clsLengthFrequency::CalculateLc50() {
  std::optional<double> result;
  fishing::Trapped("FUNCTION", "CalculateLc50", kOwner, [&] {
    clsAgesAndLengths& ages = *AgesAndLengths();
    const auto mean = [](clsDualval& value, const char* name) {
      // A mean never entered is no length or age to calculate from.
      if (!value.MeanEntered()) throw RaisedError(100, std::string(name) + " missing");
      return value.Mean();
    };
    if (ages.CaptureAgeOrLength() == alEnterLength) {
      result = mean(*ages.Lc(), "Lc");
      return;
    }
    clsVonBertalanffy& growth = *VonBertalanffy();
    const double tc = mean(*ages.Tc(), "Tc");
    result = growth.Length(tc, Value(mean(*growth.Linfinity(), "Linfinity")),
                           Value(mean(*growth.K(), "K")), Value(mean(*growth.T0(), "T0")));
  });
  if (result && !std::isfinite(*result)) result.reset();
  return result;
}

void clsLengthFrequency::SetSelectivityParams() {
  fishing::Trapped("SUB", "SetSelectivityParams", kOwner, [&] {
    if (!(lc75_ > lc50_)) lc75_ = lc75_ * 1.0001;
  });
  // The raised Lc75 is not compared again.
  UpdateSelectivity(lc75_, false);
}

// The coefficients for the present Lc50 and an Lc75 raised as SetSelectivityParams raises it,
// without storing that Lc75: the setters keep the coefficients current in any order of setting.
void clsLengthFrequency::UpdateSelectivity(double lc75, bool raise) {
  if (raise && !(lc75 > lc50_)) lc75 = lc75 * 1.0001;
  const double a = kLn3 * lc50_ / (lc75 - lc50_);
  // -a / Lc50 is -ln 3 / (Lc75 - Lc50), which also holds at an Lc50 of 0.
  const double b = lc50_ != 0 ? -a / lc50_ : -kLn3 / (lc75 - lc50_);
  if (std::isfinite(a) && std::isfinite(b)) {
    a_ = a;
    b_ = b;
    return;
  }
  fishing::Trapped("SUB", "SetSelectivityParams", kOwner, [] {
    throw RaisedError(11, "Division by zero");
  });
  a_ = 0;
  b_ = -kKnifeEdgeSlope;
}

double clsLengthFrequency::Selectivity(double Length) const noexcept {
  if (!(Length >= 0)) return 0;
  const double x = a_ + b_ * Length;
  if (x > 80) return 0;
  if (x < -80) return 1;
  return 1 / (1 + std::exp(x));
}
