#pragma once

// The three inputs of the transient SSB reference point, as the input dialog checked them.
struct SSBRefPtInputs {
  double SSBRefTargetProb = 0;  // X, 0 < X < 1
  double SSBRefSSBRatio = 0;    // Y, 0 < Y < 1
  short SSBRefYears = 0;        // N, 1 to 32767
};
