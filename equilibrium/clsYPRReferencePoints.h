#pragma once
#include <string>

#include "equilibrium/BiomassTargets.h"

// Which per-recruit reference points a run computes, and with which target fractions. Nothing is
// refused here: the range 0 to 1 of the fractions is the dialog's rule.
class clsYPRReferencePoints : public BiomassTargets {
 public:
  clsYPRReferencePoints();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }

  void DoMaximumYPR(bool value) { doMaximumYPR_.Set(value); }
  bool DoMaximumYPR() const { return doMaximumYPR_.Get(); }
  void DoF0pt1(bool value) { doF0pt1_.Set(value); }
  bool DoF0pt1() const { return doF0pt1_.Get(); }
  void DoF0ptX(bool value) { doF0ptX_.Set(value); }
  bool DoF0ptX() const { return doF0ptX_.Get(); }
  void Value0ptX(double value) { value0ptX_.Set(value); }
  double Value0ptX() const { return value0ptX_.value; }

  // Starts from the nothing-entered state, then takes what the block holds.
  void ReadParameters(const std::string& FileName);
  // False when the block was not written whole.
  bool WriteParameters(const std::string& FileName);
  // The three targets and their Do flags travel whether entered here or not.
  void Copy(clsYPRReferencePoints& x);
  // The reference-point dialog: 0 cancelled, 2 altered, 3 not changed.
  short Show();
  bool AllPropertiesEntered() const;
  // Every Do flag entered and off; the fractions not entered but keeping their numbers.
  void SetNothingEntered();

 private:
  std::string name_;
  equilibrium::DoFlag doMaximumYPR_;
  equilibrium::DoFlag doF0pt1_;
  equilibrium::DoFlag doF0ptX_;
  equilibrium::Fraction value0ptX_;
};
