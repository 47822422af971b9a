/*
 * Keeps the StartF, StepF and EndF of an F range, each with an entered flag, and checks each value
 * as it is set. It also reads and writes them as a parameter block. Reading clears the entered
 * flags before applying the pairs through the checking setters, so a value that is refused or
 * missing stays not entered.
 */
#include "equilibrium/clsEquilibrium.h"

#include "equilibrium/ReferenceChoices.h"
#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/PairArray.h"
#include "parameters/clsRWParameters.h"
#include "parameters/modUsefulFunctions.h"

namespace {

constexpr const char* kClass = "clsEquilibrium";

// Builds the trap site that names this class and procedure for logged errors.
errors::TrapSite Site(const char* kind, const char* procedure) {
  return {kind, procedure, kClass, equilibrium::kDeliverable};
}

// Stores the value when lower <= value <= 100; a value that is not a number fails the first test.
void SetChecked(double value, double lower, long number, const char* message, double& held,
                bool& entered) {
  // The negated test also refuses NaN, which compares false. For example, StepF(0) fails 0 >= 1E-7
  // and raises ObjectErrorBase + 2402, while 100 is still accepted.
  if (!(value >= lower) || value > 100) throw RaisedError(ObjectErrorBase + number, message);
  held = value;
  entered = true;
}

}  // namespace

clsEquilibrium::clsEquilibrium() {
  SetNothingEntered();
  name_ = "clsEquilibrium";
}

void clsEquilibrium::StartF(double value) {
  SetChecked(value, 0, 2401, "Outside range or not a number: 0 <= StartF <= 100", startF_,
             startFEntered_);
}

void clsEquilibrium::StepF(double value) {
  SetChecked(value, 1E-7, 2402, "Outside range or not a number: 1E-07 <= StepF <= 100", stepF_,
             stepFEntered_);
}

void clsEquilibrium::EndF(double value) {
  SetChecked(value, 0, 2403, "Outside range or not a number: 0 <= EndF <= 100", endF_,
             endFEntered_);
}

void clsEquilibrium::ReadParameters(const std::string& FileName, int occurrence) {
  PairArray pairs;
  // A failed read is logged and leaves pairs empty, so the object ends with nothing entered.
  errors::RunTrapped(Site("SUB", "ReadParameters"), [&] {
    pairs = clsRWParameters().ReadParameters(name_, 3L, FileName, occurrence);
  });
  // Pairs keyed EndF or StartF go to their own setters, and any other key is handed to StepF.
  // StepF's range check, logged per row, decides whether the value is kept.
  SetNothingEntered();
  // The setters refuse what is not a number in range, infinities and NaN included.
  equilibrium::ApplyPairs(pairs,
                          {{"EndF", [&](const Value& v) { EndF(ValueToDouble(v)); }},
                           {"StartF", [&](const Value& v) { StartF(ValueToDouble(v)); }}},
                          Site("SUB", "ReadParameters"),
                          [&](const Value& v) { StepF(ValueToDouble(v)); });
}

bool clsEquilibrium::WriteParameters(const std::string& FileName) {
  using modUsefulFunctions::ValueOrNoValueSaved;
  bool written = false;
  errors::RunTrapped(Site("SUB", "WriteParameters"), [&] {
    // Rows 1 to 4 run in the order Name, EndF, StartF, StepF; an unentered value goes out as No
    // value saved.
    PairArray rows(4);
    rows.Set(1, "Name", name_);
    rows.Set(2, "EndF", ValueOrNoValueSaved(endF_, endFEntered_));
    rows.Set(3, "StartF", ValueOrNoValueSaved(startF_, startFEntered_));
    rows.Set(4, "StepF", ValueOrNoValueSaved(stepF_, stepFEntered_));
    written = clsRWParameters().WriteParameters(rows, FileName);
  });
  return written;
}

void clsEquilibrium::Copy(clsEquilibrium& x) {
  const errors::TrapSite site = Site("SUB", "Copy");
  x.Name(name_);
  // Each copy runs in its own trap, so one refusal does not stop the others; a value not entered
  // here leaves x's own.
  if (endFEntered_) errors::RunTrapped(site, [&] { x.EndF(endF_); });
  if (startFEntered_) errors::RunTrapped(site, [&] { x.StartF(startF_); });
  if (stepFEntered_) errors::RunTrapped(site, [&] { x.StepF(stepF_); });
}

bool clsEquilibrium::AllPropertiesEntered() const {
  return startFEntered_ && stepFEntered_ && endFEntered_;
}

void clsEquilibrium::SetNothingEntered() {
  startFEntered_ = false;
  stepFEntered_ = false;
  endFEntered_ = false;
}
