#pragma once
#include <optional>

#include "parameters/Value.h"

namespace modUsefulFunctions {

// An optional argument of a computation read as a number: a number, a text holding one in the
// user's number format, True (-1) or False (0); an empty argument counts as 0. nullopt when it is
// none of these.
std::optional<double> NumericArgument(const Value& argument);

}  // namespace modUsefulFunctions
