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
#include "parameters/FileSyntax.h"

static_assert(std::is_same_v<Value, ErrorArgument>, "a file cell is an error argument");

namespace {

[[noreturn]] void TypeMismatch() { throw RaisedError(13, "Type mismatch"); }
[[noreturn]] void Overflow() { throw RaisedError(6, "Overflow"); }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

bool IsEmpty(const Value& value) { return std::holds_alternative<std::monostate>(value); }

bool IsText(const Value& value, const std::string& text) {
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
  if (const auto* b = std::get_if<bool>(&value)) return *b ? -1.0 : 0.0;
  if (const auto* s = std::get_if<std::string>(&value)) {
    if (const auto number = filesyntax::ParseReal(*s)) return *number;
    TypeMismatch();
  }
  return 0.0;
}

float ValueToSingle(const Value& value) {
  const double number = ValueToDouble(value);
  if (std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max()) Overflow();
  return static_cast<float>(number);
}

long ValueToLong(const Value& value) {
  if (const auto* l = std::get_if<long>(&value)) {
    if (*l < std::numeric_limits<std::int32_t>::min() ||
        *l > std::numeric_limits<std::int32_t>::max()) {
      Overflow();
    }
    return *l;
  }
  const double rounded = std::nearbyint(ValueToDouble(value));  // halves to even
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
        rounded <= std::numeric_limits<std::int32_t>::max())) {
    Overflow();
  }
  return static_cast<long>(rounded);
}

bool ValueToBool(const Value& value) {
  if (const auto* b = std::get_if<bool>(&value)) return *b;
  if (const auto* l = std::get_if<long>(&value)) return *l != 0;
  if (const auto* d = std::get_if<double>(&value)) return *d != 0;
  if (const auto* s = std::get_if<std::string>(&value)) {
    const std::string word = Lower(Trimmed(*s));
    if (word == "true") return true;
    if (word == "false") return false;
    if (const auto number = filesyntax::ParseReal(*s)) return *number != 0;
    TypeMismatch();
  }
  return false;
}

Value SingleValue(float number) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, number);
  double nearest = number;
  if (ec == std::errc()) std::from_chars(text, end, nearest);
  return Value(nearest);
}
