/*
 * Reads a Value as a number, with one rule for each alternative the visitor meets.
 */
#include "parameters/NumericArgument.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/Numbers.h"

namespace modUsefulFunctions {

std::optional<double> NumericArgument(const Value& argument) {
  return std::visit(
      [](const auto& v) -> std::optional<double> {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return 0.0;
        } else if constexpr (std::is_same_v<T, std::string>) {
          // "nan" and "inf" convert, but they are not numbers a user writes.
          const std::optional<double> number = platform::ParseUserNumber(v);
          // A text that converts to an infinity or NaN counts as no number.
          if (number && !std::isfinite(*number)) return std::nullopt;
          return number;
        } else if constexpr (std::is_same_v<T, bool>) {
          // True counts as -1 and False as 0.
          return v ? -1.0 : 0.0;
        } else {
          // Every other alternative is converted to double directly.
          return static_cast<double>(v);
        }
      },
      argument);
}

}  // namespace modUsefulFunctions
