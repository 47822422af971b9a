/*
 * Keeps the number of simulations within 1 to 20000 and reads and writes it as a Name and
 * NumSimulations pair in the parameter file. Every failure is logged through the trap under its
 * procedure name.
 */
#include "results/clsNumSimulations.h"

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"
#include "results/Kestova.h"

namespace {

constexpr long kMostSimulations = 20000;

errors::TrapSite Site(const char* procedure) {
  return {"SUB", procedure, "clsNumSimulations", kestova::kDeliverable};
}

}  // namespace

clsNumSimulations::clsNumSimulations() {
  errors::RunTrapped(Site("Class_Initialize"), [&] {
    // SetNothingEntered ends with Value(100), which sets the entered flag again, so the count
    // counts as entered from construction on.
    SetNothingEntered();
    Value(100);
    name_ = "clsNumSimulations";
  });
}

void clsNumSimulations::Value(long value) {
  if (value < 1 || value > kMostSimulations) {
    throw RaisedError(100, "Allowable:  1 <= Number of simulations <= 20000");
  }
  value_ = value;
  entered_ = true;
}

void clsNumSimulations::SetNothingEntered() {
  entered_ = false;
  Value(100);
}

void clsNumSimulations::Copy(clsNumSimulations& x) {
  errors::RunTrapped(Site("Copy"), [&] { x.Name(name_); });
  // The name is always copied; the value is copied only if it was entered.
  if (entered_) errors::RunTrapped(Site("Copy"), [&] { x.Value(value_); });
}

void clsNumSimulations::ReadParameters(const std::string& FileName) {
  errors::RunTrapped(Site("ReadParameters"), [&] {
    clsRWParameters reader;
    const PairArray pairs = reader.ReadParameters(name_, 1L, FileName);
    // Only the block's first pair is used. The count is kept when there are no rows, when the
    // saved value is the no-value marker, or when the key is not NumSimulations.
    if (pairs.LastRow() < 1) return;
    const ::Value& value = pairs.Val(1);
    if (modUsefulFunctions::IsNoValueSaved(value) || !IsText(pairs.Key(1), "NumSimulations")) {
      return;
    }
    // An out-of-range count raises error 100 inside the trapped call, and the current count is
    // kept.
    Value(ValueToLong(value));
  });
}

void clsNumSimulations::WriteParameters(const std::string& FileName) {
  errors::RunTrapped(Site("WriteParameters"), [&] {
    PairArray pairs(2);
    pairs.Set(1, std::string("Name"), name_);
    pairs.Set(2, std::string("NumSimulations"),
              modUsefulFunctions::ValueOrNoValueSaved(value_, entered_));
    clsRWParameters writer;
    writer.WriteParameters(pairs, FileName);
  });
}
