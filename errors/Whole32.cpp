/*
 * Rounds doubles into the 32-bit range, half to even, and reports a value that does not fit either
 * as nothing or as RaisedError 6 "Overflow".
 */
#include "errors/Whole32.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "errors/RaisedError.h"

namespace whole32 {

namespace {
constexpr auto kLowest = std::numeric_limits<std::int32_t>::min();
constexpr auto kHighest = std::numeric_limits<std::int32_t>::max();
}  // namespace

bool Fits(long long whole) { return whole >= kLowest && whole <= kHighest; }

std::optional<long> Rounded(double number) {
  const double rounded = std::nearbyint(number);  // halves to even
  // The negated test also refuses NaN, which fails every comparison; 2147483647.5 rounds to
  // 2147483648 and is refused.
  if (!(rounded >= kLowest && rounded <= kHighest)) return std::nullopt;
  return static_cast<long>(rounded);
}

long RoundedOrOverflow(double number) {
  const std::optional<long> rounded = Rounded(number);
  if (!rounded) throw RaisedError(6, "Overflow");
  return *rounded;
}

}  // namespace whole32
