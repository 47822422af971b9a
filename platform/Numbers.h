#pragma once
#include <optional>
#include <string>

namespace platform {

// Whether a text is a number in the user's number format (or the C format), and its value.
std::optional<double> ParseUserNumber(const std::string& text);
// A text such as "1.000" where the user's decimal sign is a comma: it reads as a thousand to the
// user and as one in the C format, so it is no number; the hint says how to type it.
bool IsAmbiguousNumberText(const std::string& text);
// Empty when the text is not ambiguous.
std::string AmbiguousNumberHint(const std::string& text);
inline bool IsNumericText(const std::string& text) { return ParseUserNumber(text).has_value(); }

// The general decimal form with up to `digits` significant digits, in the user's format.
std::string FormatUserNumber(double value, int digits = 15);

}  // namespace platform
