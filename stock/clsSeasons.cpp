/*
 * Keeps a year of NumDelts steps with a spawning and a fishing season, tracks which values were
 * entered, and writes and reads them as a parameter block named Name. Each risky step runs through
 * the local Trapped wrapper, which logs an error under this class's name and lets the method go
 * on, so one bad pair does not stop the others. ReadParameters stores values through the public
 * setters, which mark them entered. Only after the whole block is read does RefuseOutOfRange clear
 * the entered flag of values the engine cannot use.
 */
#include "stock/clsSeasons.h"

#include "errors/RaisedError.h"
#include "errors/Whole32.h"
#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"
#include "stock/StockSupport.h"

namespace {

namespace muf = modUsefulFunctions;

constexpr const char* kOwner = "clsSeasons";
// This is the same limit as seasonsteps::kMaxNumDelts, and the two must change together.
constexpr long kMaxNumDelts = 10000;

template <typename Step>
void Trapped(const char* kind, const char* procedure, Step&& step) {
  stock::Trapped(kind, procedure, kOwner, std::forward<Step>(step));
}

}  // namespace

// SetNothingEntered leaves every flag false and AutoUpdateSeasons at 1.
clsSeasons::clsSeasons() : name_("clsSeasons") { SetNothingEntered(); }

bool clsSeasons::AllPropertiesEntered() const {
  return startSpawnEntered_ && endSpawnEntered_ && startFishingEntered_ && endFishingEntered_ &&
         numDeltsEntered_;
}

void clsSeasons::SetNothingEntered() {
  startSpawnEntered_ = false;
  endSpawnEntered_ = false;
  startFishingEntered_ = false;
  endFishingEntered_ = false;
  numDeltsEntered_ = false;
  AutoUpdateSeasons(1);
}

// Values not entered are not copied, so x keeps its own value and entered flag for them; Name and
// AutoUpdateSeasons are always copied.
void clsSeasons::Copy(clsSeasons& x) {
  x.Name(name_);
  x.AutoUpdateSeasons(autoUpdateSeasons_);
  if (endFishingEntered_) x.EndFishing(endFishing_);
  if (endSpawnEntered_) x.EndSpawn(endSpawn_);
  if (numDeltsEntered_) x.NumDelts(numDelts_);
  if (startFishingEntered_) x.StartFishing(startFishing_);
  if (startSpawnEntered_) x.StartSpawn(startSpawn_);
}

double clsSeasons::SpawnSeasonFraction() const {
  return SeasonFraction(startSpawn_, endSpawn_, "SpawnSeasonFraction");
}

double clsSeasons::FishSeasonFraction() const {
  return SeasonFraction(startFishing_, endFishing_, "FishSeasonFraction");
}

double clsSeasons::SeasonFraction(long start, long end, const char* procedure) const {
  // The count is formed in 64 bits so that end - start + 1 cannot overflow before the Fits check.
  const long long steps = static_cast<long long>(end) - start + 1;
  long d = 0;
  // When the count does not fit, the error is logged and d stays 0, so the fraction becomes 0, or
  // 1 for a wrapping season.
  if (!whole32::Fits(steps)) {
    Trapped("FUNCTION", procedure, [] { throw RaisedError(6, "Overflow"); });
  } else {
    d = static_cast<long>(steps);
  }
  // A year of no steps is logged; the caller still gets the formula's infinity or NaN.
  if (numDelts_ == 0) {
    Trapped("FUNCTION", procedure, [] { throw RaisedError(11, "Division by zero"); });
  }
  const double fraction = static_cast<double>(d) / static_cast<double>(numDelts_);
  // For a wrapping season the count is negative, and adding 1 corrects it: with start 10, end 2
  // and 12 steps, d = -7 and -7/12 + 1 = 5/12, which is steps 10, 11, 12, 1 and 2.
  return start > end ? fraction + 1 : fraction;
}

