/*
 * Records, for each simulation of a run, the parameter values it used, in one slot per parameter.
 * Each Save operation checks its input and, on its first call only, shapes its slots: a single
 * exact value, or a vector sized from the run's count for an uncertain or derived value. It then
 * stores simulation i's values, and later calls only store. NumSimulations must be set before that
 * first Save, because the vectors take their length from it when shaped. Errors inside a Save body
 * run through RunTrapped and are logged, so callers see none; Get reads a slot back.
 */
#include "results/clsSimulationParameters.h"

#include <stdexcept>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRandSeed.h"
#include "results/Kestova.h"

namespace {

constexpr const char* kOwner = "clsSimulationParameters";

// Every trap site of this class names it and the deliverable; kind and procedure vary per caller.
errors::TrapSite Site(const char* kind, const char* procedure) {
  return {kind, procedure, kOwner, kestova::kDeliverable};
}

// Runs a Save operation's body: its error is logged and the caller sees none.
template <typename Body>
void Saving(const char* procedure, Body&& body) {
  errors::RunTrapped(Site("SUB", procedure), std::forward<Body>(body));
}

}  // namespace

void clsSimulationParameters::NumSimulations(long count) {
  numSimulations_ = count;
  numSimulationsEntered_ = true;
}

// An exact value answers any i, even 0. A per-simulation slot holds NumSimulations + 1 elements
// with element 0 unused, so with 10 simulations i = 11 throws inside the trap, is logged and
// leaves the result empty.
std::optional<double> clsSimulationParameters::Get(Slot slot, long i) {
  std::optional<double> value;
  errors::RunTrapped(Site("FUNCTION", "ArrayGetProperty"), [&] {
    const SlotValues& held = slots_[slot];
    if (held.shape == Shape::Empty) return;
    if (held.shape == Shape::Single) {
      value = held.values.front();
      return;
    }
    if (i < 1 || static_cast<std::size_t>(i) >= held.values.size()) {
      throw std::out_of_range("simulation number");
    }
    value = held.values[static_cast<std::size_t>(i)];
  });
  return value;
}

// Truncates toward zero; SaveMaxAge stores only whole numbers, so nothing is lost.
std::optional<long> clsSimulationParameters::MaxAge(long i) {
  const std::optional<double> age = Get(kMaxAge, i);
  if (!age) return std::nullopt;
  return static_cast<long>(*age);
}

// A count of zero or less gives one element, so every later Store on this slot fails its range
// check. Reshaping discards stored values, which is why each Save shapes only once.
void clsSimulationParameters::ShapePerSimulation(Slot slot) {
  SlotValues& held = slots_[slot];
  held.shape = Shape::PerSimulation;
  // Allocated once, to the run's full length.
  held.values.assign(static_cast<std::size_t>(numSimulations_ > 0 ? numSimulations_ : 0) + 1, 0.0);
}

void clsSimulationParameters::ShapeSingle(Slot slot, double exact) {
  slots_[slot].shape = Shape::Single;
  slots_[slot].values.assign(1, exact);
}

// An exact value is kept once and answers every simulation, and StoreIfUncertain never writes to
// it.
void clsSimulationParameters::ShapeBy(Slot slot, clsDualval& value) {
  if (value.UseUncertain()) {
    ShapePerSimulation(slot);
  } else {
    ShapeSingle(slot, value.Value());
  }
}

// Fails on an empty or single slot as well as outside 1 to NumSimulations.
void clsSimulationParameters::Store(Slot slot, long i, double value) {
  SlotValues& held = slots_[slot];
  if (held.shape != Shape::PerSimulation || i < 1 ||
      static_cast<std::size_t>(i) >= held.values.size()) {
    throw std::out_of_range("simulation number");
  }
  held.values[static_cast<std::size_t>(i)] = value;
}

void clsSimulationParameters::StoreIfUncertain(Slot slot, long i, clsDualval& value) {
  if (value.UseUncertain()) Store(slot, i, value.Value());
}

void clsSimulationParameters::RequireNumSimulations() const {
  if (!numSimulationsEntered_) throw RaisedError(100, "Number of simulations not entered");
}

// The uncertainty flags on the first call fix the slot shapes for the whole run; later calls do
// not reshape.
void clsSimulationParameters::SaveLengthWeight(long i, clsLengthWeight& LengthWeight) {
  Saving("SaveLengthWeight", [&] {
    RequireNumSimulations();
    if (!LengthWeight.AllPropertiesEntered()) {
      throw RaisedError(100, "Parameters missing in LengthWeight object");
    }
    if (!setUp_[kSetUpLengthWeight]) {
      setUp_[kSetUpLengthWeight] = true;
      ShapeBy(kLWAlpha, *LengthWeight.Alpha());
      ShapeBy(kLWBeta, *LengthWeight.Beta());
    }
    StoreIfUncertain(kLWAlpha, i, *LengthWeight.Alpha());
    StoreIfUncertain(kLWBeta, i, *LengthWeight.Beta());
  });
}

