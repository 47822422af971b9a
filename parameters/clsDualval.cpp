/*
 * Holds one model parameter that is either a fixed mean or a draw from a normal, lognormal or
 * uniform distribution, within optional exclusive limits. Each setter records an entered flag and,
 * where the change affects the result, marks a new draw due. Value() then draws lazily through
 * GenerateNewValue and RandomValue: the normal and lognormal draws reject values outside the
 * limits and give up through GiveUpDraw. The setters raise their errors to the caller, while the
 * drawing, copying and file methods handle theirs under the trap sites declared below.
 * WriteParameters and ReadParameters store the properties as named pairs of a block found by the
 * value's name.
 */
#include "parameters/clsDualval.h"

#include <cmath>
#include <optional>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "errors/TrappedError.h"
#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/ValueLimits.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/Numbers.h"

namespace {

namespace muf = modUsefulFunctions;

constexpr const char* kOwner = "clsDualval";
constexpr const char* kDeliverable = "Quendry.dll";

const errors::TrapSite kRead{"SUB", "ReadParameters", kOwner, kDeliverable};
const errors::TrapSite kWrite{"SUB", "WriteParameters", kOwner, kDeliverable};
const errors::TrapSite kCopyTo{"SUB", "CopyTo", kOwner, kDeliverable};
const errors::TrapSite kCopyFrom{"SUB", "CopyFrom", kOwner, kDeliverable};
const errors::TrapSite kGenerate{"SUB", "GenerateNewValue", kOwner, "Quendry"};
const errors::TrapSite kNormal{"", "NormalRandomValue", kOwner, kDeliverable};
const errors::TrapSite kLogNormal{"FUNCTION", "LogNormalRandomValue", kOwner, kDeliverable};
const errors::TrapSite kUniform{"FUNCTION", "UniformRandomValue", kOwner, kDeliverable};
// This handler names neither class nor deliverable.
const errors::TrapSite kRandomValue{"FUNCTION", "RandomValue", "", ""};

std::string Num(double number) { return platform::FormatUserNumber(number, 15); }

}  // namespace

clsDualval::clsDualval() {
  // Both calls go through the setters, so a new value already counts DistributionType and Dimmed
  // as entered.
  DistributionType(uncDTNone);
  Dimmed(false);
}

void clsDualval::UseUncertain(bool useUncertain) {
  useUncertain_ = useUncertain;
  useUncertainEntered_ = true;
  // Any change of uncertainty or mean makes the next Value() draw again.
  newDrawDue_ = true;
}

void clsDualval::Mean(double mean) {
  mean_ = mean;
  meanEntered_ = true;
  newDrawDue_ = true;
}

void clsDualval::DistributionType(DistributionTypeEnum type) {
  if (type < uncDTNone || type > uncDTUniform) {
    throw RaisedError(40, "Distribution type not allowed.");
  }
  distributionType_ = type;
  distributionTypeEntered_ = true;
  // The type changes the result only while uncertainty is on.
  if (useUncertain_) newDrawDue_ = true;
}

void clsDualval::CV(double cv) {
  if (!(cv > 0)) throw RaisedError(31, "CV must be greater than zero");
  cv_ = cv;
  cvEntered_ = true;
  // The CV marks a new draw only where the current result uses it: uncertainty on, with a normal
  // or lognormal distribution.
  if (useUncertainEntered_ && useUncertain_ &&
      (distributionType_ == uncDTNormal || distributionType_ == uncDTLognormal)) {
    newDrawDue_ = true;
  }
}

void clsDualval::Range(double range) {
  if (!(range > 0)) throw RaisedError(31, "Range must be greater than zero");
  range_ = range;
  rangeEntered_ = true;
  if (useUncertainEntered_ && useUncertain_ && distributionType_ == uncDTUniform) {
    newDrawDue_ = true;
  }
}

void clsDualval::LowerLimit(double limit) {
  // Equal limits are refused. Only a limit already entered is checked, so after SetNothingEntered
  // a stored limit left over from before cannot refuse a new one.
  if (upperLimitEntered_ && limit >= upperLimit_) {
    throw RaisedError(100,
                      "Lower limit must be smaller than upper limit (" + Num(upperLimit_) + ")");
  }
  lowerLimit_ = limit;
  lowerLimitEntered_ = true;
  newDrawDue_ = true;
}

void clsDualval::UpperLimit(double limit) {
  if (lowerLimitEntered_ && limit <= lowerLimit_) {
    throw RaisedError(100,
                      "Upper limit must be greater than lower limit (" + Num(lowerLimit_) + ")");
  }
  upperLimit_ = limit;
  upperLimitEntered_ = true;
  newDrawDue_ = true;
}

void clsDualval::Dimmed(bool dimmed) {
  dimmed_ = dimmed;
  dimmedEntered_ = true;
}