bool clsSeasons::WriteParameters(const std::string& FileName) {
  bool written = false;
  Trapped("SUB", "WriteParameters", [&] {
    // Values not entered are written as the no-value-saved marker, while AutoUpdateSeasons is
    // always written with its value; false is returned when the writer fails or an error is
    // trapped before it runs.
    PairArray pairs(7);
    pairs.Set(1, std::string("Name"), name_);
    pairs.Set(2, std::string("EndFishing"),
              muf::ValueOrNoValueSaved(endFishing_, endFishingEntered_));
    pairs.Set(3, std::string("EndSpawn"), muf::ValueOrNoValueSaved(endSpawn_, endSpawnEntered_));
    pairs.Set(4, std::string("NumDelts"), muf::ValueOrNoValueSaved(numDelts_, numDeltsEntered_));
    pairs.Set(5, std::string("StartFishing"),
              muf::ValueOrNoValueSaved(startFishing_, startFishingEntered_));
    pairs.Set(6, std::string("StartSpawn"),
              muf::ValueOrNoValueSaved(startSpawn_, startSpawnEntered_));
    pairs.Set(7, std::string("AutoUpdateSeasons"), autoUpdateSeasons_);
    clsRWParameters writer;
    written = writer.WriteParameters(pairs, FileName);
  });
  return written;
}

void clsSeasons::ReadParameters(const std::string& FileName) {
  PairArray pairs;
  Trapped("SUB", "ReadParameters", [&] {
    clsRWParameters reader;
    pairs = reader.ReadParameters(name_, 6L, FileName);
  });
  bool numDeltsRead = false;
  // The indexes follow RefuseOutOfRange's order: 0 StartSpawn, 1 EndSpawn, 2 StartFishing, 3
  // EndFishing.
  bool boundsRead[4] = {false, false, false, false};
  for (int i = 1; i <= 6; ++i) {
    // Each pair runs in its own trap, so a conversion that fails loses only that pair. Unknown
    // keys are ignored, and pairs holding the no-value marker leave the stored value and its flag
    // as they were.
    Trapped("SUB", "ReadParameters", [&] {
      const Value& key = pairs.Key(i);
      const Value& value = pairs.Val(i);
      if (muf::IsNoValueSaved(value)) return;
      if (IsText(key, "EndFishing")) {
        EndFishing(ValueToLong(value));
        boundsRead[3] = true;
      } else if (IsText(key, "EndSpawn")) {
        EndSpawn(ValueToLong(value));
        boundsRead[1] = true;
      } else if (IsText(key, "NumDelts")) {
        NumDelts(ValueToLong(value));
        numDeltsRead = true;
      } else if (IsText(key, "StartFishing")) {
        StartFishing(ValueToLong(value));
        boundsRead[2] = true;
      } else if (IsText(key, "StartSpawn")) {
        StartSpawn(ValueToLong(value));
        boundsRead[0] = true;
      } else if (IsText(key, "AutoUpdateSeasons")) {
        AutoUpdateSeasons(ValueToLong(value));
      }
    });
  }
  RefuseOutOfRange(numDeltsRead, boundsRead);
}

// The engine divides by NumDelts and steps through the seasons, so values it cannot use must stop
// the cross-check rather than reach it. The bounds come before NumDelts in the block, so this
// waits until the whole block is read.
void clsSeasons::RefuseOutOfRange(bool numDeltsRead, const bool (&boundsRead)[4]) {
  // A refused NumDelts keeps its stored value but loses its entered flag, and it is still the
  // limit used for the bounds below; with 0, for example, every bound read in this call is
  // refused.
  if (numDeltsRead && (numDelts_ < 1 || numDelts_ > kMaxNumDelts)) {
    numDeltsEntered_ = false;
    Trapped("SUB", "ReadParameters", [&] {
      throw RaisedError(100, "NumDelts " + std::to_string(numDelts_) +
                                 " is not from 1 to 10000; it counts as not entered");
    });
  }
  // The entered member is a reference, so clearing it through bound.entered clears the class's own
  // flag.
  struct Bound {
    const char* key;
    long value;
    bool& entered;
  } bounds[] = {{"StartSpawn", startSpawn_, startSpawnEntered_},
                {"EndSpawn", endSpawn_, endSpawnEntered_},
                {"StartFishing", startFishing_, startFishingEntered_},
                {"EndFishing", endFishing_, endFishingEntered_}};
  for (int i = 0; i < 4; ++i) {
    const Bound& bound = bounds[i];
    // Only bounds read in this call are checked, so bounds left from an earlier read stay as they
    // were; with 12 steps, a read EndFishing of 13 counts as not entered.
    if (!boundsRead[i] || (bound.value >= 1 && bound.value <= numDelts_)) continue;
    bound.entered = false;
    Trapped("SUB", "ReadParameters", [&] {
      throw RaisedError(100, std::string(bound.key) + " " + std::to_string(bound.value) +
                                 " is not from 1 to NumDelts (" + std::to_string(numDelts_) +
                                 "); it counts as not entered");
    });
  }
}