void clsSimulationParameters::SaveVonBert(long i, clsVonBertalanffy& VonBert) {
  Saving("SaveVonBert", [&] {
    RequireNumSimulations();
    if (!VonBert.AllPropertiesEntered()) {
      throw RaisedError(100, "Parameters missing in Von Bertalanffy object");
    }
    if (!setUp_[kSetUpGrowth]) {
      setUp_[kSetUpGrowth] = true;
      ShapeBy(kVBLinfinity, *VonBert.Linfinity());
      ShapeBy(kVBK, *VonBert.K());
      ShapeBy(kVBT0, *VonBert.T0());
    }
    StoreIfUncertain(kVBLinfinity, i, *VonBert.Linfinity());
    StoreIfUncertain(kVBK, i, *VonBert.K());
    StoreIfUncertain(kVBT0, i, *VonBert.T0());
  });
}

// Each pair is entered by length or by age. By length, the age is derived per simulation, so the
// age slot is always per simulation and the length slot follows its uncertainty. By age, the age
// slot is per simulation only when uncertain, else single holding the derived age, and the length
// slot stays empty.
void clsSimulationParameters::SaveAgesAndLengths(long i, clsAgesAndLengths& AgesAndLengths) {
  Saving("SaveAgesAndLengths", [&] {
    RequireNumSimulations();
    if (!AgesAndLengths.AllPropertiesEntered()) {
      throw RaisedError(100, "Parameters missing in AgesAndLengths object");
    }
    // Maturity, then capture: the same rule for each, on its own pair of slots.
    struct Pair {
      Slot length, age;
      long entry;
      clsDualval& lengthValue;
      clsDualval& ageValue;
      double (clsAgesAndLengths::*derived)();
    };
    const Pair pairs[] = {
        {kLm, kTm, AgesAndLengths.MaturityAgeOrLength(), *AgesAndLengths.Lm(), *AgesAndLengths.Tm(),
         &clsAgesAndLengths::AgeAtMaturity},
        {kLc, kTc, AgesAndLengths.CaptureAgeOrLength(), *AgesAndLengths.Lc(), *AgesAndLengths.Tc(),
         &clsAgesAndLengths::AgeAtCapture},
    };
    if (!setUp_[kSetUpAgesAndLengths]) {
      setUp_[kSetUpAgesAndLengths] = true;
      // pairs[0] is maturity and pairs[1] capture, as listed above.
      maturityEntry_ = pairs[0].entry;
      captureEntry_ = pairs[1].entry;
      for (const Pair& pair : pairs) {
        // Each pair has its own trap, so a failure on maturity still lets capture be shaped.
        errors::RunTrapped(Site("SUB", "SaveAgesAndLengths"), [&] {
          if (pair.entry == alEnterLength) {
            ShapePerSimulation(pair.age);
            ShapeBy(pair.length, pair.lengthValue);
          } else if (pair.ageValue.UseUncertain()) {
            ShapePerSimulation(pair.age);
          } else {
            ShapeSingle(pair.age, (AgesAndLengths.*pair.derived)());
          }
        });
      }
    }
    for (const Pair& pair : pairs) {
      // As with shaping, a failed store for maturity does not stop capture.
      errors::RunTrapped(Site("SUB", "SaveAgesAndLengths"), [&] {
        if (pair.entry == alEnterLength) {
          StoreIfUncertain(pair.length, i, pair.lengthValue);
          Store(pair.age, i, (AgesAndLengths.*pair.derived)());
        } else if (pair.ageValue.UseUncertain()) {
          Store(pair.age, i, (AgesAndLengths.*pair.derived)());
        }
      });
    }
  });
}

// Always per simulation, even when every simulation uses the same age.
void clsSimulationParameters::SaveMaxAge(long i, long MaxAge) {
  Saving("SaveMaxAge", [&] {
    RequireNumSimulations();
    if (MaxAge <= 0) throw RaisedError(100, "MaxAge must be greater than 0");
    if (!setUp_[kSetUpMaxAge]) {
      setUp_[kSetUpMaxAge] = true;
      ShapePerSimulation(kMaxAge);
    }
    Store(kMaxAge, i, static_cast<double>(MaxAge));
  });
}

// Needs no simulation count, and each call overwrites the kept seed.
void clsSimulationParameters::SaveRandSeed(clsRandSeed& RandSeed) {
  Saving("SaveRandSeed", [&] {
    if (!RandSeed.AllPropertiesEntered()) {
      throw RaisedError(100, "Parameters missing in RandSeed object");
    }
    seed_ = RandSeed.CurrentSeed();
  });
}
