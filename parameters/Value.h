#pragma once
#include <string>
#include <string_view>
#include <variant>

// One cell of a parameter-file block: empty, a whole number, a real, a text or a Boolean. The same
// alternatives as ErrorArgument, so the two names denote one type.
using Value = std::variant<std::monostate, long, double, std::string, bool>;

// The conversions below follow the program's own rules: an empty cell counts as 0, False or "";
// a text is read as a number in the C format (the format of parameter files); whole-number
// conversions round halves to even. A value that cannot be converted raises error 13 "Type
// mismatch"; a number outside the target's range raises error 6 "Overflow".
bool IsEmpty(const Value& value);
// True when the value is a text equal to `text` (exact, case-sensitive).
bool IsText(const Value& value, std::string_view text);
std::string ValueToText(const Value& value);
double ValueToDouble(const Value& value);
float ValueToSingle(const Value& value);
long ValueToLong(const Value& value);  // 32-bit range
bool ValueToBool(const Value& value);

// A single-precision number as a cell: the double nearest its shortest decimal form, so that
// files show 45678.12 rather than the float's binary expansion and read back to the same float.
Value SingleValue(float number);
