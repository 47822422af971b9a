#pragma once
#include <cstdint>
#include <string>

namespace errors {
struct TrapSite;
}

enum DistributionTypeEnum : std::int32_t {
  uncDTNone = -1,
  uncDTNormal = 0,
  uncDTLognormal = 1,
  uncDTUniform = 2,
};

// One model parameter, exact or drawn from a distribution within exclusive limits. Value()
// returns the same draw until the next GenerateNewValue or until a property change makes a new
// draw due.
class clsDualval {
 public:
  clsDualval();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  // Presents the value as the von Bertalanffy t0: its spread is a standard deviation, in the
  // distribution dialog and in the draws.
  void T0(bool t0) { t0Mode_ = t0; }

  // Setters store the value and mark it entered; refusals raise error 31, 40 or 100 and store
  // nothing.
  void UseUncertain(bool useUncertain);
  bool UseUncertain() const { return useUncertain_; }
  void Mean(double mean);
  double Mean() const { return mean_; }
  void DistributionType(DistributionTypeEnum type);
  DistributionTypeEnum DistributionType() const { return distributionType_; }
  void CV(double cv);
  double CV() const { return cv_; }
  void Range(double range);
  double Range() const { return range_; }
  void LowerLimit(double limit);
  double LowerLimit() const { return lowerLimit_; }
  void UpperLimit(double limit);
  double UpperLimit() const { return upperLimit_; }
  void Dimmed(bool dimmed);
  bool Dimmed() const { return dimmed_; }

  // Makes the value exact: UseUncertain False, then Mean.
  void Value(double value);
  // The exact value or the current draw; draws first when a new draw is due.
  double Value();

  bool MeanEntered() const { return meanEntered_; }
  bool RangeEntered() const { return rangeEntered_; }
  bool LowerLimitEntered() const { return lowerLimitEntered_; }
  bool UpperLimitEntered() const { return upperLimitEntered_; }

  // The block named Name with eight pairs after the name. Reading clears every entered flag first.
  void ReadParameters(const std::string& FileName);
  // False when the block could not be written whole.
  bool WriteParameters(const std::string& FileName) const;

  // Copies Name and every entered property through the target's setters; a refused property is
  // logged and skipped.
  void CopyTo(clsDualval& TargetObj) const;
  void CopyFrom(const clsDualval& SourceObj);

  // The distribution dialog: 0 cancelled, 1 read-only, 2 altered, 3 not changed. Defined with the
  // dialog.
  short Show(const std::string& strAddToCaption = "");

  bool AllPropertiesEntered() const;
  void SetNothingEntered();
  void GenerateNewValue();
  // Compares the stored numbers and choices, not Name, Dimmed or the entered flags.
  bool Equals(const clsDualval& x) const;
  // Checks x against the entered limits; the message goes to ErrorString when one is given.
  bool IsValid(double x, std::string* ErrorString = nullptr,
               const std::string& VarName = "Variable") const;

  // Normal and lognormal draws give up after this many values outside the limits.
  static constexpr int kMaxDrawAttempts = 10000;

 private:
  double RandomValue();
  double NormalRandomValue();
  double LogNormalRandomValue();
  double UniformRandomValue();
  std::string LimitsText() const;
  std::string AttemptsText() const;
  double GiveUpDraw(const errors::TrapSite& site, const std::string& reason);
  // True for the first box a draw of this value shows since the random stream restarted.
  bool FirstBoxOfDraws();

  std::string name_ = "clsDualval";
  bool useUncertain_ = false;
  double mean_ = 0;
  DistributionTypeEnum distributionType_ = uncDTNone;
  double cv_ = 0;
  double range_ = 0;
  double lowerLimit_ = 0;
  double upperLimit_ = 0;
  bool dimmed_ = false;
  bool t0Mode_ = false;
  double currentValue_ = 0;
  bool newDrawDue_ = true;
  // Whether a draw showed a box, and at which restart of the random stream.
  bool drawBoxShown_ = false;
  long drawBoxShownAtRestart_ = 0;

  bool useUncertainEntered_ = false;
  bool distributionTypeEntered_ = false;
  bool meanEntered_ = false;
  bool cvEntered_ = false;
  bool rangeEntered_ = false;
  bool lowerLimitEntered_ = false;
  bool upperLimitEntered_ = false;
  bool dimmedEntered_ = false;
};
