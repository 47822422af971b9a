#include "parameters/NumericArgument.h"

#include "parameters/modUsefulFunctions.h"

namespace modUsefulFunctions {

std::optional<double> NumericArgument(const Value& argument) {
  return modUsefulFunctions::NumericArgument(argument);
}

}  // namespace modUsefulFunctions