void clsDualval::Value(double value) {
  // Turning uncertainty off first makes the next Value() return this number itself.
  UseUncertain(false);
  Mean(value);
}

double clsDualval::Value() {
  // A draw is kept until a setter marks a new one due, so repeated reads return the same number.
  if (newDrawDue_) {
    GenerateNewValue();
    newDrawDue_ = false;
  }
  return currentValue_;
}

bool clsDualval::AllPropertiesEntered() const {
  if (!useUncertainEntered_ || !meanEntered_) return false;
  // Without uncertainty only UseUncertain and Mean are needed; with it, the spread that its
  // distribution uses is needed too. The None type passes here, and RandomValue refuses it later
  // with error 37.
  if (!useUncertain_) return true;
  switch (distributionType_) {
    case uncDTNormal:
    case uncDTLognormal:
      return cvEntered_;
    case uncDTUniform:
      return rangeEntered_;
    default:
      return true;
  }
}

// Only the flags are cleared. The stored numbers stay and still take part in Equals.
void clsDualval::SetNothingEntered() {
  useUncertainEntered_ = false;
  distributionTypeEntered_ = false;
  meanEntered_ = false;
  cvEntered_ = false;
  rangeEntered_ = false;
  lowerLimitEntered_ = false;
  upperLimitEntered_ = false;
  dimmedEntered_ = false;
}

void clsDualval::GenerateNewValue() {
  try {
    if (!AllPropertiesEntered()) {
      throw RaisedError(100, "Some properties are missing, unable to reset value");
    }
    currentValue_ = useUncertain_ ? RandomValue() : mean_;
    newDrawDue_ = false;
  } catch (...) {
    errors::TrapError(kGenerate);
  }
}

double clsDualval::RandomValue() {
  try {
    if (!AllPropertiesEntered()) throw RaisedError(36, "All parameters have not been entered");
    switch (distributionType_) {
      case uncDTNormal:
        return NormalRandomValue();
      case uncDTLognormal:
        return LogNormalRandomValue();
      case uncDTUniform:
        return UniformRandomValue();
      default:
        throw RaisedError(37, "Selected distribution type is 'None'");
    }
  } catch (...) {
    // Every failure of the draw, including the two raised above, is reported here, and the draw
    // then yields 0.
    errors::ReportError(kRandomValue, true);
    return 0;
  }
}

std::string clsDualval::LimitsText() const {
  // Example: limits 0 and 1 on a value named p give "0 < p < 1". One limit gives "p > 0" or "p <
  // 1", and no limit gives an empty text.
  if (lowerLimitEntered_ && upperLimitEntered_) {
    return Num(lowerLimit_) + " < " + name_ + " < " + Num(upperLimit_);
  }
  if (lowerLimitEntered_) return name_ + " > " + Num(lowerLimit_);
  if (upperLimitEntered_) return name_ + " < " + Num(upperLimit_);
  return "";
}

// A distribution that hardly ever falls within the limits would keep the run drawing for ever:
// after kMaxDrawAttempts the mean stands in for the draw, or the nearest limit when the mean lies
// outside them. Every give-up is logged; the user sees it only as the first box of the value's
// draws since the stream restarted, not once for each of a thousand simulations.
double clsDualval::GiveUpDraw(const errors::TrapSite& site, const std::string& reason) {
  double used = mean_;
  std::string what = "the mean ";
  // Example: mean 5 with lower limit 10 uses 10, and a mean between the limits is used as it is.
  // An entered lower limit always lies below an entered upper one, so at most one branch applies.
  if (lowerLimitEntered_ && mean_ <= lowerLimit_) {
    used = lowerLimit_;
    what = "the lower limit ";
  } else if (upperLimitEntered_ && mean_ >= upperLimit_) {
    used = upperLimit_;
    what = "the upper limit ";
  }
  errors::ReportRaised(site, 100, reason + "; " + what + Num(used) + " was used instead",
                       FirstBoxOfDraws());
  return used;
}

bool clsDualval::FirstBoxOfDraws() {
  const long restarts = muf::RandomRestarts();
  // Example: while RandomRestarts reports 3, the first call returns true and later calls return
  // false, until the count changes.
  const bool first = !drawBoxShown_ || drawBoxShownAtRestart_ != restarts;
  drawBoxShown_ = true;
  drawBoxShownAtRestart_ = restarts;
  return first;
}

std::string clsDualval::AttemptsText() const {
  return "No value of " + name_ + " within its limits (" + LimitsText() + ") was drawn in " +
         std::to_string(kMaxDrawAttempts) + " attempts";
}

