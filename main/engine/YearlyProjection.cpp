/*
 * Projects a population year by year. Each year moves every age class through the year's time
 * steps under fishing and natural mortality, sums the yield and the three biomasses, and ages the
 * classes by one. The next recruitment then comes from the stock-recruitment relationship and is
 * drawn lognormally around it. SimulateFishing starts from the unexploited state or an equilibrium
 * at the first F and spins the state up for MaximumAge years at that F. It then records one year
 * for each later F. The object keeps the year's constants set by an initialising call, plus a
 * cache of masses by time step lived that later calls reuse while its key matches.
 */
#include "main/engine/YearlyProjection.h"

#include <cmath>

#include "errors/RaisedError.h"
#include "main/engine/EngineTraps.h"
#include "main/engine/PopulationModel.h"
#include "main/engine/RecruitmentDeviates.h"
#include "main/engine/SimulationValues.h"
#include "recruitment/clsSRR.h"

namespace engine {
namespace {

// Any t beyond the vector counts as out of season, so a short vector is never read past its end.
bool InSeason(const std::vector<unsigned char>& season, long t) {
  const auto index = static_cast<std::size_t>(t);
  return index < season.size() && season[index] != 0;
}

// Counts the deviates a projection takes, so that it can take the rest of its share at the end.
class CountedDeviates final : public RecruitmentDeviates {
 public:
  explicit CountedDeviates(RecruitmentDeviates& source) : source_(source) {}
  double NextNormal() override {
    const double z = source_.NextNormal();
    ++used_;
    return z;
  }
  // Draws and discards deviates until total have come from the source. If that many were already
  // taken, nothing is drawn.
  void TakeUpTo(std::size_t total) {
    while (used_ < total) NextNormal();
  }

