/*
 * Turns time-step kinds, step counts and typed text into one another, builds the names of the
 * steps, converts season bounds between step counts and finds the first entry OK refuses.
 * KindOfText and HowManyDelts work as a pair: KindOfText sorts a typed text into a kind, and
 * HowManyDelts turns that kind into a count, parsing the same text again for dkTyped. The kinds
 * dkYearly to dkDaily are the DeltOptions positions plus one, and KindOfText depends on that.
 */
#include "stock/SeasonSteps.h"

#include <cmath>
#include <optional>

#include "errors/RaisedError.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/Numbers.h"

namespace seasonsteps {
namespace {

namespace muf = modUsefulFunctions;

// Only ASCII A to Z are folded to lower case, so any other byte must match exactly; texts of
// different lengths fail at once.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) {
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::optional<double> WholeNumber(const std::string& text) {
  const std::optional<double> number = platform::ParseUserNumber(text);
  // The isfinite test is needed because floor of infinity is infinity, so infinity would otherwise
  // pass as a whole number; a parsed 12.5 gives nullopt and 12 gives 12.
  if (!number || !std::isfinite(*number) || *number != std::floor(*number)) return std::nullopt;
  return number;
}

}  // namespace

const std::array<std::string, 5>& DeltOptions() {
  static const std::array<std::string, 5> options = {"Yearly", "Quarterly", "Monthly", "Weekly",
                                                     "Daily"};
  return options;
}

// Any count with no named kind, including 0 and negatives, is shown as typed.
DeltKind KindOfCount(long numDelts) {
  switch (numDelts) {
    case 1:
      return dkYearly;
    case 4:
      return dkQuarterly;
    case 12:
      return dkMonthly;
    case 52:
      return dkWeekly;
    case 365:
      return dkDaily;
    default:
      return dkTyped;
  }
}

bool IsWholeNumber(const std::string& text) { return WholeNumber(text).has_value(); }

DeltKind KindOfText(const std::string& text) {
  const auto& options = DeltOptions();
  for (std::size_t i = 0; i < options.size(); ++i) {
    // The cast relies on the enum order matching DeltOptions: "monthly" matches position 2 and
    // gives kind 3, dkMonthly.
    if (SameIgnoringCase(text, options[i])) return static_cast<DeltKind>(i + 1);
  }
  const std::optional<double> number = WholeNumber(text);
  // A typed whole number gives dkTyped even when it equals a named count, so "12" is dkTyped and
  // not dkMonthly; HowManyDelts still turns it into 12 steps.
  if (number && *number >= kMinNumDelts && *number <= kMaxNumDelts) return dkTyped;
  return dkNone;
}

long HowManyDelts(long kind, const std::string& text) {
  switch (kind) {
    case dkYearly:
      return 1;
    case dkQuarterly:
      return 4;
    case dkMonthly:
      return 12;
    case dkWeekly:
      return 52;
    case dkDaily:
      return 365;
    case dkTyped: {
      // This parse has no whole-number or range check; a parsed fraction is rounded by
      // muf::RoundLong, and text that does not parse raises error 13.
      const std::optional<double> number = platform::ParseUserNumber(text);
      if (!number) throw RaisedError(13, "Type mismatch");
      return muf::RoundLong(*number);
    }
    default:
      // dkNone and any value outside the enum give 0 steps.
      return 0;
  }
}

std::vector<std::string> SeasonOptions(long kind, long numDelts) {
  static const char* const kQuarters[] = {"Jan-Mar", "Apr-Jun", "Jul-Sep", "Oct-Dec"};
  static const char* const kMonths[] = {"January", "February", "March",     "April",
                                        "May",     "June",     "July",      "August",
                                        "September", "October", "November", "December"};
  // A count of 0 or below gives an empty list.
  std::vector<std::string> names(numDelts > 0 ? static_cast<std::size_t>(numDelts) : 0);
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Named kinds fill only their fixed names, so positions past those names (for example,
    // position 1 and beyond for yearly with more than one step) stay empty strings; every other
    // kind numbers its steps "1", "2" and so on.
    if (kind == dkYearly) {
      if (i == 0) names[i] = "Entire year";
    } else if (kind == dkQuarterly) {
      if (i < 4) names[i] = kQuarters[i];
    } else if (kind == dkMonthly) {
      if (i < 12) names[i] = kMonths[i];
    } else {
      names[i] = std::to_string(i + 1);
    }
  }
  return names;
}

long StepNamed(const std::string& text, const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    // With duplicate names, the first match wins.
    if (SameIgnoringCase(text, names[i])) return static_cast<long>(i + 1);
  }
  return 0;
}

void ConvertSeasons(double oldStart, double oldEnd, double& newStart, double& newEnd,
                    long oldNumDelts, long newNumDelts) {
  const auto n = static_cast<double>(newNumDelts);
  const auto o = static_cast<double>(oldNumDelts);
  // Worked example for more steps: going from 4 to 12 steps with season 2 to 3 gives start round(1
  // * 12 / 4) + 1 = 4 and end round(3 * 12 / 4) = 9.
  if (newNumDelts >= oldNumDelts) {
    newStart = muf::round((oldStart - 1) * n / o) + 1;
    newEnd = muf::round(oldEnd * n / o);
    return;
  }
  // Worked example for fewer steps: going from 12 to 4 steps with season 4 to 6 gives start
  // floor(3 * 4 / 12) + 1 = 2 and end 6 * 4 / 12 = 2, which is quarter 2.
  newStart = std::floor((oldStart - 1) * n / o) + 1;
  newEnd = static_cast<double>(muf::RoundUp(oldEnd * n / o));
  // An old one-step season whose end would land on a later new step is cut back to the single step
  // at newStart.
  if (newStart != newEnd && oldStart == oldEnd) newEnd = newStart;
  // A wrapping season that collapses into one new step is turned into a run whose end is one below
  // its start, such as 2 to 1 or s to s - 1, which InSeason counts as every step; a year of one
  // step is left as it is.
  if (newStart == newEnd && newNumDelts > 1 && oldStart > oldEnd) {
    if (newStart == 1) {
      newStart = 2;
    } else {
      newEnd = newStart - 1;
    }
  }
}

Entry FirstRefusedEntry(long numDelts, const std::array<long, 4>& bounds) {
  if (numDelts < kMinNumDelts || numDelts > kMaxNumDelts) return enNumDelts;
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    // Bound i maps to Entry i + 1 because enNumDelts is 0 and the four season entries follow in
    // the order of the bounds.
    if (bounds[i] == 0 || bounds[i] > numDelts) return static_cast<Entry>(i + 1);
  }
  return enNone;
}

const EntryWarning& WarningFor(Entry entry) {
  static const EntryWarning kWarnings[] = {
      {"Incorrect value for time steps", "Time steps"},
      {"Incorrect value for spawning start", "Spawning start"},
      {"Incorrect value for spawning end", "Spawning end"},
      {"Incorrect value for fishing start", "Fishing start"},
      {"Incorrect value for fishing end", "Fishing end"},
      {"", ""}};
  // The table is indexed by the Entry value, so its order must follow the enum; enNone maps to the
  // empty pair.
  return kWarnings[entry];
}

}  // namespace seasonsteps
