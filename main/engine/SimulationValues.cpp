#include "main/engine/SimulationValues.h"

#include "errors/RaisedError.h"
#include "errors/TrappedError.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/engine/EngineTraps.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "parameters/modUsefulFunctions.h"
#include "recruitment/clsGenericSRR.h"
#include "recruitment/clsSRR.h"
#include "stock/clsSeasons.h"

namespace engine {
namespace {

ValueError CurrentError() {
  const TrappedError error = TrappedError::FromCurrentException();
  return ValueError{error.Number, error.Description};
}

// Reading a value whose draw is due draws it; that must happen here, on the calling thread, and
// only for the relationship in use, as its own first read would.
void Settle(clsDualval& value) {
  if (value.AllPropertiesEntered()) value.Value();
}

double SearchBoundOf(clsNaturalMortality& mortality) {
  double mm = 0;
  const NaturalMortalityTypes type = mortality.MortalityType();
  if (type == mrtMTFixed) {
    mm = mortality.FixedNaturalMortality()->FixedM()->Mean();
  } else if (type == mrtMTPauly) {
    clsPaulyNaturalMortality& pauly = *mortality.PaulyNaturalMortality();
    mm = pauly.Mortality(Value(pauly.Temperature()->Mean()), Value(pauly.Linfinity()->Mean()),
                         Value(pauly.K()->Mean()));
  }
  return 20 * mm;
}

long StepOf(double age, long nd) { return modUsefulFunctions::RoundLong(age * nd); }

}  // namespace

void ValueError::Raise() const { throw RaisedError(Number, Description); }

std::unique_ptr<clsSRR> CopyOfRelationship(clsSRR& srr) {
  auto copy = std::make_unique<clsSRR>();
  // Copy goes through the setters, which mark fresh draws due; the values themselves are then
  // assigned whole so that the copy holds the same draws. The relationships not selected are
  // left out: nothing evaluates them, and copying them cost more than the rest of a draw.
  srr.CopySelected(*copy);
  clsGenericSRR* from = srr.Relationship(srr.SRRType());
  if (!from) return copy;
  const SRRValues to = copy->Relationship(srr.SRRType())->Values();
  const SRRValues values = from->Values();
  for (std::size_t i = 0; i < values.size(); ++i) {
    Settle(*values[i].value);
    *to[i].value = *values[i].value;
  }
  return copy;
}

SimulationValues SimulationValues::Take(const ModelComponents& c, bool withRelationship) {
  SimulationValues v;
  v.MaximumAge = c.MaximumAge;
  v.NumDelts = c.Seasons.NumDelts();
  v.FishSeasonFraction = c.Seasons.FishSeasonFraction();
  v.SpawnSeasonFraction = c.Seasons.SpawnSeasonFraction();
  const std::size_t steps = v.NumDelts > 0 ? static_cast<std::size_t>(v.NumDelts) + 1 : 1;
  v.FishSeason.assign(steps, 0);
  v.SpawnSeason.assign(steps, 0);
  for (long d = 1; d <= v.NumDelts; ++d) {
    v.FishSeason[static_cast<std::size_t>(d)] = c.Seasons.IsFishSeason(d) ? 1 : 0;
    v.SpawnSeason[static_cast<std::size_t>(d)] = c.Seasons.IsSpawnSeason(d) ? 1 : 0;
  }
  v.M = c.NaturalMortality.Mortality();
  // A step that cannot be had stays 0, as the state calculation's own trap would leave it.
  Trapped("SUB", "InitStockStateAtF",
          [&] { v.CaptureStep = StepOf(c.AgesAndLengths.AgeAtCapture(), v.NumDelts); });
  Trapped("SUB", "InitStockStateAtF",
          [&] { v.MaturityStep = StepOf(c.AgesAndLengths.AgeAtMaturity(), v.NumDelts); });
  // The components' own refusals, kept to be raised again at every mass they would spoil.
  try {
    c.VonBertalanffy.Length(0);
    v.Linfinity = c.VonBertalanffy.Linfinity()->Value();
    v.K = c.VonBertalanffy.K()->Value();
    v.T0 = c.VonBertalanffy.T0()->Value();
  } catch (...) {
    v.LengthFailure = CurrentError();
  }
  try {
    c.LengthWeight.Weight(0);
    v.Alpha = c.LengthWeight.Alpha()->Value();
    v.Beta = c.LengthWeight.Beta()->Value();
  } catch (...) {
    v.WeightFailure = CurrentError();
  }
  try {
    v.SearchBound = SearchBoundOf(c.NaturalMortality);
  } catch (...) {
    v.SearchBoundFailure = CurrentError();
  }
  v.RecruitmentCV = c.SRR.RecruitmentCV();
  if (withRelationship) v.SRR = CopyOfRelationship(c.SRR);
  return v;
}

}  // namespace engine
