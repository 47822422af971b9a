#pragma once
#include <functional>
#include <string>
#include <vector>

#include "parameters/Value.h"

class PairArray;
namespace errors {
struct TrapSite;
}

namespace equilibrium {

inline constexpr const char* kDeliverable = "Hovrit.dll";
inline constexpr const char* kHelpFile = "orvanta_sw.hlp";

// A Do flag is held as a check box's value: 0 unchecked, 1 checked, 2 grayed.
long BoolToCheckValue(bool value);
// An optional choice counts as entered when the choice was entered and, if it is on, its value too.
bool OptionalTargetEntered(bool choiceEntered, bool choice, bool valueEntered);

struct DoFlag {
  long check = 0;
  bool entered = false;
  void Set(bool value) {
    check = BoolToCheckValue(value);
    entered = true;
  }
  bool Get() const { return check != 0; }
};

// A target fraction; clearing its flag keeps the number.
struct Fraction {
  double value = 0;
  bool entered = false;
  void Set(double number) {
    value = number;
    entered = true;
  }
};

// A Do flag with a value counts as entered by OptionalTargetEntered.
bool TargetEntered(const DoFlag& choice, const Fraction& value);

// What a block holds for a choice: its value, or "No value saved" when it was never entered.
Value Saved(const DoFlag& held);
Value Saved(const Fraction& held);

// A file's value as a real; "nan" and "inf" are refused as a type mismatch (error 13).
double FiniteNumber(const Value& value);

struct PairSetter {
  const char* key;
  std::function<void(const Value&)> set;
};
// Setters for ApplyPairs: a flag takes a truth value, a fraction a finite real.
std::function<void(const Value&)> ReadInto(DoFlag& held);
std::function<void(const Value&)> ReadInto(Fraction& held);

// Hands each pair to the setter of its key (exact, case-sensitive), skipping "No value saved";
// a pair whose key matches none goes to `otherwise` when given. A failing pair is logged under
// the site and the next one is read.
void ApplyPairs(const PairArray& pairs, const std::vector<PairSetter>& setters,
                const errors::TrapSite& site,
                const std::function<void(const Value&)>& otherwise = nullptr);

}  // namespace equilibrium
