#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "parameters/Value.h"

// The executable's own routines of the shared utility module.
namespace modUsefulFunctions {

// |a| when b > 0, otherwise -|a| (so b = 0 gives -|a|).
inline double Sign(double a, double b) { return b > 0 ? std::fabs(a) : -std::fabs(a); }

// a := b, b := c, c := d, in that order.
inline void Shift3(double& a, double& b, double& c, double d) {
  a = b;
  b = c;
  c = d;
}

// The number in the pattern ("0", "0.0", "0.0000" ...: a point and as many decimals as zeros
// after it), right-aligned in Width characters; Width '#' when it does not fit, "" for a Width
// of 0 or less. Error 5 for a pattern of another form.
std::string FormatFixedWidth(const Value& number, const std::string& FormatText, long Width);

}  // namespace modUsefulFunctions

// Heap sort of ra(1..n) ascending, each rb(i) moved with its key; elements 0 and above n are
// untouched. Not stable.
void sort2(std::int32_t n, std::vector<std::int32_t>& ra, std::vector<std::int32_t>& rb);

// No value at all: neither 0 nor "".
Value EmptyValue();
