/*
 * Follows one cohort of recruits through every age and every time step of the year to give
 * spawning, fishable and total biomass and the catch by mass, with and without fishing. The
 * simulation values are read through a stored pointer, so they must outlive the model. Equilibrium
 * quantities come from two runs: one with 1000 recruits gives spawning biomass per 1000, the
 * stock-recruitment relationship turns that into equilibrium recruitment, and a second run at that
 * recruitment gives the biomasses and yield. Per-recruit and equilibrium calls made without an
 * explicit state write the model's own state_ and catches_, so each such call overwrites what the
 * last one left there.
 */
#include "main/engine/PopulationModel.h"

#include <cmath>

#include "main/engine/EngineTraps.h"
#include "main/engine/SimulationValues.h"
#include "recruitment/clsSRR.h"

namespace engine {
namespace {

constexpr double kTonnesPerGram = 1000000;  // masses are weights divided by this
// The cohort size of the reference run whose spawning biomass the stock-recruitment relationship
// is given.
constexpr double kReferenceRecruits = 1000;

struct Sums {
  double ssb = 0;
  double fishable = 0;
  double total = 0;
  double yield = 0;
};

// The growth and length-weight formulas of the components, over the values taken from them.
inline double Length(const SimulationValues& v, double age) {
  // There is no length before T0, and so no weight either.
  if (age <= v.T0) return 0;
  return v.Linfinity * (1 - std::exp(-v.K * (age - v.T0)));
}

// One cohort of R recruits through every time step of every age. Unfished, every step takes the
// natural-mortality branch and the mass is taken at M. The order of the operations is that of the
// reference calculation, so the sums come out to the same bits.
template <bool Fished>
Sums Follow(const PopulationModel& model, const SimulationValues& v, double F, double R,
            clsStockState& state) {
  const long nd = v.NumDelts;
  const double ff = v.FishSeasonFraction;
  const double sf = v.SpawnSeasonFraction;
  const double M = v.M;
  const double Z = M + F;
  const long cL = v.CaptureStep;
  const long mL = v.MaturityStep;
  const long A = v.MaximumAge;
  // The mass offset uses Z in every step, including those before capture; the unfished run uses M
  // throughout.
  const double zMass = Fished ? Z : M;
  // Survival over one of the nd steps; 1 minus it is the share that dies in the step.
  const double eZ = std::exp(-Z / nd);
  const double eM = std::exp(-M / nd);
  const double survivedZ = 1 - eZ;
  const double survivedM = 1 - eM;
  const double offset = PopulationModel::MassOffset(zMass, nd);
  // When neither component has failed, weights are computed inline without going through the
  // logging members.
  const bool growthKnown = !v.LengthFailure && !v.WeightFailure;
  // Seasons are read at steps 1 to nd, so entry 0 is never used.
  const unsigned char* fishing = v.FishSeason.data();
  const unsigned char* spawning = v.SpawnSeason.data();

  Sums sums;
  double N = R;
  long k = 0;
  for (long a = 0; a <= A; ++a) {
    // The last age is a plus group: dividing by 1 minus annual survival sums the geometric series
    // of all older fish. When fished, annual mortality is Z over the fished fraction ff of the
    // year and M over the rest. E.g. unfished with M = 0.2, N becomes N / (1 − e^−0.2) ≈ 5.52 N.
    if (a == A) {
      if (Fished) {
        const double Zp = Z * ff + (1 - ff) * M;
        N = N / (1 - std::exp(-Zp));
      } else {
        N = N / (1 - std::exp(-M));
      }
    }
    state.Numbers(a, N);
    for (long d = 1; d <= nd; ++d) {
      // k counts the steps lived before this one; offset places the mass at the survival-weighted
      // mean time within the step.
      const double time = static_cast<double>(k) / nd + offset;
      double w;
      if (growthKnown) {
        w = std::pow(Length(v, time), v.Beta) * v.Alpha;
        // An infinite weight goes through MassAt, which computes the same weight, logs an overflow
        // and gives 0.
        w = std::isinf(w) ? model.MassAt(time) : w / kTonnesPerGram;
      } else {
        w = model.MassAt(time);
      }
      const bool fished = fishing[d] != 0;
      // k is advanced before the tests, so with CaptureStep 0 fishing starts in the very first
      // step.
      ++k;
      double Nbar;
      if (Fished && k > cL && fished) {
        // Nbar is the mean number present over the step, nd·N·(1 − e^−Z/nd)/Z; the catch C is the
        // share F/Z of that step's deaths.
        Nbar = N * nd / Z * survivedZ;
        const double C = N * F / Z * survivedZ;
        sums.yield = sums.yield + C * w;
        N = N * eZ;
      } else {
        Nbar = N * nd / M * survivedM;
        N = N * eM;
      }
      // The step's mean biomass, weighted as its share of the year.
      const double B = (Nbar * w) / nd;
      sums.total = sums.total + B;
      // Dividing by the season fraction turns the sum over season steps into a mean over the
      // season. Fishable biomass is summed in unfished runs too, over the fished steps past
      // capture.
      if (k > mL && spawning[d] != 0) sums.ssb = sums.ssb + B / sf;
      if (k > cL && fished) sums.fishable = sums.fishable + B / ff;
    }
  }
  return sums;
}

void Store(const Sums& sums, clsStockState& state) {
  state.SSB(sums.ssb);
  state.FishableBiomass(sums.fishable);
  state.TotalBiomass(sums.total);
}

void Put(double* output, double value) {
  if (output) *output = value;
}

}  // namespace

// Only the address is stored, so later changes to the values are seen by the model.
PopulationModel::PopulationModel(SimulationValues& values) : values_(&values) {}

double PopulationModel::MassOffset(double z, long nd) {
  // Below 1e-6 per step mortality barely changes the numbers within a step, so the midpoint is
  // used. Otherwise the offset is the mean time weighted by survival e^−zt; e.g. z = 1 and nd = 1
  // give 1 − e^−1/(1 − e^−1) ≈ 0.418 instead of 0.5.
  if (z / nd < 0.000001) return 0.5 / nd;
  const double e = std::exp(-z / nd);
  return 1 / z - e / (nd * (1 - e));
}

double PopulationModel::MassAt(double time) const {
  // Both steps log under MeanMassDuringDelt, whichever caller asks.
  return MassOfLength(LengthAt(time, "MeanMassDuringDelt"), "MeanMassDuringDelt");
}

// A failing step keeps its value at 0 and is logged, as the procedure's own trap would.
double PopulationModel::LengthAt(double time, const char* procedure) const {
  const SimulationValues& v = *values_;
  if (v.LengthFailure) {
    LogModelError("FUNCTION", procedure, v.LengthFailure->Number, v.LengthFailure->Description);
    return 0;
  }
  if (time < 0) {
    LogModelError("FUNCTION", procedure, 37, "Age must be >= 0 years.");
    return 0;
  }
  return Length(v, time);
}

double PopulationModel::MassOfLength(double length, const char* procedure) const {
  const SimulationValues& v = *values_;
  if (v.WeightFailure) {
    LogModelError("FUNCTION", procedure, v.WeightFailure->Number, v.WeightFailure->Description);
    return 0;
  }
  const double weight = std::pow(length, v.Beta) * v.Alpha;
  if (std::isinf(weight)) {
    LogModelError("FUNCTION", procedure, 6, "Overflow");
    return 0;
  }
  return weight / kTonnesPerGram;
}

double PopulationModel::MeanMassDuringDelt(double z, double stepsLived, long nd) const {
  return MassAt(stepsLived / nd + MassOffset(z, nd));
}

double PopulationModel::MaxSearchF() const {
  // A recorded failure is handed to its Raise before the bound is read; each caller shown makes
  // this call inside a trap.
  if (values_->SearchBoundFailure) values_->SearchBoundFailure->Raise();
  return values_->SearchBound;
}

double PopulationModel::MassAtAge(double age) const {
  return MassOfLength(LengthAt(age, "MassAtAge"), "MassAtAge");
}

bool PopulationModel::Refuse(const char* procedure, clsStockState& state) const {
  // The age range is still set and every biomass zeroed, so callers reading the state find zeros.
  Trapped("SUB", procedure, [&] { state.MaxAge(values_->MaximumAge); });
  Store(Sums{}, state);
  // Dividing by the mortality would give infinities or stale values: nothing is computed.
  LogModelError("SUB", procedure, 11, "Division by zero");
  return false;
}

bool PopulationModel::InitStockStateAtF(double F, double R, clsStockState& state,
                                        clsCatchRecord& catches) const {
  const SimulationValues& v = *values_;
  catches.TotMass(0);
  // TotMass is reset first, so a refused or failed run reports no yield; the negated tests also
  // refuse a NaN mortality.
  if (!(v.M > 0) || !(v.M + F > 0)) return Refuse("InitStockStateAtF", state);
  // The result tells whether the run finished without an error.
  return Trapped("SUB", "InitStockStateAtF", [&] {
    state.MaxAge(v.MaximumAge);
    const Sums sums = Follow<true>(*this, v, F, R, state);
    catches.TotMass(sums.yield);
    Store(sums, state);
  });
}

bool PopulationModel::InitStockStateAtZero(double R, clsStockState& state) const {
  const SimulationValues& v = *values_;
  if (!(v.M > 0)) return Refuse("InitStockStateAtZero", state);
  return Trapped("SUB", "InitStockStateAtZero", [&] {
    state.MaxAge(v.MaximumAge);
    Store(Follow<false>(*this, v, 0, R, state), state);
  });
}

double PopulationModel::YieldPerRecruit(double F, double* SSB, double* FishableBiomass,
                                        double* TotalBiomass) {
  // Runs with one recruit in the model's own state_, so the outputs are per recruit and whatever a
  // previous call left there is replaced.
  InitStockStateAtF(F, 1, state_, catches_);
  Put(SSB, state_.SSB());
  Put(FishableBiomass, state_.FishableBiomass());
  Put(TotalBiomass, state_.TotalBiomass());
  return catches_.TotMass();
}

double PopulationModel::EquilibriumRecruitment(double F, double& SSB) {
  SSB = 0;
  double recruits = 0;
  // A refused or failed reference run gives recruitment 0 and SSB 0.
  if (!InitStockStateAtF(F, kReferenceRecruits, state_, catches_)) return 0;
  const double s1000 = state_.SSB();
  if (values_->SRR) {
    // The relationship is given the reference cohort and its SSB; recruits and SSB are its outputs
    // here.
    values_->SRR->Equilibrium(kReferenceRecruits, s1000, recruits, SSB);
  } else {
    LogModelError("FUNCTION", "CalculateEquilibrium", 91,
                  "Object variable or With block variable not set");
  }
  // Zero, negative or NaN recruitment means no equilibrium: both results are 0.
  if (!(recruits > 0)) {
    SSB = 0;
    return 0;
  }
  return recruits;
}

double PopulationModel::CalculateEquilibrium(double dblF, double& dblSSBEquil, double& dblREquil,
                                             clsStockState* objStock, clsCatchRecord* objCatches) {
  dblREquil = EquilibriumRecruitment(dblF, dblSSBEquil);
  // With no equilibrium, the given state and catches are left untouched and the yield is 0.
  if (dblREquil == 0) return 0;
  clsStockState& state = objStock ? *objStock : state_;
  clsCatchRecord& catches = objCatches ? *objCatches : catches_;
  // The second run at the equilibrium recruitment; with no state given, it overwrites the
  // 1000-recruit run in state_.
  InitStockStateAtF(dblF, dblREquil, state, catches);
  return catches.TotMass();
}

void PopulationModel::EqmYieldvF(double F, double& Yield, double& r, double& SSB,
                                 double* FishableBiomass, double* TotalBiomass) {
  // Without biomass outputs, only the yield, recruitment and SSB are needed.
  if (!FishableBiomass && !TotalBiomass) {
    Yield = CalculateEquilibrium(F, SSB, r);
    return;
  }
  Yield = CalculateEquilibrium(F, SSB, r, &state_);
  // When r is 0 the second run did not happen, so state_ still holds the 1000-recruit reference
  // run; its biomasses are reported as 0 instead.
  const bool found = r > 0;
  Put(FishableBiomass, found ? state_.FishableBiomass() : 0);
  Put(TotalBiomass, found ? state_.TotalBiomass() : 0);
}

YieldLevel PopulationModel::EqmYieldvF(double F) {
  YieldLevel level;
  // Each quantity is written straight into its own slot of the level.
  EqmYieldvF(F, level[YieldQuantity::Yield], level[YieldQuantity::Recruitment],
             level[YieldQuantity::SSB], &level[YieldQuantity::FishableBiomass],
             &level[YieldQuantity::TotalBiomass]);
  return level;
}

bool PopulationModel::EquilNoFishing(clsStockState& ZeroState, double* SSB, double* FishableBiomass,
                                     double* TotalBiomass, double* Recruitment) {
  if (!values_->SRR) {
    LogModelError("FUNCTION", "EquilNoFishing", 91,
                  "Object variable or With block variable not set");
    // The zero state is still filled from a 1000-recruit run, while every output is 0 and the
    // result is false.
    InitStockStateAtZero(kReferenceRecruits, ZeroState);
    for (double* output : {SSB, FishableBiomass, TotalBiomass, Recruitment}) Put(output, 0);
    return false;
  }
  return EquilNoFishing(*values_->SRR, ZeroState, SSB, FishableBiomass, TotalBiomass, Recruitment);
}

bool PopulationModel::EquilNoFishing(clsSRR& relationship, clsStockState& ZeroState, double* SSB,
                                     double* FishableBiomass, double* TotalBiomass,
                                     double* Recruitment) {
  double r0 = 0;
  // On success ZeroState holds the 1000-recruit run until the rerun at r0 on the next line.
  const bool ok = UnexploitedRecruitment(relationship, ZeroState, r0);
  if (ok) InitStockStateAtZero(r0, ZeroState);
  Put(SSB, ok ? ZeroState.SSB() : 0);
  Put(FishableBiomass, ok ? ZeroState.FishableBiomass() : 0);
  Put(TotalBiomass, ok ? ZeroState.TotalBiomass() : 0);
  // Recruitment is reported divided by 1000000, unlike r0 itself.
  Put(Recruitment, ok ? r0 / 1000000 : 0);
  return ok;
}

bool PopulationModel::UnexploitedRecruitment(clsSRR& relationship, clsStockState& ZeroState,
                                             double& r0) {
  // The && skips FindSetSSB0R0 when the unfished run is refused or fails.
  bool ok = InitStockStateAtZero(kReferenceRecruits, ZeroState) &&
            relationship.FindSetSSB0R0(kReferenceRecruits, ZeroState.SSB());
  // A failure reading R0 is logged under EquilNoFishing and makes the result false.
  if (ok) ok = Trapped("FUNCTION", "EquilNoFishing", [&] { r0 = relationship.R0(); });
  return ok;
}

}  // namespace engine
