#pragma once
#include <array>
#include <string>
#include <vector>

// What the seasons dialog decides, kept apart from its widgets: the time-step kinds and their
// step names, which text names which step, converting a season to another number of steps, and
// the order in which OK checks the entries.
namespace seasonsteps {

inline constexpr long kMinNumDelts = 1;
inline constexpr long kMaxNumDelts = 10000;

enum DeltKind : long {
  dkNone = 0,
  dkYearly = 1,
  dkQuarterly = 2,
  dkMonthly = 3,
  dkWeekly = 4,
  dkDaily = 5,
  dkTyped = 6,
};

// "Yearly", "Quarterly", "Monthly", "Weekly", "Daily": position kind - 1 names kinds 1 to 5.
const std::array<std::string, 5>& DeltOptions();
// The kind a number of steps is shown as: 1, 4, 12, 52 and 365 by name, any other as typed.
DeltKind KindOfCount(long numDelts);
// The kind a typed time step names: a kind's name in any letter case, or a whole number from 1 to
// 10000; dkNone when it is neither.
DeltKind KindOfText(const std::string& text);
// Steps per year of a kind; for dkTyped the text as a whole number. 0 for dkNone.
long HowManyDelts(long kind, const std::string& text);
// The step names of a kind, for steps 1 to numDelts at positions 0 to numDelts - 1.
std::vector<std::string> SeasonOptions(long kind, long numDelts);
// The step a text names (1-based), comparing without regard to letter case; 0 when none.
long StepNamed(const std::string& text, const std::vector<std::string>& names);
// A number in the user's format with no fraction.
bool IsWholeNumber(const std::string& text);

// Converts one season from a year of oldNumDelts steps to one of newNumDelts steps. More steps:
// each bound moves to the nearest new step boundary (halves to even). Fewer steps: the shortest
// run of new steps covering the old season, a one-step season staying one step and a wrapping
// season that falls into one new step becoming the whole year.
void ConvertSeasons(double oldStart, double oldEnd, double& newStart, double& newEnd,
                    long oldNumDelts, long newNumDelts);

// The entries OK checks, in its order.
enum Entry : int { enNumDelts, enStartSpawn, enEndSpawn, enStartFishing, enEndFishing, enNone };
struct EntryWarning {
  const char* message;
  const char* title;
};
// The first entry OK refuses: a time step outside 1 to 10000, or a season bound of 0 or above
// the number of steps (bounds are in StartSpawn, EndSpawn, StartFishing, EndFishing order).
Entry FirstRefusedEntry(long numDelts, const std::array<long, 4>& bounds);
const EntryWarning& WarningFor(Entry entry);

}  // namespace seasonsteps
