#pragma once
#include <optional>

// Whole numbers of the 32-bit range the program's Long values keep.
namespace whole32 {

bool Fits(long long whole);

// The number rounded half to even, or nothing when that does not fit (NaN never does).
std::optional<long> Rounded(double number);

// As Rounded; raises error 6 "Overflow" when the result does not fit.
long RoundedOrOverflow(double number);

}  // namespace whole32
