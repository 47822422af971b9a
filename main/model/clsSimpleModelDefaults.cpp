/*
 * Sets a complete default scenario on the model's components: recruitment, growth, natural
 * mortality, maturity and capture, length-weight, seasons, random seed, transient fishing,
 * equilibrium F ranges, reference points, simulation count and length-frequency sampling. Each
 * assignment runs through Step, which traps its own failure. A refused value therefore keeps what
 * it had, and the later assignments still apply. Order matters where one component reads another:
 * the seasons are set before the length-frequency sample window copies them, and growth's
 * Linfinity is set before Lc75 is derived from it.
 */
#include <functional>
#include <optional>

#include "equilibrium/clsEquilibrium.h"
#include "equilibrium/clsYPRReferencePoints.h"
#include "equilibrium/clsYieldReferencePoints.h"
#include "errors/Trap.h"
#include "fishing/clsLengthFrequency.h"
#include "fishing/clsTransientFishing.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/Orvanta.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/model/clsSimpleModel.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRandSeed.h"
#include "parameters/modUsefulFunctions.h"
#include "recruitment/SRRKinds.h"
#include "recruitment/clsGenericSRR.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsSeasons.h"

namespace {

// A refused value keeps what it had; the scenario goes on with the next one.
void Step(const std::function<void()>& statement) {
  // Every step reports under the one DefaultParameters site.
  errors::RunTrapped({"SUB", "DefaultParameters", "clsSimpleModel", orvanta::kDeliverable},
                     statement);
}

// Distribution settings for a value that is or may become uncertain; an absent range leaves the
// value's range untouched.
struct Spread {
  DistributionTypeEnum type;
  double cv;
  std::optional<double> range;
};

// Mean and kind, with the spread ready for switching an exact value to uncertain.
void SetValue(const std::shared_ptr<clsDualval>& value, double mean, bool uncertain,
              std::optional<Spread> spread = std::nullopt) {
  Step([&] { value->Mean(mean); });
  Step([&] { value->UseUncertain(uncertain); });
  // Without a spread, only the mean and the uncertain flag are set.
  if (!spread) return;
  Step([&] { value->DistributionType(spread->type); });
  Step([&] { value->CV(spread->cv); });
  if (spread->range) Step([&] { value->Range(*spread->range); });
}

constexpr bool kExact = false;
constexpr bool kUncertain = true;

// Fills three rows of two columns: column 0 takes the first number of each row and column 1 the
// second.
template <typename Schedule>
void SetRows(Schedule& schedule, const double (&rows)[3][2]) {
  Step([&] { schedule.NumPairs(3); });
  for (long row = 0; row < 3; ++row) {
    Step([&] { schedule.FData(0, row, rows[row][0]); });
    Step([&] { schedule.FData(1, row, rows[row][1]); });
  }
}

}  // namespace

