/*
 * Records one simulation's inputs in the parameter record. On the first call for a component, a
 * Save fixes what is recorded (the mortality method, the recruitment type and the slots set up
 * through ShapeBy). Every call then stores simulation i's values for the slots that vary. Each
 * Save is trapped on its own, so a failure is logged and the caller goes on; the Saves that take
 * an index check the count first.
 */
#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRandSeed.h"
#include "recruitment/clsGenericSRR.h"
#include "recruitment/clsSRR.h"
#include "results/Kestova.h"
#include "results/clsSimulationParameters.h"
#include "stock/clsSeasons.h"

namespace {

// Traps in this file are logged as a SUB of clsSimulationParameters.
errors::TrapSite Site(const char* procedure) {
  return {"SUB", procedure, "clsSimulationParameters", kestova::kDeliverable};
}

}  // namespace

void clsSimulationParameters::SaveNaturalMortality(long i, clsNaturalMortality& NaturalMortality) {
  errors::RunTrapped(Site("SaveNaturalMortality"), [&] {
    RequireNumSimulations();
    if (!NaturalMortality.AllPropertiesEntered()) {
      throw RaisedError(100, "Parameters missing in NaturalMortality object");
    }
    // Set-up happens once, so later calls with another mortality type keep the type recorded
    // first.
    if (!setUp_[kSetUpNaturalMortality]) {
      const long type = NaturalMortality.MortalityType();
      // Only the fixed and Pauly methods can be recorded; any other type raises error 100 before
      // anything is marked as set up.
      if (type != mrtMTFixed && type != mrtMTPauly) {
        throw RaisedError(100, "Natural mortality type has not been entered");
      }
      setUp_[kSetUpNaturalMortality] = true;
      naturalMortalityType_ = type;
      // Pauly's method shapes the temperature slot by its entered value and makes mortality a
      // value per simulation, since its rate is derived; the fixed method shapes mortality by its
      // entered value.
      if (type == mrtMTPauly) {
        ShapeBy(kPaulyTemperature, *NaturalMortality.PaulyNaturalMortality()->Temperature());
        ShapePerSimulation(kNaturalMortality);
      } else {
        ShapeBy(kNaturalMortality, *NaturalMortality.FixedNaturalMortality()->FixedM());
      }
    }
    // The type is read again: a rate derived by Pauly's equation is stored in every simulation.
    if (NaturalMortality.MortalityType() == mrtMTPauly) {
      // A nested trap, so a failing temperature store is logged and the derived rate is still
      // stored.
      errors::RunTrapped(Site("SaveNaturalMortality"), [&] {
        StoreIfUncertain(kPaulyTemperature, i,
                         *NaturalMortality.PaulyNaturalMortality()->Temperature());
      });
      Store(kNaturalMortality, i, NaturalMortality.Mortality());
    } else if (NaturalMortality.MortalityType() == mrtMTFixed &&
               NaturalMortality.FixedNaturalMortality()->FixedM()->UseUncertain()) {
      // A fixed rate is stored per simulation only when its value has UseUncertain set.
      Store(kNaturalMortality, i, NaturalMortality.Mortality());
    }
  });
}

SRRValues clsSimulationParameters::RecordedParameters(clsSRR& SRR, long type) {
  clsGenericSRR* relationship = SRR.Relationship(static_cast<SRRTypes>(type));
  // A type with no relationship in the SRR component raises error 100.
  if (!relationship) throw RaisedError(100, "Stock recruitment type has not been entered");
  return relationship->Parameters();
}

clsSimulationParameters::Slot clsSimulationParameters::SlotOf(std::string_view parameter) {
  // The relationships' parameters share the records by name.
  static constexpr struct {
    std::string_view name;
    Slot slot;
  } kSlots[] = {{"Alpha", kSRRAlpha},
                {"Beta", kSRRBeta},
                {"Steepness", kSRRSteepness},
                {"Maximum", kSRRMaximum}};
  for (const auto& entry : kSlots) {
    if (entry.name == parameter) return entry.slot;
  }
  // A parameter name outside the four listed raises error 9, which the calling Save's trap logs.
  throw RaisedError(9, "Subscript out of range");
}

void clsSimulationParameters::SaveSRR(long i, clsSRR& SRR) {
  errors::RunTrapped(Site("SaveSRR"), [&] {
    RequireNumSimulations();
    if (!SRR.AllPropertiesEntered()) throw RaisedError(100, "Parameters missing in SRR object");
    if (!setUp_[kSetUpSRR]) {
      setUp_[kSetUpSRR] = true;
      srrType_ = SRR.SRRType();
      // Each parameter that the chosen relationship reports fixes the shape of the slot its name
      // maps to.
      for (const SRRValue& parameter : RecordedParameters(SRR, srrType_)) {
        ShapeBy(SlotOf(parameter.name), *parameter.value);
      }
    }
    // The type stored at set-up decides, whatever the component says now.
    for (const SRRValue& parameter : RecordedParameters(SRR, srrType_)) {
      StoreIfUncertain(SlotOf(parameter.name), i, *parameter.value);
    }
  });
}

void clsSimulationParameters::SaveSeasons(clsSeasons& Seasons) {
  errors::RunTrapped(Site("SaveSeasons"), [&] {
    if (!Seasons.AllPropertiesEntered()) {
      throw RaisedError(100, "Parameters missing in Seasons object");
    }
    // Kept as single values, not per simulation: each call overwrites the last, and no count check
    // is made.
    numDelts_ = Seasons.NumDelts();
    startFishing_ = Seasons.StartFishing();
    endFishing_ = Seasons.EndFishing();
    startSpawn_ = Seasons.StartSpawn();
    endSpawn_ = Seasons.EndSpawn();
  });
}

void clsSimulationParameters::SaveAll(long i, clsAgesAndLengths& AgesAndLengths,
                                      clsLengthWeight& LengthWeight, long MaxAge,
                                      clsNaturalMortality& NaturalMortality, clsRandSeed& RandSeed,
                                      clsSeasons& Seasons, clsSRR& SRR,
                                      clsVonBertalanffy& VonBert) {
  // Each Save logs its own failure, so the next always runs.
  SaveAgesAndLengths(i, AgesAndLengths);
  SaveLengthWeight(i, LengthWeight);
  SaveMaxAge(i, MaxAge);
  SaveNaturalMortality(i, NaturalMortality);
  // The seed and the seasons take no simulation index.
  SaveRandSeed(RandSeed);
  SaveSeasons(Seasons);
  SaveSRR(i, SRR);
  SaveVonBert(i, VonBert);
}