double clsDualval::NormalRandomValue() {
  std::string message;
  if (!IsValid(mean_, &message, "Mean")) errors::ReportRaised(kNormal, 100, message, false);
  if (!(cv_ > 0)) errors::ReportRaised(kNormal, 100, "CV must be positive", false);
  // In T0 mode the spread was entered as a standard deviation: the mean may be 0 or negative.
  const double sd = t0Mode_ ? cv_ : std::fabs(cv_ * mean_);
  for (int attempt = 0; attempt < kMaxDrawAttempts; ++attempt) {
    const double x = muf::RanNorm() * sd + mean_;
    // A draw outside the limits is rejected and drawn again, so accepted values follow the
    // distribution cut at the limits.
    if (IsValid(x)) return x;
  }
  return GiveUpDraw(kNormal, AttemptsText());
}

double clsDualval::LogNormalRandomValue() {
  std::string message;
  if (!IsValid(mean_, &message, "Mean")) {
    errors::ReportRaised(kLogNormal, 100, message, FirstBoxOfDraws());
  }
  if (!(cv_ > 0)) errors::ReportRaised(kLogNormal, 100, "Error: CV <= 0", FirstBoxOfDraws());
  if (lowerLimitEntered_) {
    // The mode of the lognormal for this mean and CV. Example: mean 10 and CV 1 give 10 / 2^1.5,
    // about 3.54, which is below a lower limit of 5, so the peak of the density lies outside the
    // limits.
    const double mode = mean_ / std::pow(cv_ * cv_ + 1, 1.5);
    if (mode < lowerLimit_) {
      std::string text = "CV probably too high, maximum probability is below the lower limit (" +
                         Num(lowerLimit_) + ").";
      // The CV at which the mode equals the lower limit, solved from the line above. With mean 10
      // and lower limit 5, sqrt(2^(2/3) - 1) is about 0.766. A mean below a positive lower limit
      // gives the root of a negative number, which is not finite, so no hint is added.
      const double largest = std::sqrt(std::pow(mean_ / lowerLimit_, 2.0 / 3.0) - 1);
      if (std::isfinite(largest)) {
        text += "\rAllowed values: CV < " + Num(muf::RoundSigDigits(largest, 3));
      }
      errors::ReportRaised(kLogNormal, 100, text, FirstBoxOfDraws());
    }
  }
  // The spread passed to RanLogNorm is a standard deviation, CV x |mean|.
  const double sd = std::fabs(cv_ * mean_);
  for (int attempt = 0; attempt < kMaxDrawAttempts; ++attempt) {
    double x = 0;
    try {
      x = muf::RanLogNorm(mean_, sd);
    } catch (...) {
      // A mean at or below 0 fails every attempt alike: give up at once.
      const TrappedError error = TrappedError::FromCurrentException();
      return GiveUpDraw(kLogNormal, std::to_string(error.Number) + " " + error.Description +
                                        ": no lognormal value of " + name_ + " can have the mean " +
                                        Num(mean_));
    }
    if (IsValid(x)) return x;
  }
  return GiveUpDraw(kLogNormal, AttemptsText());
}

double clsDualval::UniformRandomValue() {
  if (!(range_ > 0)) errors::ReportRaised(kUniform, 100, "Error: Range <= 0", false);
  // Example: mean 10 and range 4 draw once from 8 to 12. There is no redraw loop here, so the
  // limits are checked only against the two ends.
  const double low = mean_ - range_ / 2;
  const double high = mean_ + range_ / 2;
  if (lowerLimitEntered_ && !(low > lowerLimit_)) {
    errors::ReportRaised(
        kUniform, 100, "A portion of the uniform range is smaller than " + Num(lowerLimit_), false);
  }
  if (upperLimitEntered_ && high >= upperLimit_) {
    errors::ReportRaised(
        kUniform, 100, "A portion of the uniform range is greater than " + Num(upperLimit_), false);
  }
  return muf::RanUnifrom(low, high);
}

bool clsDualval::Equals(const clsDualval& x) const {
  // Only these seven settings are compared; the name, Dimmed and the entered flags are not.
  return useUncertain_ == x.useUncertain_ && mean_ == x.mean_ &&
         distributionType_ == x.distributionType_ && cv_ == x.cv_ && range_ == x.range_ &&
         lowerLimit_ == x.lowerLimit_ && upperLimit_ == x.upperLimit_;
}

bool clsDualval::IsValid(double x, std::string* ErrorString, const std::string& VarName) const {
  const std::string message = valuelimits::LimitMessage(
      x, lowerLimitEntered_ ? std::optional(lowerLimit_) : std::nullopt,
      upperLimitEntered_ ? std::optional(upperLimit_) : std::nullopt, VarName);
  // The message is optional: pass null to test the number only.
  if (ErrorString != nullptr) *ErrorString = message;
  return message.empty();
}

