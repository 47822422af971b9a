#pragma once
#include <optional>
#include <string>

namespace platform {

// Whether a text is a number in the user's number format (or the C format), and its value.
std::optional<double> ParseUserNumber(const std::string& text);
inline bool IsNumericText(const std::string& text) { return ParseUserNumber(text).has_value(); }

// The general decimal form with up to `digits` significant digits, in the user's format.
std::string FormatUserNumber(double value, int digits = 15);

}  // namespace platform
