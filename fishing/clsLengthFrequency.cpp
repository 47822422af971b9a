/*
 * Holds the length-frequency settings, each with an entered flag, together with a year-by-F
 * schedule and four lazily made growth components. A constexpr table of settings drives writing,
 * reading by key and copying. Its order must match the entered-flag indexes. The Lc50 and Lc75
 * setters keep the logistic coefficients a_ and b_ current, and Selectivity reads only those. The
 * covariance component is written, read and copied as its own block after this one.
 */
#include "fishing/clsLengthFrequency.h"

#include <cmath>
#include <iterator>
#include <type_traits>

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
// At Lc50 the exponent is 0, and at Lc75 it must be -ln 3, so that the odds of capture are 3 to 1
// there.
const double kLn3 = std::log(3.0);
// Selectivity per cm when Lc50 and Lc75 coincide at 0: a knife edge, every fish caught.
constexpr double kKnifeEdgeSlope = 1e6;

template <typename T>
std::shared_ptr<T>& Held(std::shared_ptr<T>& slot) {
  // Made on first access and kept, so each accessor returns a non-null pointer that the code below
  // dereferences freely.
  if (!slot) slot = std::make_shared<T>();
  return slot;
}

using LF = clsLengthFrequency;

template <typename T>
T FromValue(const Value& value) {
  // The conversion is chosen at compile time; any other type fails the static_assert.
  if constexpr (std::is_same_v<T, double>) {
    return ValueToDouble(value);
  } else if constexpr (std::is_same_v<T, long>) {
    return ValueToLong(value);
  } else {
    static_assert(std::is_same_v<T, bool>);
    return ValueToBool(value);
  }
}

// One setting of the block: its key, the value it writes, how a value read is stored and how it
// is copied to another set of settings.
struct Setting {
  const char* key;
  Value (*get)(const LF&);
  void (*set)(LF&, const Value&);
  void (*copy)(const LF&, LF&);
};

template <typename T, T (LF::*Get)() const, void (LF::*Set)(T)>
constexpr Setting Entry(const char* key) {
  return {key, [](const LF& lf) { return Value((lf.*Get)()); },
          [](LF& lf, const Value& value) { (lf.*Set)(FromValue<T>(value)); },
          [](const LF& from, LF& to) { (to.*Set)((from.*Get)()); }};
}

// Pairs 2 to 15 of the block, in the order of the entered flags.
constexpr Setting kSettings[] = {
    Entry<double, &LF::StartF, &LF::StartF>("LF StartF"),
    Entry<long, &LF::NumYears, &LF::NumYears>("LF NumYears"),
    Entry<long, &LF::MaxFish, &LF::MaxFish>("LF MaxFish"),
    Entry<long, &LF::StartSample, &LF::StartSample>("LF StartSample"),
    Entry<long, &LF::EndSample, &LF::EndSample>("LF EndSample"),
    Entry<long, &LF::SampleSize, &LF::SampleSize>("LF SampleSize"),
    Entry<double, &LF::LFMin, &LF::LFMin>("LFMin"),
    Entry<double, &LF::LFMax, &LF::LFMax>("LFMax"),
    Entry<double, &LF::LFStep, &LF::LFStep>("LFStep"),
    Entry<double, &LF::Lc50, &LF::Lc50>("Lc50"),
    Entry<double, &LF::Lc75, &LF::Lc75>("Lc75"),
    Entry<long, &LF::NumPairs, &LF::NumPairs>("NumPairs"),
    Entry<bool, &LF::UseManagement, &LF::UseManagement>("UseManagement"),
    Entry<bool, &LF::UseCovariance, &LF::UseCovariance>("UseCovariance")};

}  // namespace

clsLengthFrequency::clsLengthFrequency() {
  SetNothingEntered();
  name_ = "clsLengthFrequency";
}

clsLengthFrequency::~clsLengthFrequency() = default;

void clsLengthFrequency::StartF(double value) {
  startF_ = value;
  entered_[kStartF] = true;
}
void clsLengthFrequency::NumYears(long value) {
  numYears_ = value;
  entered_[kNumYears] = true;
}
void clsLengthFrequency::MaxFish(long value) {
  maxFish_ = value;
  entered_[kMaxFish] = true;
}
void clsLengthFrequency::StartSample(long value) {
  startSample_ = value;
  entered_[kStartSample] = true;
}
void clsLengthFrequency::EndSample(long value) {
  endSample_ = value;
  entered_[kEndSample] = true;
}
void clsLengthFrequency::SampleSize(long value) {
  sampleSize_ = value;
  entered_[kSampleSize] = true;
}
void clsLengthFrequency::LFMin(double value) {
  lfMin_ = value;
  entered_[kLFMin] = true;
}
void clsLengthFrequency::LFMax(double value) {
  lfMax_ = value;
  entered_[kLFMax] = true;
}
void clsLengthFrequency::LFStep(double value) {
  lfStep_ = value;
  entered_[kLFStep] = true;
}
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
    // Everything runs in one trap, so a setter that raises skips the remaining defaults. The
    // setters mark their flags again, leaving only UseManagement and UseCovariance unentered, with
    // their values not reset.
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
    // Lc50 is set while Lc75 still holds its old value; Lc75(4) then recomputes, giving a = ln 3 *
    // 0.3 / 3.7 ≈ 0.0891 and b = -ln 3 / 3.7 ≈ -0.297.
    Lc50(0.3);
    Lc75(4);
    NumPairs(1);
    // NumPairs(1) keeps the first row's values; Reset then makes it (1, 0.2).
    schedule_.Reset(1, 0.2);
  });
}

bool clsLengthFrequency::AllPropertiesEntered() {
  for (bool flag : entered_) {
    if (!flag) return false;
  }
  // The covariance values count only when UseCovariance is on.
  return !useCovariance_ || CovarGrowth()->AllPropertiesEntered();
}

