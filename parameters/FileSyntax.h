#pragma once
#include <optional>
#include <string>

#include "parameters/Value.h"

// Numbers as parameter files hold them: C format, a period, exponents as "E+20".
namespace filesyntax {

// The shortest text that reads back to the same double; exponent form outside 1e-5 to 1e15.
std::string FormatNumber(double number);
// A number in the writer's form (sign, digits, optional fraction, optional exponent): a whole
// number within 32 bits as long, anything else as double. nullopt when the text is not one.
std::optional<Value> ParseNumber(const std::string& text);
// Any finite real in the C format; nullopt for "inf", "nan" and a text that is not a number.
std::optional<double> ParseReal(const std::string& text);

}  // namespace filesyntax
