/*
 * Writes doubles and whole numbers as text with std::to_chars, which never consults the C
 * library's locale. It then swaps the C decimal point and minus sign for those of the given
 * NumberLocale. Read undoes that swap and parses with std::from_chars. Each double writer refuses
 * values that are not finite, formats into a fixed stack buffer and drops the sign of a text that
 * is all zeros before localising. Failures to write surface as std::overflow_error or
 * std::invalid_argument, while Read reports failure as nullopt.
 */
#include "results/NumberText.h"

#include <QLocale>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace numbertext {

namespace {

// Puts the locale's decimal point and minus sign in place of the C ones.
std::string Localised(const char* first, const char* last, const NumberLocale& locale) {
  // Each C character is replaced by the whole locale string, so either string may be several bytes
  // long; for example "-1.5" with DecimalPoint "," reads "-1,5" with a hyphen-minus sign.
  std::string text;
  for (const char* at = first; at != last; ++at) {
    if (*at == '.') {
      text += locale.DecimalPoint;
    } else if (*at == '-') {
      text += locale.MinusSign;
    } else {
      text += *at;
    }
  }
  return text;
}

// std::to_chars fails only when the buffer is too small, and that is raised as an overflow.
void Check(std::to_chars_result result) {
  if (result.ec != std::errc()) throw std::overflow_error("Overflow");
}

// Removes the sign of a text that shows only zeros.
std::string Unsigned(std::string text) {
  // For example "-0.00", which comes from a small negative value or a negative zero, becomes
  // "0.00", while "-0.01" keeps its sign.
  if (!text.empty() && text.front() == '-' &&
      text.find_first_not_of("0.", 1) == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

}  // namespace

NumberLocale NumberLocale::User() {
  const QLocale user;
  NumberLocale locale;
  locale.DecimalPoint = user.decimalPoint().toStdString();
  locale.MinusSign = user.negativeSign().toStdString();
  return locale;
}

std::string Fixed(double value, int decimals, const NumberLocale& locale) {
  if (decimals < 0 || decimals > 15)
    throw std::invalid_argument("Invalid procedure call or argument");
  if (!std::isfinite(value)) throw std::overflow_error("Overflow");
  // Fixed notation of the largest finite double has 309 integer digits; with a sign, a point and
  // at most 15 decimals it fits in 400 characters.
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  Check(result);
  const std::string text = Unsigned(std::string(buffer.data(), result.ptr));
  return Localised(text.data(), text.data() + text.size(), locale);
}

std::string Shortest(double value, const NumberLocale& locale) {
  if (!std::isfinite(value)) throw std::overflow_error("Overflow");
  std::array<char, 400> buffer{};
  // Without a precision, std::to_chars gives the fewest digits that round-trip, still in fixed
  // notation, so 1e20 is written as 21 digits and no exponent.
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  Check(result);
  const std::string text = Unsigned(std::string(buffer.data(), result.ptr));
  return Localised(text.data(), text.data() + text.size(), locale);
}

std::string General(double value, const NumberLocale& locale) {
  if (!std::isfinite(value)) throw std::overflow_error("Overflow");
  std::array<char, 64> buffer{};
  // Precision 15 in general form: 0.1 + 0.2, held as 0.30000000000000004, rounds to "0.3", and the
  // longest exponent form fits in 64 characters.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, 15);
  Check(result);
  const std::string text = Unsigned(std::string(buffer.data(), result.ptr));
  return Localised(text.data(), text.data() + text.size(), locale);
}

std::string Whole(long long value, const NumberLocale& locale) {
  // Twenty-four characters hold the 19 digits and sign of the most negative long long; an integer
  // has no negative zero, so Unsigned is not needed.
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  Check(result);
  return Localised(buffer.data(), result.ptr, locale);
}

std::optional<double> Read(const std::string& text, const NumberLocale& locale) {
  // Back to the C form, then parsed without any locale.
  std::string c;
  // The locale strings are matched before single C characters, so a locale whose point is "."
  // still reads; a bare '.' or '-' reaching the third branch means the locale writes something
  // else there.
  for (std::size_t at = 0; at < text.size();) {
    if (!locale.DecimalPoint.empty() &&
        text.compare(at, locale.DecimalPoint.size(), locale.DecimalPoint) == 0) {
      c += '.';
      at += locale.DecimalPoint.size();
    } else if (!locale.MinusSign.empty() &&
               text.compare(at, locale.MinusSign.size(), locale.MinusSign) == 0) {
      c += '-';
      at += locale.MinusSign.size();
    } else if (text[at] == '.' || text[at] == '-') {
      return std::nullopt;  // a C sign that this locale does not write
    } else {
      c += text[at++];
    }
  }
  double value = 0;
  const auto result =
      std::from_chars(c.data(), c.data() + c.size(), value, std::chars_format::general);
  // The whole text must be consumed, so "1.5x" is refused; "inf" and "nan" parse but fail the
  // finiteness test.
  if (result.ec != std::errc() || result.ptr != c.data() + c.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace numbertext
