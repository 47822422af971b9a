#pragma once
#include <vector>

#include "equilibrium/ReferenceChoices.h"

class PairArray;
namespace equilibrium {
struct BoundChoice;
struct TargetRows;
}  // namespace equilibrium

// The three biomass targets that both reference-point choices carry: a Do flag for SSB, fishable
// and total biomass, each with its fraction of the unexploited value.
class BiomassTargets {
 public:
  void DoSSBTarget(bool value) { doSSBTarget_.Set(value); }
  bool DoSSBTarget() const { return doSSBTarget_.Get(); }
  void DoFishableBiomassTarget(bool value) { doFishableBiomassTarget_.Set(value); }
  bool DoFishableBiomassTarget() const { return doFishableBiomassTarget_.Get(); }
  void DoTotalBiomassTarget(bool value) { doTotalBiomassTarget_.Set(value); }
  bool DoTotalBiomassTarget() const { return doTotalBiomassTarget_.Get(); }
  void SSBTarget(double value) { ssbTarget_.Set(value); }
  double SSBTarget() const { return ssbTarget_.value; }
  void FishableBiomassTarget(double value) { fishableBiomassTarget_.Set(value); }
  double FishableBiomassTarget() const { return fishableBiomassTarget_.value; }
  void TotalBiomassTarget(double value) { totalBiomassTarget_.Set(value); }
  double TotalBiomassTarget() const { return totalBiomassTarget_.value; }

 protected:
  // Do flags entered and off; fractions not entered, keeping their numbers.
  void ClearTargets();
  bool TargetsEntered() const;
  // All six travel, entered here or not.
  void CopyTargets(BiomassTargets& x) const;
  // The six keys of the block and their setters.
  std::vector<equilibrium::PairSetter> TargetSetters();
  // Rows first to first + 5: each Do flag followed by its fraction.
  void PutTargetRows(PairArray& rows, int first) const;
  // Adds the dialog's target rows, each Do flag before its fraction (defined with the dialogs).
  void BindTargets(std::vector<equilibrium::BoundChoice>& controls,
                   const equilibrium::TargetRows& rows);

  equilibrium::DoFlag doSSBTarget_;
  equilibrium::DoFlag doFishableBiomassTarget_;
  equilibrium::DoFlag doTotalBiomassTarget_;
  equilibrium::Fraction ssbTarget_;
  equilibrium::Fraction fishableBiomassTarget_;
  equilibrium::Fraction totalBiomassTarget_;
};
