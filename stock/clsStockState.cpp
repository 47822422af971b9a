/*
 * Holds a stock's state: its SSB, fishable biomass, total biomass, and numbers and mass for each
 * age from 0 to MaxAge. MaxAge sizes both per-age vectors and sets them to zero, so it must be
 * called before ages are stored. The file block holds the name, the three biomass values and
 * MaxAge but not the per-age values. Copy and the file methods run each step through the local
 * Trapped wrapper, which logs an error under this class's name and then goes on.
 */
#include "stock/clsStockState.h"

#include <algorithm>

#include "errors/RaisedError.h"
#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"
#include "stock/StockSupport.h"

namespace {

namespace muf = modUsefulFunctions;

constexpr const char* kOwner = "clsStockState";
// Natural mortality above 0.0001 leaves fewer than 69,078 ages; a larger file value is a fault.
constexpr long kMaxAgeFromFile = 100000;

template <typename Step>
void Trapped(const char* procedure, Step&& step) {
  stock::Trapped("SUB", procedure, kOwner, std::forward<Step>(step));
}

}  // namespace

void clsStockState::RefuseAge() { throw RaisedError(9, "Subscript out of range"); }

void clsStockState::MaxAge(long value) {
  // A negative value raises error 9 before anything is changed.
  if (value < 0) RefuseAge();
  maxAge_ = value;
  // The vectors hold one entry per age from 0 to value, so MaxAge(20) gives 21 entries, all zero,
  // and any ages stored before are lost.
  const auto ages = static_cast<std::size_t>(value) + 1;
  // assign keeps the capacity, so refilling a state in the engine's loops does not allocate.
  numbers_.assign(ages, 0.0);
  mass_.assign(ages, 0.0);
}

void clsStockState::Copy(clsStockState& x) const {
  Trapped("Copy", [&] {
    x.Name(name_);
    x.SSB(ssb_);
    x.FishableBiomass(fishableBiomass_);
    x.TotalBiomass(totalBiomass_);
  });
  // x.MaxAge gives x maxAge_ + 1 ages set to zero, so the sizes match whenever the source's own
  // vectors were sized by MaxAge.
  Trapped("Copy", [&] { x.MaxAge(maxAge_); });
  if (numbers_.size() == x.numbers_.size()) {
    std::copy(numbers_.begin(), numbers_.end(), x.numbers_.begin());
    std::copy(mass_.begin(), mass_.end(), x.mass_.begin());
    return;
  }
  // A source whose MaxAge was never set: each refused read is logged and the copy goes on.
  for (long age = 0; age <= maxAge_; ++age) {
    Trapped("Copy", [&] { x.Numbers(age, Numbers(age)); });
    Trapped("Copy", [&] { x.Mass(age, Mass(age)); });
  }
}

bool clsStockState::WriteParameters(const std::string& FileName) {
  bool written = false;
  Trapped("WriteParameters", [&] {
    PairArray pairs(5);
    pairs.Set(1, std::string("Name"), name_);
    // Every value is written as entered, so the no-value-saved marker is never written here.
    pairs.Set(2, std::string("FishableBiomass"), muf::ValueOrNoValueSaved(fishableBiomass_, true));
    pairs.Set(3, std::string("MaxAge"), muf::ValueOrNoValueSaved(maxAge_, true));
    pairs.Set(4, std::string("SSB"), muf::ValueOrNoValueSaved(ssb_, true));
    pairs.Set(5, std::string("TotalBiomass"), muf::ValueOrNoValueSaved(totalBiomass_, true));
    clsRWParameters writer;
    written = writer.WriteParameters(pairs, FileName);
  });
  return written;
}

void clsStockState::ReadParameters(const std::string& FileName) {
  PairArray pairs;
  Trapped("ReadParameters", [&] {
    clsRWParameters reader;
    pairs = reader.ReadParameters(name_, 4L, FileName);
  });
  for (int i = 1; i <= 4; ++i) {
    Trapped("ReadParameters", [&] {
      const Value& key = pairs.Key(i);
      const Value& value = pairs.Val(i);
      // Unknown keys and no-value pairs leave the state as it was.
      if (muf::IsNoValueSaved(value)) return;
      if (IsText(key, "FishableBiomass")) {
        FishableBiomass(ValueToDouble(value));
      } else if (IsText(key, "MaxAge")) {
        const long maxAge = ValueToLong(value);
        // The throw stops at the trap before MaxAge runs, so the current ages and their values
        // stay; a negative value reaches MaxAge, which raises error 9 and is logged in the same
        // way.
        if (maxAge > kMaxAgeFromFile) {
          throw RaisedError(100, "MaxAge " + std::to_string(maxAge) +
                                     " is above 100000; the stock state keeps its ages");
        }
        MaxAge(maxAge);
      } else if (IsText(key, "SSB")) {
        SSB(ValueToDouble(value));
      } else if (IsText(key, "TotalBiomass")) {
        TotalBiomass(ValueToDouble(value));
      }
    });
  }
}