bool clsLengthFrequency::WriteParameters(const std::string& FileName) {
  static_assert(std::size(kSettings) == std::size_t{kFlags});
  bool written = false;
  fishing::Trapped("SUB", "WriteParameters", kOwner, [&] {
    // One name pair, 14 settings and two pairs per schedule row: with one row that makes 17 pairs,
    // the schedule starting at pair 16.
    PairArray pairs(1 + kFlags + 2 * static_cast<int>(NumPairs()));
    pairs.Set(1, std::string("Name"), name_);
    for (int i = 0; i < kFlags; ++i) {
      pairs.Set(2 + i, std::string(kSettings[i].key),
                modUsefulFunctions::ValueOrNoValueSaved(kSettings[i].get(*this), entered_[i]));
    }
    schedule_.WritePairs(pairs, 2 + kFlags);
    written = clsRWParameters().WriteParameters(pairs, FileName);
  });
  // The covariance block is written even when this block failed, and the result is true only when
  // both were written.
  const bool covar = CovarGrowth()->WriteParameters(FileName);
  return written && covar;
}

void clsLengthFrequency::ReadParameters(const std::string& FileName) {
  const auto step = [](auto&& body) { fishing::Trapped("SUB", "ReadParameters", kOwner, body); };
  PairArray pairs;
  step([&] { pairs = clsRWParameters().ReadParameters(name_, long{kFlags}, FileName); });
  // Defaults are restored after the first read, so a setting absent from the block or saved as "No
  // value saved" keeps its default.
  SetNothingEntered();
  // Settings are matched by key, not by position; each pair has its own trap, so a value that
  // fails to convert is logged and the rest are still read.
  for (int p = 1; p <= kFlags && p <= pairs.LastRow(); ++p) {
    step([&] {
      const Value& value = pairs.Val(p);
      if (modUsefulFunctions::IsNoValueSaved(value)) return;
      const Value& key = pairs.Key(p);
      for (const Setting& setting : kSettings) {
        if (IsText(key, setting.key)) {
          setting.set(*this, value);
          break;
        }
      }
    });
  }
  if (entered_[kNumPairs]) {
    step([&] {
      // With the count known, the block is read again at its full length, 14 + 2 per row, for
      // example 20 pairs for three rows.
      pairs = clsRWParameters().ReadParameters(name_, kFlags + 2 * NumPairs(), FileName);
    });
    schedule_.ReadPairs(pairs, 1 + kFlags, "ReadParameters", kOwner);
  }
  CovarGrowth()->ReadParameters(FileName);
}

void clsLengthFrequency::Copy(clsLengthFrequency& x) {
  const auto step = [](auto&& body) { fishing::Trapped("SUB", "Copy", kOwner, body); };
  step([&] { x.Name(name_); });
  // Only the number of pairs can refuse its value; a refusal is logged and the rest copied.
  for (int i = 0; i < kFlags; ++i) {
    if (entered_[i]) step([&] { kSettings[i].copy(*this, x); });
  }
  // Covariance values are copied whatever UseCovariance says.
  CovarGrowth()->Copy(*x.CovarGrowth());
  // The schedule goes last, so x already has the copied row count; column 0 is the year, 1 the F.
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
    // With alEnterLength, the Lc mean is the answer; otherwise it is the von Bertalanffy length at
    // the Tc mean, using the means of Linfinity, K and T0.
    if (ages.CaptureAgeOrLength() == alEnterLength) {
      result = mean(*ages.Lc(), "Lc");
      return;
    }
    clsVonBertalanffy& growth = *VonBertalanffy();
    const double tc = mean(*ages.Tc(), "Tc");
    result = growth.Length(tc, Value(mean(*growth.Linfinity(), "Linfinity")),
                           Value(mean(*growth.K(), "K")), Value(mean(*growth.T0(), "T0")));
  });
  // A trapped error leaves the result empty and a non-finite length is emptied too, so callers get
  // either a finite value or nothing.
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
  // lc75 is a copy, so the stored Lc75 keeps its entered value for the next recomputation; Lc50 =
  // Lc75 = 5 raises it to 5.0005, giving a ≈ 10986 and b ≈ -2197.
  if (raise && !(lc75 > lc50_)) lc75 = lc75 * 1.0001;
  const double a = kLn3 * lc50_ / (lc75 - lc50_);
  // -a / Lc50 is -ln 3 / (Lc75 - Lc50), which also holds at an Lc50 of 0.
  const double b = lc50_ != 0 ? -a / lc50_ : -kLn3 / (lc75 - lc50_);
  // Non-finite, for example, at Lc50 = Lc75 = 0, where raising leaves the difference at 0.
  if (std::isfinite(a) && std::isfinite(b)) {
    a_ = a;
    b_ = b;
    return;
  }
  // The division error is only logged, not passed on; the knife edge then gives x = -1e6 * Length,
  // which falls below -80 for any length above 8e-5.
  fishing::Trapped("SUB", "SetSelectivityParams", kOwner,
                   [] { throw RaisedError(11, "Division by zero"); });
  a_ = 0;
  b_ = -kKnifeEdgeSlope;
}

double clsLengthFrequency::Selectivity(double Length) const noexcept {
  // A negative or NaN length selects nothing.
  if (!(Length >= 0)) return 0;
  const double x = a_ + b_ * Length;
  // Beyond ±80 the logistic is taken as exactly 0 or 1, which keeps exp from overflowing. With the
  // defaults, length 0.3 gives x = 0 and 0.5, and length 4 gives x = -ln 3 and 0.75.
  if (x > 80) return 0;
  if (x < -80) return 1;
  return 1 / (1 + std::exp(x));
}
