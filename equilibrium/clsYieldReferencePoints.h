#pragma once
#include <string>

#include "equilibrium/BiomassTargets.h"

// Which yield reference points a run computes: MSY and the F values of the biomass targets, given
// as fractions of their unexploited values. Nothing is refused here; the dialog checks the range.
class clsYieldReferencePoints : public BiomassTargets {
 public:
  clsYieldReferencePoints();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }

  void DoMSY(bool value) { doMSY_.Set(value); }
  bool DoMSY() const { return doMSY_.Get(); }

  // Starts from the nothing-entered state, then takes what the block holds.
  void ReadParameters(const std::string& FileName);
  // False when the block was not written whole.
  bool WriteParameters(const std::string& FileName);
  // The three targets and their Do flags travel whether entered here or not.
  void Copy(clsYieldReferencePoints& x);
  // The reference-point dialog: 0 cancelled, 2 altered, 3 not changed.
  short Show();
  bool AllPropertiesEntered() const;
  // Every Do flag entered and off; the targets not entered but keeping their numbers.
  void SetNothingEntered();

 private:
  std::string name_;
  equilibrium::DoFlag doMSY_;
};
