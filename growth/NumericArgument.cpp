/*
 * Turns a value into a number, or nothing, through the shared helper.
 */
#include "growth/NumericArgument.h"

#include "parameters/modUsefulFunctions.h"

namespace growth {

std::optional<double> NumericArgument(const Value& argument) {
  return modUsefulFunctions::NumericArgument(argument);
}

}  // namespace growth
