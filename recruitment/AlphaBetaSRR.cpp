/*
 * Keeps Alpha and Beta as the entered values and R0 and SSB0 as values set from the equilibrium in
 * FindSetSSB0R0, never drawn. Most members run their body in Trapped at a Place built from owner_
 * and return their default when it fails; EquilibriumParameters and UsesRandomness run bare and
 * let an error reach the caller.
 */
#include "recruitment/AlphaBetaSRR.h"

#include "errors/RaisedError.h"
#include "parameters/PairArray.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRWParameters.h"

namespace srr {

void AlphaBetaSRR::Initialize(const std::string& longName) {
  // Resets first, then names: the relationship takes the owner string as its name, and each value
  // gets the long name in brackets, as in "Alpha (Beverton-Holt Standard)".
  Trapped(At("SUB", "Class_Initialize"), [&] {
    SetNothingEntered();
    name_ = owner_;
    R0()->Name("R0 (" + longName + ")");
    SSB0()->Name("SSB0 (" + longName + ")");
    Alpha()->Name("Alpha (" + longName + ")");
    Beta()->Name("Beta (" + longName + ")");
  });
}

void AlphaBetaSRR::ReadParameters(const std::string& FileName) {
  // Asked for all the same, so that the reader can ask for a missing file.
  Trapped(At("SUB", "ReadParameters"),
          [&] { clsRWParameters().ReadParameters(name_, 2L, FileName); });
  // The four values are read outside any trap, so a failure in one reaches the caller and the
  // values after it stay unread.
  R0()->ReadParameters(FileName);
  SSB0()->ReadParameters(FileName);
  Alpha()->ReadParameters(FileName);
  Beta()->ReadParameters(FileName);
}

void AlphaBetaSRR::WriteParameters(const std::string& FileName) {
  // One trap covers every write, so a failure in one skips the blocks after it.
  Trapped(At("SUB", "WriteParameters"), [&] {
    PairArray pairs(1);
    pairs.Set(1, std::string("Name"), name_);
    clsRWParameters().WriteParameters(pairs, FileName);
    R0()->WriteParameters(FileName);
    SSB0()->WriteParameters(FileName);
    Alpha()->WriteParameters(FileName);
    Beta()->WriteParameters(FileName);
  });
}

void AlphaBetaSRR::CopyInto(AlphaBetaSRR& x) {
  Trapped(At("SUB", "Copy"), [&] {
    x.Name(name_);
    x.R0()->CopyFrom(*R0());
    x.SSB0()->CopyFrom(*SSB0());
    x.Alpha()->CopyFrom(*Alpha());
    x.Beta()->CopyFrom(*Beta());
  });
}

bool AlphaBetaSRR::AllPropertiesEntered() {
  bool entered = false;
  Trapped(At("FUNCTION", "AllPropertiesEntered"), [&] {
    // Both are asked before they are combined, so Beta's check runs even when Alpha is incomplete.
    const bool alpha = Alpha()->AllPropertiesEntered();
    const bool beta = Beta()->AllPropertiesEntered();
    entered = alpha && beta;
  });
  return entered;
}

void AlphaBetaSRR::SetNothingEntered() {
  Trapped(At("SUB", "SetNothingEntered"), [&] {
    Reset(*R0(), 0);
    Reset(*SSB0(), 0);
    Reset(*Alpha(), 0);
    Reset(*Beta(), 0);
  });
}

void AlphaBetaSRR::GenerateNewValues() {
  Trapped(At("SUB", "GenerateNewValues"), [&] {
    // R0 and SSB0 are left as they are.
    Alpha()->GenerateNewValue();
    Beta()->GenerateNewValue();
  });
}

bool AlphaBetaSRR::UsesRandomness() { return Alpha()->UseUncertain() || Beta()->UseUncertain(); }

void AlphaBetaSRR::EquilibriumParameters(double& alpha, double& beta) {
  const bool alphaEntered = Alpha()->AllPropertiesEntered();
  const bool betaEntered = Beta()->AllPropertiesEntered();
  if (!alphaEntered || !betaEntered) throw RaisedError(100, "Properties have not been entered");
  beta = Beta()->Value();
  alpha = Alpha()->Value();
}

bool AlphaBetaSRR::FindSetSSB0R0(double Rarb, double SSBarb) {
  bool found = false;
  Trapped(At("FUNCTION", "FindSetSSB0R0"), [&] {
    double requil = 0;
    double ssbequil = 0;
    // The results are stored even when not positive: an SSB0 of 0 is kept while the function
    // returns false.
    Equilibrium(Rarb, SSBarb, requil, ssbequil);
    R0()->Value(requil);
    SSB0()->Value(ssbequil);
    found = R0()->Value() > 0 && SSB0()->Value() > 0;
  });
  return found;
}

short AlphaBetaSRR::TakeFromDialog(const clsDualval& dialogAlpha, const clsDualval& dialogBeta) {
  // All three tests run: completeness counts as it was before anything is taken.
  bool same = false;
  // If this body fails, same stays false and the dialog's values are taken. A complete
  // relationship whose Beta alone differs also gets both values copied and returns 2.
  Trapped(At("FUNCTION", "Show"), [&] {
    const bool complete = AllPropertiesEntered();
    const bool alpha = Alpha()->Equals(dialogAlpha);
    const bool beta = Beta()->Equals(dialogBeta);
    same = complete && alpha && beta;
  });
  if (same) return 3;
  Trapped(At("FUNCTION", "Show"), [&] {
    dialogAlpha.CopyTo(*Alpha());
    dialogBeta.CopyTo(*Beta());
  });
  return 2;
}

}  // namespace srr
