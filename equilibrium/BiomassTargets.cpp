/*
 * Holds the three biomass-target Do flags and fractions that both reference-point classes inherit.
 * It gives them clearing, the entered test, copying, the keyed setters used when a block is read,
 * and the rows written to a block. TargetSetters and PutTargetRows use the same six keys, so a
 * block written here reads back.
 */
#include "equilibrium/BiomassTargets.h"

#include "parameters/PairArray.h"

using equilibrium::ReadInto;
using equilibrium::Saved;
using equilibrium::TargetEntered;

// The fractions' entered flags are cleared before the Do setters run, because Set(false) marks
// each flag entered. Afterwards TargetsEntered holds, since every target is entered and off.
void BiomassTargets::ClearTargets() {
  ssbTarget_.entered = false;
  fishableBiomassTarget_.entered = false;
  totalBiomassTarget_.entered = false;
  DoSSBTarget(false);
  DoFishableBiomassTarget(false);
  DoTotalBiomassTarget(false);
}

bool BiomassTargets::TargetsEntered() const {
  return TargetEntered(doSSBTarget_, ssbTarget_) &&
         TargetEntered(doFishableBiomassTarget_, fishableBiomassTarget_) &&
         TargetEntered(doTotalBiomassTarget_, totalBiomassTarget_);
}

// Goes through x's setters, so each of x's six values ends entered.
void BiomassTargets::CopyTargets(BiomassTargets& x) const {
  x.DoSSBTarget(DoSSBTarget());
  x.DoFishableBiomassTarget(DoFishableBiomassTarget());
  x.DoTotalBiomassTarget(DoTotalBiomassTarget());
  x.SSBTarget(SSBTarget());
  x.FishableBiomassTarget(FishableBiomassTarget());
  x.TotalBiomassTarget(TotalBiomassTarget());
}

std::vector<equilibrium::PairSetter> BiomassTargets::TargetSetters() {
  return {{"DoSSBTarget", ReadInto(doSSBTarget_)},
          {"SSBTarget", ReadInto(ssbTarget_)},
          {"DoFishableBiomassTarget", ReadInto(doFishableBiomassTarget_)},
          {"FishableBiomassTarget", ReadInto(fishableBiomassTarget_)},
          {"DoTotalBiomassTarget", ReadInto(doTotalBiomassTarget_)},
          {"TotalBiomassTarget", ReadInto(totalBiomassTarget_)}};
}

// With first 6, the rows are 6 to 11.
void BiomassTargets::PutTargetRows(PairArray& rows, int first) const {
  rows.Set(first, "DoSSBTarget", Saved(doSSBTarget_));
  rows.Set(first + 1, "SSBTarget", Saved(ssbTarget_));
  rows.Set(first + 2, "DoFishableBiomassTarget", Saved(doFishableBiomassTarget_));
  rows.Set(first + 3, "FishableBiomassTarget", Saved(fishableBiomassTarget_));
  rows.Set(first + 4, "DoTotalBiomassTarget", Saved(doTotalBiomassTarget_));
  rows.Set(first + 5, "TotalBiomassTarget", Saved(totalBiomassTarget_));
}
