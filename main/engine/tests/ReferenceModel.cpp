/*
 * Computes, step by step, the per-recruit state that the engine's population model must match bit
 * for bit. Setting reads steps a year, the season fractions, M, and the capture and maturity steps
 * from the stock's components at each call. ReferenceAtF walks every age and every step within it,
 * with a counter k of steps lived. Steps past capture that fall in the fishing season die at Z = M
 * + F and add catch; all other steps die at M alone. ReferenceAtZero repeats the walk at M alone.
 */
#include "main/engine/tests/ReferenceModel.h"

#include <cmath>

#include "parameters/modUsefulFunctions.h"

namespace enginetest {
namespace {

// The offset is the survival-weighted mean time within a step. When z / nd is below 1e-6 it
// switches to the midpoint 0.5 / nd, because the formula loses digits there. At z = 0.2 and nd = 4
// the formula gives about 0.124 against the midpoint's 0.125.
double Mass(Stock& s, double z, double stepsLived, long nd) {
  double offset;
  if (z / nd < 0.000001) {
    offset = 0.5 / nd;
  } else {
    const double e = std::exp(-z / nd);
    offset = 1 / z - e / (nd * (1 - e));
  }
  const double L = s.growth->Length(stepsLived / nd + offset);
  return s.lengthWeight.Weight(L) / 1000000;
}

// Read from the components at the start of every calculation.
struct Setting {
  explicit Setting(Stock& s)
      : nd(s.seasons.NumDelts()),
        ff(s.seasons.FishSeasonFraction()),
        sf(s.seasons.SpawnSeasonFraction()),
        M(s.mortality.Mortality()),
        cL(modUsefulFunctions::RoundLong(s.ages.AgeAtCapture() * nd)),
        mL(modUsefulFunctions::RoundLong(s.ages.AgeAtMaturity() * nd)),
        ages(static_cast<std::size_t>(s.maximumAge) + 1) {}
  ReferenceState Empty() const {
    ReferenceState r;
    r.numbers.assign(ages, 0);
    return r;
  }
  long nd;
  double ff, sf, M;
  long cL, mL;
  std::size_t ages;
};

}  // namespace

ReferenceState ReferenceAtF(Stock& s, double F, double R) {
  const Setting g(s);
  const long nd = g.nd;
  const double ff = g.ff, sf = g.sf, M = g.M, Z = M + F;
  const long cL = g.cL, mL = g.mL;
  long k = 0;
  ReferenceState r = g.Empty();
  double N = R;
  for (long a = 0; a <= s.maximumAge; ++a) {
    if (a == s.maximumAge) {
      // The plus group dies at Z for the fished fraction ff of the year and at M for the rest.
      // Dividing by 1 − e^(−Zp) sums the geometric series of survivors that stay in it.
      const double Zp = Z * ff + (1 - ff) * M;
      N = N / (1 - std::exp(-Zp));
    }
    r.numbers[static_cast<std::size_t>(a)] = N;
    for (long d = 1; d <= nd; ++d) {
      // Mass is taken at the step's start, k steps lived, before k counts this step.
      const double w = Mass(s, Z, static_cast<double>(k), nd);
      const bool fishing = s.seasons.IsFishSeason(d);
      k = k + 1;
      double Nbar;
      // After the increment, k is this step's number within the fish's life. With cL = 2, the
      // first two steps lived are never fished.
      if (k > cL && fishing) {
        Nbar = N * nd / Z * (1 - std::exp(-Z / nd));
        const double C = N * F / Z * (1 - std::exp(-Z / nd));
        r.yield = r.yield + C * w;
        N = N * std::exp(-Z / nd);
      } else {
        Nbar = N * nd / M * (1 - std::exp(-M / nd));
        N = N * std::exp(-M / nd);
      }
      const double B = (Nbar * w) / nd;
      r.total = r.total + B;
      // Dividing by the season fraction turns the sum over spawning or fishing steps into their
      // mean rather than their share of the year. For example, fishable biomass over 4 of 12 steps
      // is divided by 4/12.
      if (k > mL && s.seasons.IsSpawnSeason(d)) r.ssb = r.ssb + B / sf;
      if (k > cL && fishing) r.fishable = r.fishable + B / ff;
    }
  }
  return r;
}

ReferenceState ReferenceAtZero(Stock& s, double R) {
  const Setting g(s);
  const long nd = g.nd;
  const double ff = g.ff, sf = g.sf, M = g.M;
  const long cL = g.cL, mL = g.mL;
  long k = 0;
  ReferenceState r = g.Empty();
  double N = R;
  for (long a = 0; a <= s.maximumAge; ++a) {
    // The unfished plus group uses M alone, with no blend of fractions.
    if (a == s.maximumAge) N = N / (1 - std::exp(-M));
    r.numbers[static_cast<std::size_t>(a)] = N;
    for (long d = 1; d <= nd; ++d) {
      const double w = Mass(s, M, static_cast<double>(k), nd);
      const double Nbar = N * nd / M * (1 - std::exp(-M / nd));
      k = k + 1;
      const double B = (Nbar * w) / nd;
      r.total = r.total + B;
      if (k > mL && s.seasons.IsSpawnSeason(d)) r.ssb = r.ssb + B / sf;
      if (k > cL && s.seasons.IsFishSeason(d)) r.fishable = r.fishable + B / ff;
      N = N * std::exp(-M / nd);
    }
  }
  return r;
}

}  // namespace enginetest
