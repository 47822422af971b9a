#pragma once
#include <optional>
#include <string>

// The one writer of numbers as text in the results library. Every call names its locale: the
// user's for what a person reads (cells, labels, captions), the C locale with a point for what
// other programs read (exported files). Nothing here goes through the C library's locale, which
// the window system sets from the environment.
namespace numbertext {

struct NumberLocale {
  std::string DecimalPoint = ".";
  std::string MinusSign = "-";

  // The user's number format (the program's default locale), without digit grouping.
  static NumberLocale User();
  // A point and a hyphen-minus, whatever the user's format.
  static NumberLocale C() { return {}; }
};

// Fixed point with exactly `decimals` decimals (0 to 15), rounded, at least one integer digit and
// no grouping. A value that shows as zero has no sign.
std::string Fixed(double value, int decimals, const NumberLocale& locale);
// The shortest fixed-point text that reads back as the same double.
std::string Shortest(double value, const NumberLocale& locale);
// The usual text of a real: up to 15 significant digits without trailing zeros, in exponent form
// only when very large or small. A sum such as 0.1 + 0.2 reads 0.3.
std::string General(double value, const NumberLocale& locale);
// A whole number in plain decimal digits.
std::string Whole(long long value, const NumberLocale& locale);
// Reads back what the writers above give in the same locale; nullopt for anything else, and for
// numbers that are not finite.
std::optional<double> Read(const std::string& text, const NumberLocale& locale);

}  // namespace numbertext