void clsDualval::CopyTo(clsDualval& TargetObj) const {
  // The target may be this value itself; read each property before storing it.
  errors::RunTrapped(kCopyTo, [&] { TargetObj.Name(std::string(name_)); });
  // Each property is copied under its own trap, so a setter the target refuses, such as a lower
  // limit not below the target's entered upper limit, is trapped and the remaining properties
  // still copy. A property not entered here is left as the target has it.
  if (useUncertainEntered_)
    errors::RunTrapped(kCopyTo, [&] { TargetObj.UseUncertain(useUncertain_); });
  if (meanEntered_) errors::RunTrapped(kCopyTo, [&] { TargetObj.Mean(mean_); });
  if (distributionTypeEntered_) {
    errors::RunTrapped(kCopyTo, [&] { TargetObj.DistributionType(distributionType_); });
  }
  if (cvEntered_) errors::RunTrapped(kCopyTo, [&] { TargetObj.CV(cv_); });
  if (rangeEntered_) errors::RunTrapped(kCopyTo, [&] { TargetObj.Range(range_); });
  if (lowerLimitEntered_) errors::RunTrapped(kCopyTo, [&] { TargetObj.LowerLimit(lowerLimit_); });
  if (upperLimitEntered_) errors::RunTrapped(kCopyTo, [&] { TargetObj.UpperLimit(upperLimit_); });
  if (dimmedEntered_) errors::RunTrapped(kCopyTo, [&] { TargetObj.Dimmed(dimmed_); });
}

void clsDualval::CopyFrom(const clsDualval& SourceObj) {
  errors::RunTrapped(kCopyFrom, [&] { SourceObj.CopyTo(*this); });
}

bool clsDualval::WriteParameters(const std::string& FileName) const {
  try {
    PairArray pairs(9);
    // The name is always written, because ReadParameters finds the block by it. Each other
    // property goes through ValueOrNoValueSaved together with its entered flag.
    pairs.Set(1, std::string("Name"), name_);
    pairs.Set(2, std::string("UseUncertain"),
              muf::ValueOrNoValueSaved(useUncertain_, useUncertainEntered_));
    pairs.Set(3, std::string("Mean"), muf::ValueOrNoValueSaved(mean_, meanEntered_));
    pairs.Set(
        4, std::string("DistributionType"),
        muf::ValueOrNoValueSaved(static_cast<long>(distributionType_), distributionTypeEntered_));
    pairs.Set(5, std::string("CV"), muf::ValueOrNoValueSaved(cv_, cvEntered_));
    pairs.Set(6, std::string("Range"), muf::ValueOrNoValueSaved(range_, rangeEntered_));
    pairs.Set(7, std::string("LowerLimit"),
              muf::ValueOrNoValueSaved(lowerLimit_, lowerLimitEntered_));
    pairs.Set(8, std::string("UpperLimit"),
              muf::ValueOrNoValueSaved(upperLimit_, upperLimitEntered_));
    pairs.Set(9, std::string("Dimmed"), muf::ValueOrNoValueSaved(dimmed_, dimmedEntered_));
    clsRWParameters writer;
    // The writer's result is returned; a trapped error returns false.
    return writer.WriteParameters(pairs, FileName);
  } catch (...) {
    errors::TrapError(kWrite);
    return false;
  }
}

void clsDualval::ReadParameters(const std::string& FileName) {
  PairArray pairs;
  errors::RunTrapped(kRead, [&] {
    clsRWParameters reader;
    // The count 8 matches the eight properties after Name that WriteParameters writes.
    pairs = reader.ReadParameters(name_, 8L, FileName);
  });
  // The flags are cleared after the read and before the pairs are applied, so only the properties
  // the block holds count as entered.
  SetNothingEntered();
  for (int i = 1; i <= 8; ++i) {
    // Each pair runs under its own trap, so a refused or unconvertible value skips only its own
    // property. Keys are matched by text, not by position, and unknown keys are ignored.
    errors::RunTrapped(kRead, [&] {
      const ::Value& key = pairs.Key(i);
      const ::Value& value = pairs.Val(i);
      if (muf::IsNoValueSaved(value)) return;
      if (IsText(key, "UseUncertain")) {
        UseUncertain(ValueToBool(value));
      } else if (IsText(key, "Mean")) {
        Mean(ValueToDouble(value));
      } else if (IsText(key, "DistributionType")) {
        // A number outside the enumeration is refused by the setter with error 40.
        DistributionType(static_cast<DistributionTypeEnum>(ValueToLong(value)));
      } else if (IsText(key, "CV")) {
        CV(ValueToDouble(value));
      } else if (IsText(key, "Range")) {
        Range(ValueToDouble(value));
      } else if (IsText(key, "LowerLimit")) {
        LowerLimit(ValueToDouble(value));
      } else if (IsText(key, "UpperLimit")) {
        UpperLimit(ValueToDouble(value));
      } else if (IsText(key, "Dimmed")) {
        Dimmed(ValueToBool(value));
      }
    });
  }
}
