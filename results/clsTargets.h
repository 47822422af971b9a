#pragma once

// The reference-point choices of a run and their target values, which the result windows use to
// caption the reference points. Public fields, no checks.
struct clsTargets {
  bool DoSSBTarget = false;
  double SSBTarget = 0;
  bool DoTotalBiomassTarget = false;
  double TotalBiomassTarget = 0;
  bool DoFishableBiomassTarget = false;
  double FishableBiomassTarget = 0;
  bool doF0pt1 = false;
  bool doF0ptX = false;
  double Value0ptX = 0;
  bool DoMaximumYPR = false;
};
