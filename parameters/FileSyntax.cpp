/*
 * Converts between doubles and the text form of numbers in parameter files. FormatNumber writes
 * the shortest text that reads back to the same double. ParseNumber accepts only the writer's
 * grammar and chooses long or double. ParseReal is a looser reader for any finite real.
 */
#include "parameters/FileSyntax.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "errors/Whole32.h"

namespace filesyntax {

std::string FormatNumber(double number) {
  char text[64];
  // Shortest round-trip scientific text comes first so its exponent can pick the layout; 1234.5
  // gives "1.2345e+03", exponent 3, and is rewritten fixed as "1234.5".
  auto [end, ec] = std::to_chars(text, text + sizeof text, number, std::chars_format::scientific);
  if (ec != std::errc()) return "0";
  const std::string scientific(text, end);
  const std::size_t e = scientific.find('e');
  if (e == std::string::npos) return scientific;  // inf, nan
  const int exponent = std::stoi(scientific.substr(e + 1));
  if (exponent >= -5 && exponent < 15) {
    auto [fixedEnd, fixedEc] =
        std::to_chars(text, text + sizeof text, number, std::chars_format::fixed);
    if (fixedEc == std::errc()) return std::string(text, fixedEnd);
  }
  // Outside that exponent range the scientific text is kept with a capital E, so 1e20 becomes
  // "1E+20".
  std::string result = scientific;
  result[e] = 'E';
  return result;
}

std::optional<Value> ParseNumber(const std::string& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t digitsStart = i;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  std::size_t digits = i - digitsStart;
  bool whole = true;
  if (i < n && text[i] == '.') {
    whole = false;
    ++i;
    const std::size_t fractionStart = i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    digits += i - fractionStart;
  }
  // At least one digit is needed before or after the period: "." and "-" alone fail, while "5."
  // and ".5" pass.
  if (digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    whole = false;
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == exponentStart) return std::nullopt;
  }
  // Anything left after the number, blanks included, makes the text no number.
  if (i != n) return std::nullopt;

  // The text is not empty here, since digits were found. from_chars rejects a leading plus, so it
  // is skipped; a minus it reads itself.
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  const char* last = text.data() + n;
  if (whole) {
    std::int64_t integer = 0;
    auto [end, ec] = std::from_chars(first, last, integer);
    // A whole number outside 32 bits, such as "3000000000", falls through and is read as a double.
    if (ec == std::errc() && end == last && whole32::Fits(integer)) {
      return Value(static_cast<long>(integer));
    }
  }
  double real = 0;
  auto [end, ec] = std::from_chars(first, last, real);
  if (end != last) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Beyond the range of doubles: the reader keeps the text rather than invent a number.
    return std::nullopt;
  }
  if (ec != std::errc()) return std::nullopt;
  return Value(real);
}

std::optional<double> ParseReal(const std::string& text) {
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  // Unlike ParseNumber, surrounding blanks are allowed here.
  if (start < end && text[start] == '+') ++start;
  if (start == end) return std::nullopt;
  double real = 0;
  auto [last, ec] = std::from_chars(text.data() + start, text.data() + end, real);
  if (ec != std::errc() || last != text.data() + end) return std::nullopt;
  // "nan" and "inf" convert, but no value of a parameter file means them.
  if (!std::isfinite(real)) return std::nullopt;
  return real;
}

}  // namespace filesyntax
