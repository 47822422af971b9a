/*
 * Checks the seasonsteps rules the dialog relies on, with no widgets involved. It covers step
 * counts and names per kind, recognising counts and typed text, naming a step, and converting
 * seasons between counts. It also covers the order in which OK refuses entries, the warning each
 * refusal gets, and what text counts as a whole number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stock/SeasonSteps.h"

namespace {

namespace ss = seasonsteps;

// For each kind, the list size must equal the count, the given first names must open the list and
// the last name must close it.
TEST(SeasonSteps, StepsAndNamesPerKind) {
  const struct {
    ss::DeltKind kind;
    const char* typed;
    long steps;
    std::vector<std::string> firstNames;
    std::string lastName;
  } cases[] = {
      {ss::dkYearly, "", 1, {"Entire year"}, "Entire year"},
      {ss::dkQuarterly, "", 4, {"Jan-Mar", "Apr-Jun", "Jul-Sep"}, "Oct-Dec"},
      {ss::dkMonthly, "", 12, {"January", "February", "March"}, "December"},
      {ss::dkWeekly, "", 52, {"1", "2", "3"}, "52"},
      {ss::dkDaily, "", 365, {"1", "2", "3"}, "365"},
      {ss::dkTyped, "24", 24, {"1", "2", "3"}, "24"},
      {ss::dkTyped, "12", 12, {"1", "2", "3"}, "12"},  // by count, not by kind: no month names
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ASSERT_EQ(ss::HowManyDelts(c.kind, c.typed), c.steps);
    const std::vector<std::string> names = ss::SeasonOptions(c.kind, c.steps);
    ASSERT_EQ(static_cast<long>(names.size()), c.steps);
    // std::equal compares only as many names as firstNames holds, so this checks a prefix of the
    // list.
    EXPECT_TRUE(std::equal(c.firstNames.begin(), c.firstNames.end(), names.begin()));
    EXPECT_EQ(names.back(), c.lastName);
  }
  // No kind means no steps, whatever the text.
  EXPECT_EQ(ss::HowManyDelts(ss::dkNone, "12"), 0);
  EXPECT_EQ(ss::SeasonOptions(ss::dkMonthly, 12)[4], "May");
}

TEST(SeasonSteps, KindOfCountAndOfTypedText) {
  const std::pair<long, ss::DeltKind> counts[] = {{1, ss::dkYearly},   {4, ss::dkQuarterly},
                                                  {12, ss::dkMonthly}, {52, ss::dkWeekly},
                                                  {365, ss::dkDaily},  {24, ss::dkTyped}};
  // The five named counts map to their kinds; any other count, such as 24, is typed.
  for (const auto& [count, kind] : counts) EXPECT_EQ(ss::KindOfCount(count), kind) << count;

  // Names ignore case but not a leading blank. Whole numbers from 1 to 10000 are typed, "12"
  // included, while zero, fractions, negatives, overlong numbers and empty text give dkNone.
  const std::pair<const char*, ss::DeltKind> texts[] = {
      {"Monthly", ss::dkMonthly}, {"monthly", ss::dkMonthly}, {"DAILY", ss::dkDaily},
      {"24", ss::dkTyped},        {"1", ss::dkTyped},         {"10000", ss::dkTyped},
      {"12", ss::dkTyped},        {"0", ss::dkNone},          {"10001", ss::dkNone},
      {"12.5", ss::dkNone},       {"abc", ss::dkNone},        {"", ss::dkNone},
      {"-4", ss::dkNone},         {"99999999999", ss::dkNone}, {" Monthly", ss::dkNone}};
  for (const auto& [text, kind] : texts) EXPECT_EQ(ss::KindOfText(text), kind) << '"' << text << '"';
}

TEST(SeasonSteps, StepNamedIgnoresCaseButNotBlanks) {
  const std::vector<std::string> months = ss::SeasonOptions(ss::dkMonthly, 12);
  EXPECT_EQ(ss::StepNamed("May", months), 5);
  EXPECT_EQ(ss::StepNamed("may", months), 5);
  EXPECT_EQ(ss::StepNamed("DECEMBER", months), 12);
  EXPECT_EQ(ss::StepNamed(" May", months), 0);
  EXPECT_EQ(ss::StepNamed("5", months), 0);  // numbers name steps only where steps are numbered
  EXPECT_EQ(ss::StepNamed("5", ss::SeasonOptions(ss::dkWeekly, 52)), 5);
  EXPECT_EQ(ss::StepNamed("", months), 0);
}

// Each row gives an old count and season, a new count, and the start and end expected after
// conversion; a season may wrap past the year's end, as December..January does.
TEST(SeasonSteps, ConvertSeasonsWorkedExamples) {
  const struct {
    long oldSteps, oldStart, oldEnd, newSteps;
    double newStart, newEnd;
  } cases[] = {
      {12, 12, 1, 4, 4, 1},     // December..January to Oct-Dec..Jan-Mar
      {12, 12, 1, 1, 1, 1},     // one yearly step cannot wrap
      {12, 3, 2, 4, 2, 1},      // the whole year, wrapping
      {12, 5, 4, 4, 2, 1},      // both ends in Apr-Jun: the whole year
      {12, 12, 10, 4, 4, 3},    //
      {12, 10, 3, 4, 4, 1},     //
      {52, 5, 5, 12, 1, 1},     // one week stays one month, the one it begins in
      {12, 6, 6, 365, 153, 182},  // 182.5 rounds to the even 182
      {12, 7, 7, 365, 183, 213},  //
      {12, 11, 2, 52, 44, 9},   //
      {4, 2, 2, 12, 4, 6},      // Apr-Jun to April..June
      {1, 1, 1, 52, 1, 52},     //
      {12, 5, 5, 12, 5, 5},     // same count: unchanged
      {12, 5, 5, 4, 2, 2},      // May in Apr-Jun; back to months from the base gives May again
  };
  for (const auto& c : cases) {
    // Seeded with -1, so an output left unset fails.
    double start = -1;
    double end = -1;
    ss::ConvertSeasons(c.oldStart, c.oldEnd, start, end, c.oldSteps, c.newSteps);
    EXPECT_EQ(start, c.newStart) << c.oldSteps << ": " << c.oldStart << ".." << c.oldEnd << " to "
                                 << c.newSteps;
    EXPECT_EQ(end, c.newEnd) << c.oldSteps << ": " << c.oldStart << ".." << c.oldEnd << " to "
                             << c.newSteps;
  }
}

// Each row gives the count, the four bounds and the entry refused first. A bound of 0 or above the
// count is refused, and 10000 steps with bounds at 10000 pass.
TEST(SeasonSteps, OkChecksTheTimeStepFirstThenTheBoundsInOrder) {
  const struct {
    long numDelts;
    std::array<long, 4> bounds;
    ss::Entry refused;
  } cases[] = {
      {12, {1, 12, 11, 2}, ss::enNone},     {0, {0, 0, 0, 0}, ss::enNumDelts},
      {10001, {1, 1, 1, 1}, ss::enNumDelts}, {12, {0, 0, 0, 0}, ss::enStartSpawn},
      {12, {1, 13, 0, 0}, ss::enEndSpawn},   {12, {1, 1, 0, 1}, ss::enStartFishing},
      {12, {1, 1, 1, 0}, ss::enEndFishing},  {10000, {10000, 1, 1, 10000}, ss::enNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ss::FirstRefusedEntry(c.numDelts, c.bounds), c.refused) << c.numDelts;
  }
  // Each refusable entry has its own message and title, the pair the dialog's OK warning shows.
  const std::pair<ss::Entry, std::pair<std::string, std::string>> warnings[] = {
      {ss::enNumDelts, {"Incorrect value for time steps", "Time steps"}},
      {ss::enStartSpawn, {"Incorrect value for spawning start", "Spawning start"}},
      {ss::enEndSpawn, {"Incorrect value for spawning end", "Spawning end"}},
      {ss::enStartFishing, {"Incorrect value for fishing start", "Fishing start"}},
      {ss::enEndFishing, {"Incorrect value for fishing end", "Fishing end"}}};
  for (const auto& [entry, text] : warnings) {
    EXPECT_EQ(ss::WarningFor(entry).message, text.first);
    EXPECT_EQ(ss::WarningFor(entry).title, text.second);
  }
}

TEST(SeasonSteps, IsWholeNumber) {
  // Whole means numeric with no fraction, so "12.0" and "1e2" pass while "12.5" and "1,5x" fail.
  for (const char* yes : {"0", "12", "-3", "12.0", "1e2"}) EXPECT_TRUE(ss::IsWholeNumber(yes)) << yes;
  for (const char* no : {"12.5", "", "abc", "1,5x"}) EXPECT_FALSE(ss::IsWholeNumber(no)) << no;
}

}  // namespace
