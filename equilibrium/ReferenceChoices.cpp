/*
 * Supplies the entered-value model of the reference-point choices. It covers the entered test for
 * an optional target, the conversions between held choices and a block's values, and ApplyPairs,
 * which routes a block's pairs to keyed setters.
 */
#include "equilibrium/ReferenceChoices.h"

#include <cmath>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/PairArray.h"
#include "parameters/modUsefulFunctions.h"

namespace equilibrium {

long BoolToCheckValue(bool value) { return value ? 1 : 0; }

// Example: a flag entered and off counts as entered whatever its value; a flag entered and on also
// needs its value entered.
bool OptionalTargetEntered(bool choiceEntered, bool choice, bool valueEntered) {
  return choiceEntered && (!choice || valueEntered);
}

bool TargetEntered(const DoFlag& choice, const Fraction& value) {
  return OptionalTargetEntered(choice.entered, choice.Get(), value.entered);
}

Value Saved(const DoFlag& held) {
  return modUsefulFunctions::ValueOrNoValueSaved(held.Get(), held.entered);
}

Value Saved(const Fraction& held) {
  return modUsefulFunctions::ValueOrNoValueSaved(held.value, held.entered);
}

std::function<void(const Value&)> ReadInto(DoFlag& held) {
  // The setter holds a reference, so it must run while held still exists.
  return [&held](const Value& v) { held.Set(ValueToBool(v)); };
}

std::function<void(const Value&)> ReadInto(Fraction& held) {
  return [&held](const Value& v) { held.Set(FiniteNumber(v)); };
}

double FiniteNumber(const Value& value) {
  const double number = ValueToDouble(value);
  if (!std::isfinite(number)) throw RaisedError(13, "Type mismatch");
  return number;
}

void ApplyPairs(const PairArray& pairs, const std::vector<PairSetter>& setters,
                const errors::TrapSite& site, const std::function<void(const Value&)>& otherwise) {
  // Each row runs in its own trap, so a refused value skips only that row. The first matching
  // setter wins, and a No value saved row reaches neither a setter nor otherwise.
  for (int row = 1; row <= pairs.LastRow(); ++row) {
    errors::RunTrapped(site, [&] {
      const Value& value = pairs.Val(row);
      if (modUsefulFunctions::IsNoValueSaved(value)) return;
      for (const PairSetter& setter : setters) {
        if (IsText(pairs.Key(row), setter.key)) {
          setter.set(value);
          return;
        }
      }
      if (otherwise) otherwise(value);
    });
  }
}

}  // namespace equilibrium
