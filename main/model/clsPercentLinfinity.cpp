/*
 * Holds the percentage of Linfinity and moves it through the parameter file as a single name-value
 * pair. Value is the only way in: it enforces 50 to 95 and marks the value entered. Reading and
 * copying run under RunTrapped with this class's site.
 */
#include "main/model/clsPercentLinfinity.h"

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "main/model/Orvanta.h"
#include "parameters/PairArray.h"
#include "parameters/Value.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"

namespace {

errors::TrapSite Site(const char* procedure) {
  return {"SUB", procedure, "clsPercentLinfinity", orvanta::kDeliverable};
}

}  // namespace

clsPercentLinfinity::clsPercentLinfinity() {
  SetNothingEntered();
  Value(90);
  name_ = "clsPercentLinfinity";
}

void clsPercentLinfinity::Value(short value) {
  // Checked before anything is stored, so a rejected value leaves both the value and the entered
  // flag as they were.
  if (value < 50 || value > 95) {
    throw RaisedError(100, "Allowable:  50 <= Percentage of Linfinity <= 95");
  }
  value_ = value;
  entered_ = true;
}

void clsPercentLinfinity::SetNothingEntered() {
  entered_ = false;
  Value(90);
}

void clsPercentLinfinity::ReadParameters(const std::string& FileName) {
  errors::RunTrapped(Site("ReadParameters"), [&] {
    clsRWParameters reader;
    const PairArray pairs = reader.ReadParameters(name_, 1L, FileName);
    // A block with no rows, a no-value marker, or a first key IsText does not match to
    // PercentLinfinity leaves the current value untouched.
    if (pairs.LastRow() < 1) return;
    const ::Value& value = pairs.Val(1);
    if (modUsefulFunctions::IsNoValueSaved(value) || !IsText(pairs.Key(1), "PercentLinfinity")) {
      return;
    }
    const long whole = ValueToLong(value);
    // Out of short range is error 6 before the range check: 40000 raises 6, while 100 becomes
    // short 100 and Value raises 100.
    if (whole < -32768 || whole > 32767) throw RaisedError(6, "Overflow");
    Value(static_cast<short>(whole));
  });
}

void clsPercentLinfinity::WriteParameters(const std::string& FileName) {
  PairArray pairs(2);
  pairs.Set(1, std::string("Name"), name_);
  pairs.Set(2, std::string("PercentLinfinity"),
            modUsefulFunctions::ValueOrNoValueSaved(static_cast<long>(value_), entered_));
  clsRWParameters writer;
  writer.WriteParameters(pairs, FileName);
}

void clsPercentLinfinity::Copy(clsPercentLinfinity& x) {
  errors::RunTrapped(Site("Copy"), [&] {
    x.Name(name_);
    // The name is always copied, the value only once entered.
    if (entered_) x.Value(value_);
  });
}
