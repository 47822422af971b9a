/*
 * Converts parameter-file cells between their variant alternatives under the program's rules,
 * raising errors 13 and 6 where a conversion fails. ValueToSingle and ValueToLong build on
 * ValueToDouble and then check its range, while SingleValue turns a float into a double cell.
 */
#include "parameters/Value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "errors/Pelagon_Error.h"
#include "errors/RaisedError.h"
#include "errors/Whole32.h"
#include "parameters/FileSyntax.h"
#include "parameters/TextTrim.h"

// Cells are passed on as error arguments without conversion, and this check keeps the two aliases
// one type.
static_assert(std::is_same_v<Value, ErrorArgument>, "a file cell is an error argument");

namespace {

[[noreturn]] void TypeMismatch() { throw RaisedError(13, "Type mismatch"); }
[[noreturn]] void Overflow() { throw RaisedError(6, "Overflow"); }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

bool IsEmpty(const Value& value) { return std::holds_alternative<std::monostate>(value); }

bool IsText(const Value& value, std::string_view text) {
  const auto* stored = std::get_if<std::string>(&value);
  return stored != nullptr && *stored == text;
}

std::string ValueToText(const Value& value) {
  if (const auto* l = std::get_if<long>(&value)) return std::to_string(*l);
  if (const auto* d = std::get_if<double>(&value)) return filesyntax::FormatNumber(*d);
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
  return "";
}

double ValueToDouble(const Value& value) {
  if (const auto* l = std::get_if<long>(&value)) return static_cast<double>(*l);
  if (const auto* d = std::get_if<double>(&value)) return *d;
  // True converts to -1 and False to 0; an empty cell falls through to 0 at the end.
  if (const auto* b = std::get_if<bool>(&value)) return *b ? -1.0 : 0.0;
  if (const auto* s = std::get_if<std::string>(&value)) {
    if (const auto number = filesyntax::ParseReal(*s)) return *number;
    TypeMismatch();
  }
  return 0.0;
}

float ValueToSingle(const Value& value) {
  const double number = ValueToDouble(value);
  // Infinities and NaN pass through unchanged; only a finite number beyond the float range, such
  // as 1e39, raises Overflow.
  if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) Overflow();
  return static_cast<float>(number);
}

long ValueToLong(const Value& value) {
  if (const auto* l = std::get_if<long>(&value)) {
    // A long may be wider than 32 bits, so a stored whole number is still checked against that
    // range.
    if (!whole32::Fits(*l)) Overflow();
    return *l;
  }
  return whole32::RoundedOrOverflow(ValueToDouble(value));
}

bool ValueToBool(const Value& value) {
  if (const auto* b = std::get_if<bool>(&value)) return *b;
  if (const auto* l = std::get_if<long>(&value)) return *l != 0;
  if (const auto* d = std::get_if<double>(&value)) return *d != 0;
  if (const auto* s = std::get_if<std::string>(&value)) {
    // Words match case-insensitively after spaces and tabs are trimmed, so " TRUE" reads as true;
    // any other text must read as a number, and any non-zero number counts as true.
    const std::string word = Lower(texttrim::Trimmed(*s, " \t"));
    if (word == "true") return true;
    if (word == "false") return false;
    if (const auto number = filesyntax::ParseReal(*s)) return *number != 0;
    TypeMismatch();
  }
  return false;
}

Value SingleValue(float number) {
  char text[32];
  // to_chars gives the shortest decimal that reads back to the float, and parsing that as a double
  // gives the nearest double: 0.1f becomes 0.1 rather than 0.100000001490116.
  auto [end, ec] = std::to_chars(text, text + sizeof text, number);
  double nearest = number;
  if (ec == std::errc()) std::from_chars(text, end, nearest);
  return Value(nearest);
}