 private:
  RecruitmentDeviates& source_;
  std::size_t used_ = 0;
};

}  // namespace

// One mass for each time step lived, from 0 to the end of the oldest class, each taken at the mean
// time within its step under mortality z. Null when length or weight failed or there are no steps;
// OneYearFishing then computes each mass itself.
const double* YearlyProjection::Masses(const PopulationModel& model, double z) {
  const SimulationValues& v = model.Values();
  if (v.LengthFailure || v.WeightFailure || nd_ <= 0) return nullptr;
  const MassKey key{z, v.Linfinity, v.K, v.T0, v.Alpha, v.Beta, nd_, oldest_};
  // The key holds every input to the masses, so a new z or new growth or weight values rebuild the
  // table.
  if (massesKnown_ && key == massKey_) return masses_.data();
  const double offset = PopulationModel::MassOffset(z, nd_);
  // With oldest 10 and 4 steps a year, this gives 44 masses, indexed 0 to 43 as k − 1 in
  // OneYearFishing.
  const std::size_t steps = static_cast<std::size_t>(oldest_ + 1) * static_cast<std::size_t>(nd_);
  masses_.resize(steps);
  for (std::size_t lived = 0; lived < steps; ++lived) {
    masses_[lived] = model.MassAt(static_cast<double>(lived) / nd_ + offset);
  }
  massKey_ = key;
  massesKnown_ = true;
  return masses_.data();
}

void YearlyProjection::Recruit(const SimulationValues& values, clsStockState& state, double mean,
                               RecruitmentDeviates& deviates) {
  // A mean of 0 or less throws before Numbers is called, so class 0 keeps its count.
  Trapped("SUB", "OneYearFishing",
          [&] { state.Numbers(0, LogNormalDraw(mean, mean * values.RecruitmentCV, deviates)); });
}

void YearlyProjection::OneYearFishing(const PopulationModel& model, clsStockState& objStockState,
                                      clsCatchRecord& objCatches, double& StartRecruitment,
                                      double dblFMort, bool blnInitialise) {
  OneYearFishing(model, objStockState, objCatches, StartRecruitment, dblFMort, blnInitialise,
                 TheStream());
}

void YearlyProjection::OneYearFishing(const PopulationModel& model, clsStockState& state,
                                      clsCatchRecord& catches, double& StartRecruitment,
                                      double dblFMort, bool blnInitialise,
                                      RecruitmentDeviates& deviates) {
  const SimulationValues& v = model.Values();
  // Later calls reuse these copies until the next initialising call. The starting recruits are
  // replaced by a draw around themselves.
  if (blnInitialise) {
    nd_ = v.NumDelts;
    fishFraction_ = v.FishSeasonFraction;
    spawnFraction_ = v.SpawnSeasonFraction;
    m_ = v.M;
    captureStep_ = v.CaptureStep;
    maturityStep_ = v.MaturityStep;
    oldest_ = state.MaxAge();
    Recruit(v, state, state.Numbers(0), deviates);
  }
  const double F = dblFMort;
  const double M = m_;
  const double Z = F + M;
  Trapped("SUB", "OneYearFishing", [&] { StartRecruitment = state.Numbers(0); });
  // Cleared first so that a refused year reports zeros.
  state.SSB(0);
  state.TotalBiomass(0);
  state.FishableBiomass(0);
  if (!(M > 0) || !(Z > 0)) {
    // Dividing by the mortality would fill the year with infinities: the year is not run.
    LogModelError("SUB", "OneYearFishing", 11, "Division by zero");
    return;
  }
  const long nd = nd_;
  const long A = oldest_;
  const long cL = captureStep_;
  const long mL = maturityStep_;
  // With Z = 0.4 and 4 steps, eZ = exp(−0.1) ≈ 0.905. survivedZ is 1 − eZ ≈ 0.095, the share that
  // dies in each step.
  const double eZ = std::exp(-Z / nd);
  const double eM = std::exp(-M / nd);
  const double survivedZ = 1 - eZ;
  const double survivedM = 1 - eM;
  // When masses is null, each mass is computed at the same offset time instead.
  const double* masses = Masses(model, Z);
  const double offset = PopulationModel::MassOffset(Z, nd);
  double ssb = 0;
  double total = 0;
  double fishable = 0;
  double yield = catches.TotMass();
  const bool ran = Trapped("SUB", "OneYearFishing", [&] {
    // The state must hold the oldest class and leave a class A − 1 below it for the shift at the
    // end; otherwise the whole year is trapped as error 9.
    if (A < 1 || A > state.MaxAge()) throw RaisedError(9, "Subscript out of range");
    for (long t = 1; t <= nd; ++t) {
      const bool fishing = InSeason(v.FishSeason, t);
      const bool spawning = InSeason(v.SpawnSeason, t);
      for (long a = 0; a <= A; ++a) {
        // The steps lived by the end of this step. With nd = 4, age 2 in step 3 gives k = 11 and
        // mass index 10.
        const long k = a * nd + t;
        const double w = masses ? masses[static_cast<std::size_t>(k - 1)]
                                : model.MassAt(static_cast<double>(k - 1) / nd + offset);
        const double N = state.Numbers(a);
        double Nbar;
        // Fishing applies only past CaptureStep and in a fishing step. Nbar is the mean number
        // alive during the step, N·(1 − e^(−Z/nd))/(Z/nd), and the catch is the F share of the
        // deaths.
        if (k > cL && fishing) {
          Nbar = N * nd / Z * survivedZ;
          const double C = N * F / Z * survivedZ;
          yield = yield + C * w;
          state.Numbers(a, N * eZ);
        } else {
          Nbar = N * nd / M * survivedM;
          state.Numbers(a, N * eM);
        }
        // Dividing by nd weights the step's biomass by its share of the year, so summing all steps
        // gives a yearly mean.
        const double B = Nbar * w / nd;
        total = total + B;
        // Dividing by the season fraction turns a sum over the season's steps into a mean within
        // the season; a half-year season doubles the sum.
        if (k > mL && spawning) ssb = ssb + B / spawnFraction_;
        if (k > cL && fishing) fishable = fishable + B / fishFraction_;
      }
    }
    // The oldest class absorbs the next-oldest as a plus group. The other classes move up from the
    // top, so none is overwritten before it moves, and class 0 keeps its count until recruitment
    // replaces it.
    state.Numbers(A, state.Numbers(A) + state.Numbers(A - 1));
    for (long a = A - 1; a >= 1; --a) state.Numbers(a, state.Numbers(a - 1));
  });
  // The sums are stored even when the year was trapped part way. In that case recruitment and its
  // deviate are skipped.
  catches.TotMass(yield);
  state.SSB(ssb);
  state.TotalBiomass(total);
  state.FishableBiomass(fishable);
  if (!ran) return;
  // Without a relationship, the error is logged and class 0's count after the year becomes the
  // mean of the draw.
  double recruits = state.Numbers(0);
  if (v.SRR) {
    // Next year's expected recruitment comes from this year's spawning biomass.
    recruits = v.SRR->Recruitment(ssb);
  } else {
    LogModelError("SUB", "OneYearFishing", 91, "Object variable or With block variable not set");
  }
  state.Numbers(0, recruits);
  Recruit(v, state, recruits, deviates);
}

bool YearlyProjection::SimulateFishing(PopulationModel& model, const clsStockState& ZeroState,
                                       long NumYears, std::span<const double> F,
                                       std::span<double> Yield, std::span<double> Recruitment,
                                       std::span<double> SSB, std::span<double> FishableBiomass,
                                       std::span<double> TotalBiomass) {
  return SimulateFishing(model, ZeroState, NumYears, F, Yield, Recruitment, SSB, FishableBiomass,
                         TotalBiomass, TheStream());
}

std::size_t YearlyProjection::DeviatesTaken(long spinUp, long NumYears) {
  // One deviate for each year after year 0. A spin-up adds one for its initialising draw and one
  // per spin-up year, so spin-up 20 and 10 years take 10 + 21 = 31.
  std::size_t count = NumYears > 0 ? static_cast<std::size_t>(NumYears) : 0;
  if (spinUp > 0) count += 1 + static_cast<std::size_t>(spinUp);
  return count;
}

bool YearlyProjection::SimulateFishing(PopulationModel& model, const clsStockState& ZeroState,
                                       long NumYears, std::span<const double> F,
                                       std::span<double> Yield, std::span<double> Recruitment,
                                       std::span<double> SSB, std::span<double> FishableBiomass,
                                       std::span<double> TotalBiomass,
                                       RecruitmentDeviates& deviates,
                                       const ProjectionStart* found) {
  return SimulateFishing(model, ZeroState, NumYears, F,
                         YieldSpans{{Yield, Recruitment, SSB, FishableBiomass, TotalBiomass}},
                         deviates, found);
}

bool YearlyProjection::SimulateFishing(PopulationModel& model, const clsStockState& ZeroState,
                                       long NumYears, std::span<const double> F,
                                       const YieldSpans& out, RecruitmentDeviates& source,
                                       const ProjectionStart* found) {
  // Year 0 plus NumYears: with NumYears 10, F and every output need 11 entries.
  const std::size_t years = NumYears >= 0 ? static_cast<std::size_t>(NumYears) + 1 : 0;
  bool fits = years != 0 && F.size() >= years;
  for (const std::span<double>& values : out) fits = fits && values.size() >= years;
  if (!fits) {
    LogModelError("FUNCTION", "SimulateFishing", 9, "Subscript out of range");
    return false;
  }
  // Every simulation of a search must see the same stream at every F, whether or not an earlier
  // one could be projected at that F.
  const long spinUp = model.Values().MaximumAge;
  CountedDeviates deviates(source);
  // Every exit after this point tops the count up to DeviatesTaken, whether the start failed, a
  // year was refused or all years ran.
  const auto takeTheRest = [&] { deviates.TakeUpTo(DeviatesTaken(spinUp, NumYears)); };
  catches_.TotMass(0);
  // F[0] of 0 starts from ZeroState as given. Otherwise the start is the equilibrium at F[0],
  // built at recruits already found or calculated here, and recruitment 0 means no start.
  if (F[0] == 0) {
    ZeroState.Copy(working_);
  } else if (found != nullptr) {
    // The rest of the equilibrium: its state at the recruitment found.
    if (found->Recruits == 0) {
      takeTheRest();
      return false;
    }
    model.InitStockStateAtF(F[0], found->Recruits, working_, catches_);
  } else {
    double ssbEquil = 0;
    double rEquil = 0;
    model.CalculateEquilibrium(F[0], ssbEquil, rEquil, &working_, &catches_);
    if (rEquil == 0) {
      takeTheRest();
      return false;
    }
  }
  double start = 0;
  // The first spin-up year initialises. Only the last spin-up year's catch and biomasses survive,
  // recorded as year 0.
  for (long year = 1; year <= spinUp; ++year) {
    catches_.TotMass(0);
    OneYearFishing(model, working_, catches_, start, F[0], year == 1, deviates);
  }
  const auto keep = [&](std::size_t y, double recruits) {
    out[YieldQuantity::Yield][y] = catches_.TotMass();
    out[YieldQuantity::Recruitment][y] = recruits;
    out[YieldQuantity::SSB][y] = working_.SSB();
    out[YieldQuantity::FishableBiomass][y] = working_.FishableBiomass();
    out[YieldQuantity::TotalBiomass][y] = working_.TotalBiomass();
  };
  double entering = 0;
  // The class-0 count after spin-up, which year 1 then reads again as its StartRecruitment.
  Trapped("FUNCTION", "SimulateFishing", [&] { entering = working_.Numbers(0); });
  keep(0, entering);
  for (std::size_t y = 1; y < years; ++y) {
    catches_.TotMass(0);
    OneYearFishing(model, working_, catches_, start, F[y], false, deviates);
    keep(y, start);
  }
  takeTheRest();
  return true;
}

}  // namespace engine
