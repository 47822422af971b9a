/*
 * Formats a number as fixed-point text right-aligned in a given width, heap-sorts a one-based key
 * array while moving a partner array with it, and returns the empty Value. The formatter accepts
 * only a zero, optionally followed by a point and zeros, and takes the count of zeros after the
 * point as the number of decimals. sort2 leaves index 0 unused, so both vectors need at least n +
 * 1 elements, or at() throws.
 */
#include "main/engine/modEngineUtilities.h"

#include <charconv>

#include "errors/RaisedError.h"

namespace modUsefulFunctions {

std::string FormatFixedWidth(const Value& number, const std::string& FormatText, long Width) {
  if (Width <= 0) return "";
  const std::size_t point = FormatText.find('.');
  const std::string whole = FormatText.substr(0, point);
  const std::string decimals = point == std::string::npos ? "" : FormatText.substr(point + 1);
  // "0.00" splits into whole "0" and decimals "00", which means two decimals; "#,##0" has no
  // point, so the whole pattern is compared with "0" and fails.
  if (whole != "0" || decimals.find_first_not_of('0') != std::string::npos) {
    throw RaisedError(5, "Invalid procedure call or argument");
  }
  const double value = ValueToDouble(number);
  char buffer[400];
  // For example, 1.23456 with "0.0000" gives "1.2346".
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value,
                                     std::chars_format::fixed, static_cast<int>(decimals.size()));
  if (written.ec != std::errc()) throw RaisedError(6, "Overflow");
  std::string text(buffer, written.ptr);
  // A number that rounds to zero shows no sign.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  // For example, "1.2346" is 6 characters, so in width 5 the result is "#####".
  if (static_cast<long>(text.size()) > Width)
    return std::string(static_cast<std::size_t>(Width), '#');
  return std::string(static_cast<std::size_t>(Width) - text.size(), ' ') + text;
}

}  // namespace modUsefulFunctions

void sort2(std::int32_t n, std::vector<std::int32_t>& ra, std::vector<std::int32_t>& rb) {
  if (n < 2) return;
  auto at = [](std::vector<std::int32_t>& v, std::int32_t i) -> std::int32_t& {
    return v.at(static_cast<std::size_t>(i));
  };
  // While l > 1 the heap is being built from node n/2 downwards. After that, each pass moves the
  // largest key from position 1 to position ir and sifts the old ir key down from position 1.
  std::int32_t l = n / 2 + 1;
  std::int32_t ir = n;
  for (;;) {
    std::int32_t key = 0;
    std::int32_t partner = 0;
    if (l > 1) {
      --l;
      key = at(ra, l);
      partner = at(rb, l);
    } else {
      key = at(ra, ir);
      partner = at(rb, ir);
      at(ra, ir) = at(ra, 1);
      at(rb, ir) = at(rb, 1);
      if (--ir == 1) {
        at(ra, 1) = key;
        at(rb, 1) = partner;
        return;
      }
    }
    std::int32_t i = l;
    std::int32_t j = l + l;
    while (j <= ir) {
      if (j < ir && at(ra, j) < at(ra, j + 1)) ++j;
      if (key < at(ra, j)) {
        at(ra, i) = at(ra, j);
        at(rb, i) = at(rb, j);
        i = j;
        j += j;
      } else {
        break;
      }
    }
    at(ra, i) = key;
    at(rb, i) = partner;
  }
}

Value EmptyValue() { return Value(); }