void clsSimpleModel::DefaultParameters() {
  clsSRR& srr = *SRR();
  Step([&] { srr.SRRType(srrBevHoltSteepness); });
  Step([&] { srr.RecruitmentCV(0.3); });
  // Every relationship kind gets its own defaults, with Step passed in so that its steps are
  // trapped the same way.
  for (const srr::Kind& kind : srr::Kinds()) srr.Relationship(kind.type)->DefaultParameters(Step);

  clsVonBertalanffy& growth = *VonBertalanffy();
  SetValue(growth.Linfinity(), 30, kUncertain, Spread{uncDTUniform, 0.1, 6});
  SetValue(growth.K(), 0.08, kUncertain, Spread{uncDTLognormal, 0.1, 0.2});
  // T0 stays exact but carries its spread, ready for a switch to uncertain.
  SetValue(growth.T0(), -1, kExact, Spread{uncDTNormal, 0.2, 0.5});

  clsNaturalMortality& mortality = *NaturalMortality();
  // Fixed mortality is chosen, yet the Pauly values are still set, so switching the type finds
  // them ready.
  Step([&] { mortality.MortalityType(mrtMTFixed); });
  clsPaulyNaturalMortality& pauly = *mortality.PaulyNaturalMortality();
  Step([&] { pauly.Temperature()->Name("Temperature"); });
  SetValue(pauly.Temperature(), 5, kExact, Spread{uncDTUniform, 0.2, 4});
  // Pauly's Linfinity and K are the growth objects set above, not values of its own.
  Step([&] { pauly.Linfinity(growth.Linfinity()); });
  Step([&] { pauly.K(growth.K()); });
  clsFixedNaturalMortality& fixed = *mortality.FixedNaturalMortality();
  Step([&] { fixed.FixedM()->Name("Natural mortality rate"); });
  SetValue(fixed.FixedM(), 0.065, kUncertain, Spread{uncDTLognormal, 0.3, 0.03});

  clsAgesAndLengths& ages = *AgesAndLengths();
  Step([&] { ages.VonBert(VonBertalanffy()); });
  Step([&] { ages.CaptureAgeOrLength(alEnterAge); });
  Step([&] { ages.MaturityAgeOrLength(alEnterAge); });
  SetValue(ages.Lm(), 22, kExact, Spread{uncDTUniform, 0.2, 5});
  SetValue(ages.Tm(), 24, kExact, Spread{uncDTNormal, 0.2, 10});
  SetValue(ages.Lc(), 22, kExact, Spread{uncDTUniform, 0.1, 5});
  SetValue(ages.Tc(), 24, kExact, Spread{uncDTLognormal, 0.2, 5});

  clsLengthWeight& weight = *LengthWeight();
  SetValue(weight.Alpha(), 0.0921, kExact, Spread{uncDTLognormal, 0.1, 0.04});
  SetValue(weight.Beta(), 2.71, kExact, Spread{uncDTUniform, 0.1, 0.6});
  // Length-weight is given the same growth Linfinity object.
  Step([&] { weight.Linfinity(growth.Linfinity()); });

  clsSeasons& seasons = *Seasons();
  Step([&] { seasons.NumDelts(1); });
  Step([&] { seasons.StartFishing(1); });
  // End of fishing and spawning read NumDelts after it is set; with one step, both seasons run
  // from step 1 to 1.
  Step([&] { seasons.EndFishing(seasons.NumDelts()); });
  Step([&] { seasons.StartSpawn(1); });
  Step([&] { seasons.EndSpawn(seasons.NumDelts()); });
  Step([&] { seasons.AutoUpdateSeasons(1); });

  clsRandSeed& seed = *RandSeed();
  Step([&] { seed.FixedSeed(100); });
  Step([&] { seed.UseFixedSeed(false); });
  Step([&] { seed.Reset(); });
  // The generator restarts from the seed as it stands after Reset, so later draws follow the
  // defaults.
  Step([&] { modUsefulFunctions::RestartRandom(seed.CurrentSeed()); });

  clsTransientFishing& transient = *TransientFishing();
  Step([&] { transient.StartF(0); });
  Step([&] { transient.NumYears(20); });
  SetRows(transient, {{1, 0.4}, {10, 0.1}, {15, 0.9}});

  // Both equilibrium ranges run from F 0 to 0.5 in steps of 0.02.
  const auto setRange = [](clsEquilibrium& range, const char* name) {
    Step([&] { range.Name(name); });
    Step([&] { range.StartF(0); });
    Step([&] { range.StepF(0.02); });
    Step([&] { range.EndF(0.5); });
  };
  setRange(*EqmYield(), "Yield");
  setRange(*EqmYieldPerRecruit(), "Yield-per-recruit");

  clsYPRReferencePoints& ypr = *YPRReferencePoints();
  Step([&] { ypr.DoF0pt1(true); });
  Step([&] { ypr.DoF0ptX(true); });
  Step([&] { ypr.DoMaximumYPR(true); });
  Step([&] { ypr.Value0ptX(0.2); });
  Step([&] { ypr.DoSSBTarget(true); });
  Step([&] { ypr.SSBTarget(0.2); });
  Step([&] { ypr.DoFishableBiomassTarget(true); });
  Step([&] { ypr.FishableBiomassTarget(0.5); });
  Step([&] { ypr.DoTotalBiomassTarget(true); });
  Step([&] { ypr.TotalBiomassTarget(0.65); });

  clsYieldReferencePoints& yield = *YieldReferencePoints();
  Step([&] { yield.DoMSY(true); });
  Step([&] { yield.DoSSBTarget(true); });
  Step([&] { yield.DoFishableBiomassTarget(true); });
  Step([&] { yield.DoTotalBiomassTarget(true); });
  Step([&] { yield.SSBTarget(0.2); });
  Step([&] { yield.FishableBiomassTarget(0.5); });
  Step([&] { yield.TotalBiomassTarget(0.65); });

  Step([&] { NumSimulations()->Value(100); });
  Step([&] { PercentLinfinity()->Value(95); });

  clsLengthFrequency& lf = *LengthFrequency();
  Step([&] { lf.StartF(0.25); });
  Step([&] { lf.NumYears(20); });
  Step([&] { lf.MaxFish(10000); });
  // The sample window copies the fishing season set above, so the seasons must come first.
  Step([&] { lf.StartSample(seasons.StartFishing()); });
  Step([&] { lf.EndSample(seasons.EndFishing()); });
  Step([&] { lf.SampleSize(400); });
  Step([&] { lf.LFMin(0); });
  Step([&] { lf.LFMax(100); });
  Step([&] { lf.LFStep(1); });
  // Worked from the mean set above: 0.9 × 30 = 27, unless that mean was refused.
  Step([&] { lf.Lc75(0.9 * growth.Linfinity()->Mean()); });
  SetRows(lf, {{1, 0.2}, {10, 0.35}, {15, 0.7}});

  // Derived last, from the mortality settings, once all other values are in place.
  Step([&] { maximumAge_ = MaxAge(mortality); });
}
