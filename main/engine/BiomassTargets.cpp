/*
 * Finds the fishing mortality at which a chosen biomass, as a fraction of its unexploited level,
 * falls to a target fraction, in two forms: one at the stock-recruitment equilibrium, where
 * recruitment changes with F, and one per recruit. Each Find builds an objective from its
 * Difference function, which returns |ratio − target| and writes the signed value into a variable
 * it shares with SearchTarget. SearchTarget first evaluates at the upper search bound to check
 * that the target is reached inside the range, then brackets and minimises from F = 0. A target
 * within 1e-8 of 1 returns the unexploited state directly, and a failed search sets every output
 * to -1.
 */
#include <cmath>

#include "fishing/clsCatchRecord.h"
#include "main/engine/EngineTraps.h"
#include "main/engine/Minimisation.h"
#include "main/engine/PopulationModel.h"
#include "main/engine/ReferencePoints.h"
#include "recruitment/SRRSupport.h"
#include "stock/clsStockState.h"

namespace engine {
namespace {

// The search's second starting point, just above F = 0.
constexpr double kStart = 1e-8;
constexpr double kTolerance = 1e-8;
// Targets at or above this are treated as the unexploited state, with F = 0.
constexpr double kUnexploited = 1 - 1e-8;
// Smaller targets, including 0 and negative ones, are raised to this before the search.
constexpr double kLowestTarget = 1e-8;

// BiomassType 0 is spawning stock, 1 fishable and 2 total biomass; any other type gives 0, which
// also makes Biomass0 0 in the Find functions.
double Chosen(std::int32_t BiomassType, double SSB, double FishableBiomass, double TotalBiomass) {
  switch (BiomassType) {
    case 0:
      return SSB;
    case 1:
      return FishableBiomass;
    case 2:
      return TotalBiomass;
    default:
      return 0;
  }
}

// The search from F = 0, where the ratio is 1. A biomass still at or above the target at the bound
// reaches it beyond the range searched. `SignedDifference` is the one the objective writes.
Minimum SearchTarget(const Objective& difference, const double& SignedDifference, double Fup,
                     double BiomassTarget, const char* bracketing, const char* minimising) {
  // The return value is ignored; only SignedDifference, which the objective writes, is read. If
  // the evaluation fails inside its trap, SignedDifference keeps the value it had before.
  difference(Fup);
  // A ratio still at or above the target at Fup (a difference of 0 or more, or NaN) puts the
  // crossing beyond the range, so the result is not found.
  if (!(SignedDifference < 0)) return Minimum{};
  const double fb = difference(kStart);
  // fa is the objective at F = 0, where the ratio is 1, so it is passed as |1 − target| without an
  // evaluation; e.g. a target of 0.4 gives fa = 0.6. If fb exceeds fa, BracketMinimum turns the
  // walk below F = 0 and the search fails at once.
  return Search(difference, 0, kStart, std::fabs(1 - BiomassTarget), fb, kTolerance, bracketing,
                minimising);
}

void NotFound(double& F, double& Yield, double& SSB, double& FishableBiomass,
              double& TotalBiomass) {
  F = Yield = SSB = FishableBiomass = TotalBiomass = -1;
}

}  // namespace

// Objective for the equilibrium search: returns |B(F)/Biomass0 − target| and leaves the signed
// value and the equilibrium recruitment in the caller's variables, which the Find function reads
// after the search.
double BiomassTargetDifference(PopulationModel& model, double F, double Biomass0,
                               double BiomassTarget, std::int32_t BiomassType, double& REquil,
                               double& SignedDifference) {
  Trapped("FUNCTION", "BiomassTargetDifference", [&] {
    // Below F = 0 the ratio is taken as 1, the same value SearchTarget assumes at the origin.
    if (F < 0) {
      SignedDifference = 1 - BiomassTarget;
      return;
    }
    // Without a positive equilibrium the state stays empty: every biomass is 0.
    clsStockState state;
    clsCatchRecord catches;
    double ssb = 0;
    model.CalculateEquilibrium(F, ssb, REquil, &state, &catches);
    // With an unknown type SignedDifference is not written, so the value returned is the one left
    // by the previous evaluation.
    if (BiomassType < 0 || BiomassType > 2) return;
    const double biomass = Chosen(BiomassType, ssb, state.FishableBiomass(), state.TotalBiomass());
    SignedDifference = srr::Quotient(biomass, Biomass0) - BiomassTarget;
  });
  // Taken outside the trap, so a failed step still returns the magnitude of whatever
  // SignedDifference last held.
  return std::fabs(SignedDifference);
}

// Per-recruit counterpart: the model runs with one recruit, so no stock-recruitment relationship
// is used and no recruitment is reported.
double YPRBiomassTargetDifference(PopulationModel& model, double F, double Biomass0,
                                  double BiomassTarget, std::int32_t BiomassType,
                                  double& SignedDifference) {
  Trapped("FUNCTION", "YPRBiomassTargetDifference", [&] {
    // Here F = 0 also takes the shortcut, so the model runs only for positive F.
    if (F <= 0) {
      SignedDifference = 1 - BiomassTarget;
      return;
    }
    if (BiomassType < 0 || BiomassType > 2) return;
    double ssb = 0, fishable = 0, total = 0;
    // Only the chosen biomass gets an output pointer; the yield that YieldPerRecruit returns is
    // discarded.
    model.YieldPerRecruit(F, BiomassType == 0 ? &ssb : nullptr,
                          BiomassType == 1 ? &fishable : nullptr,
                          BiomassType == 2 ? &total : nullptr);
    const double biomass = Chosen(BiomassType, ssb, fishable, total);
    SignedDifference = srr::Quotient(biomass, Biomass0) - BiomassTarget;
  });
  return std::fabs(SignedDifference);
}

void BiomassTargetFind(PopulationModel& model, const clsStockState& ZeroState, double BiomassTarget,
                       std::int32_t BiomassType, double& F, double& Yield, double& SSB,
                       double& FishableBiomass, double& TotalBiomass, double& Recruitment) {
  // Each step that can fail is trapped and logged under this SUB's name, and execution goes on
  // with the next statement.
  auto step = [](auto&& body) { Trapped("SUB", "BiomassTargetFind", body); };
  if (BiomassTarget >= kUnexploited) {
    F = 0;
    Yield = 0;
    SSB = ZeroState.SSB();
    FishableBiomass = ZeroState.FishableBiomass();
    TotalBiomass = ZeroState.TotalBiomass();
    // Follow stores the starting recruits as the number at age 0, so this reads the recruitment
    // behind ZeroState.
    step([&] { Recruitment = ZeroState.Numbers(0); });
    return;
  }
  if (BiomassTarget <= kLowestTarget) BiomassTarget = kLowestTarget;
  // Biomass0 comes from the caller's ZeroState, so the ratio is measured against whatever
  // recruitment that state was run with.
  const double Biomass0 =
      Chosen(BiomassType, ZeroState.SSB(), ZeroState.FishableBiomass(), ZeroState.TotalBiomass());
  double Fup = 0;
  // If MaxSearchF fails, Fup stays 0.
  step([&] { Fup = model.MaxSearchF(); });
  double REquil = 0, SignedDifference = 0;
  // Both REquil and SignedDifference are captured by reference, and every evaluation overwrites
  // both.
  const Objective difference = [&](double at) {
    return BiomassTargetDifference(model, at, Biomass0, BiomassTarget, BiomassType, REquil,
                                   SignedDifference);
  };
  const Minimum target = SearchTarget(difference, SignedDifference, Fup, BiomassTarget,
                                      "BiomassTargetmnBrak", "BiomassTargetBrent");
  if (!target.Found) {
    NotFound(F, Yield, SSB, FishableBiomass, TotalBiomass);
    Recruitment = -1;
    return;
  }
  F = target.X;
  clsStockState state;
  clsCatchRecord catches;
  // REquil here is the recruitment from the objective's last evaluation; the state is rebuilt at F
  // to report the biomasses and the yield.
  step([&] { model.InitStockStateAtF(F, REquil, state, catches); });
  SSB = state.SSB();
  FishableBiomass = state.FishableBiomass();
  TotalBiomass = state.TotalBiomass();
  Recruitment = REquil;
  Yield = catches.TotMass();
}

void YPRBiomassTargetFind(PopulationModel& model, double BiomassTarget, std::int32_t BiomassType,
                          double& F, double& Yield, double& SSB, double& FishableBiomass,
                          double& TotalBiomass) {
  auto step = [](auto&& body) { Trapped("SUB", "YPRBiomassTargetFind", body); };
  clsStockState zero;
  // The per-recruit reference is an unfished run with one recruit, so Biomass0 is the unexploited
  // biomass per recruit.
  step([&] { model.InitStockStateAtZero(1, zero); });
  if (BiomassTarget >= kUnexploited) {
    F = 0;
    Yield = 0;
    SSB = zero.SSB();
    FishableBiomass = zero.FishableBiomass();
    TotalBiomass = zero.TotalBiomass();
    return;
  }
  if (BiomassTarget <= kLowestTarget) BiomassTarget = kLowestTarget;
  const double Biomass0 =
      Chosen(BiomassType, zero.SSB(), zero.FishableBiomass(), zero.TotalBiomass());
  double Fup = 0;
  step([&] { Fup = model.MaxSearchF(); });
  double SignedDifference = 0;
  const Objective difference = [&](double at) {
    return YPRBiomassTargetDifference(model, at, Biomass0, BiomassTarget, BiomassType,
                                      SignedDifference);
  };
  const Minimum target = SearchTarget(difference, SignedDifference, Fup, BiomassTarget,
                                      "YPRBiomassTargetmnBrak", "YPRBiomassTargetBrent");
  if (!target.Found) {
    NotFound(F, Yield, SSB, FishableBiomass, TotalBiomass);
    return;
  }
  F = target.X;
  // One more per-recruit run at the found F writes the yield and all three biomasses, each per
  // recruit.
  step([&] { Yield = model.YieldPerRecruit(F, &SSB, &FishableBiomass, &TotalBiomass); });
}

}  // namespace engine
