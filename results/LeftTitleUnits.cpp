/*
 * Rewrites the unit word of a graph's left title to suit the size of the largest value and returns
 * the power of ten by which the values are to be multiplied. Three title kinds are handled:
 * kilograms, tonnes, and titles starting with 'r'. Rewrite removes every unit word of the kind and
 * inserts the unit of the first row whose threshold the largest value reaches.
 */
#include "results/LeftTitleUnits.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "results/modUsefulFunctions.h"

namespace lefttitle {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The first row whose threshold the largest value reaches; the last row takes the rest.
struct Row {
  double atLeast;
  const char* unit;
  int scale;
};

Scaled Rewrite(std::string title, long position, std::initializer_list<const char*> remove,
               std::initializer_list<Row> rows, double maxUpper) {
  for (const char* unit : remove) title = modUsefulFunctions::RemoveSubstring(title, unit);
  // The last row, whose threshold is -1e300, is the default for values below every other
  // threshold.
  const Row* chosen = std::prev(rows.end());
  for (const Row& row : rows) {
    // Rows are listed from the largest threshold down, so the first one reached is the largest
    // unit that fits.
    if (maxUpper >= row.atLeast) {
      chosen = &row;
      break;
    }
  }
  // The unit is inserted where the old unit word began. Callers pass a 1-based position, the find
  // index plus 1.
  return {modUsefulFunctions::InsertSubstring(title, chosen->unit, position), chosen->scale};
}

}  // namespace

Scaled ModifyLeftTitle(Units units, const std::string& title, double maxUpper) {
  // The case test on unit words is done on a lowercase copy, while the rewrite works on the
  // original title.
  if (maxUpper >= 0.1 && maxUpper < 1000) return {title, 0};
  const std::string lower = Lower(title);
  if (units == Units::Kilograms) {
    const auto at = lower.find("kg");
    if (at == std::string::npos) return {title, 0};
    // For example, a largest value of 2.5e6 chooses '000 t with scale -6, so it is plotted as 2.5.
    return Rewrite(title, static_cast<long>(at) + 1, {"kg", "tonnes", "'000 t"},
                   {{1e6, "'000 t", -6}, {1000, "tonnes", -3}, {-1e300, "g", 3}}, maxUpper);
  }
  if (const auto at = lower.find("tonnes"); at != std::string::npos) {
    return Rewrite(title, static_cast<long>(at) + 1, {"kg", "tonnes", "'000 t", "million t"},
                   {{1e6, "million t", -6}, {1000, "'000 t", -3}, {-1e300, "kg", 3}}, maxUpper);
  }
  if (!lower.empty() && lower.front() == 'r') {
    // For example, a largest value of 0.05 chooses thousands with scale 3, and one below 0.001
    // removes the unit word and takes scale 6.
    return Rewrite(title, 2, {" (billions)", " (millions)", " (thousands)"},
                   {{1000, " (billions)", -3}, {0.001, " (thousands)", 3}, {-1e300, "", 6}},
                   maxUpper);
  }
  return {title, 0};
}

}  // namespace lefttitle
