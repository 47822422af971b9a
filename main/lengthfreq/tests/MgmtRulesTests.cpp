/*
 * Tests clsMgmtRules::DoFRules against a table of cases, and tests the modStartUp settings that it
 * reads. Each row builds a configuration with one of the small helpers and installs it through
 * SettingsForTesting. The test then sets the target T and an estimate, runs the rules, and
 * compares the recommended F, the caption, the working years and steps, the captured log lines and
 * the message boxes. Settings and working values are shared module state, so each test installs
 * its own configuration and relies on the settings object to put everything back when it leaves
 * scope. The later tests check those defaults, that restoring, and the string-table texts the
 * rules use.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "main/lengthfreq/ManagementStrings.h"
#include "main/lengthfreq/clsMgmtRules.h"
#include "main/lengthfreq/modStartUp.h"
#include "main/lengthfreq/tests/ManagementTestSupport.h"
#include "testsupport/Locale.h"
#include "testsupport/Raised.h"

namespace {

namespace ms = modStartUp;
using testsupport::ExpectClose;

// Target F shared by every row, so each estimate and expected F reads as a multiple of it: 1.5 * T
// is 0.3.
constexpr double T = 0.2;

// Working values left by an earlier decision, so that a row can show what it changes.
constexpr std::int16_t kYearsBefore = 3;
// Both are written before every DoFRules call in the table test. A row whose optional is empty
// expects the value to still equal these afterwards.
constexpr double kStepBefore = 0.07;

// One row of the rule table: the settings to install, the estimate E, the expected recommendation,
// the expected working values and log line count, and the caption.
struct RuleCase {
  const char* name;
  ms::Configuration config;
  double E;
  double newF;
  std::optional<std::int16_t> yearsToGo;  // none: left as it was
  std::optional<double> fIncr;            // none: left as it was
  // Expected FDecr after the rules; none means it must still be kStepBefore.
  std::optional<double> fDecr;
  // Number of lines the captured log must hold; the rows that log 1 are the ones where no band or
  // no step could be found.
  std::size_t logged = 0;
  std::string caption;  // the rule applied; empty when none ran
};

// Sets only the two strategies; every other setting keeps its zero or off default, as
// ConfigurationReadsZeroOrOffWhenNothingSetIt checks.
ms::Configuration Rule(std::int16_t above, std::int16_t below) {
  ms::Configuration config;
  config.StrategyWhenAbove = above;
  config.StrategyWhenBelow = below;
  return config;
}

// Rapid 50 percent and subsequent 10 percent. At E = 1.2T the rows expect a 10 percent step to
// 1.08T, and at 0.8T a step to 0.88T. From both 1.5T and 0.7T they expect 0.8T.
ms::Configuration Rule3(std::int16_t above, std::int16_t below) {
  ms::Configuration config = Rule(above, below);
  config.RapidChangePercent = 50;
  config.SubsequentChangePercent = 10;
  return config;
}

// Rule 4 below the target with bands 0.5, 0.7, 0.9 of 5, 7 and 9 years.
ms::Configuration Increase(double S, std::int16_t above = 1, std::int16_t below = 4) {
  ms::Configuration config = Rule(above, below);
  config.ApproachStartF = S;
  config.DBLSTRAT2OPTDPROPALESS = 0.5;
  config.DBLSTRAT2OPTDPROPBLESS = 0.7;
  config.DBLSTRAT2OPTDPROPCLESS = 0.9;
  config.INTSTRAT2OPTDYRALESS = 5;
  config.INTSTRAT2OPTDYRBLESS = 7;
  config.INTSTRAT2OPTDYRCLESS = 9;
  return config;
}

// Rule 4 above the target with bands 2, 1.5, 1.2 of 2, 3 and 4 years.
ms::Configuration Decrease(double S) {
  // The rows expect FDecr = (S - T) / years. S = 2.5T over 2 years gives 0.75T, S = 1.3T over 3
  // years gives 0.1T, and S = 1.8T over 4 years gives 0.2T. S = T gives a step of 0 and one log
  // line.
  ms::Configuration config = Rule(4, 1);
  config.ApproachStartF = S;
  config.DBLSTRAT2OPTDPROPAGREATER = 2;
  config.DBLSTRAT2OPTDPROPBGREATER = 1.5;
  config.DBLSTRAT2OPTDPROPCGREATER = 1.2;
  config.INTSTRAT2OPTDYRAGREATER = 2;
  config.INTSTRAT2OPTDYRBGREATER = 3;
  config.INTSTRAT2OPTDYRCGREATER = 4;
  return config;
}

// Strategy 2 on both sides with a fixed percentage p. At E = 1.5T, p = 0 leaves E unchanged, while
// p = 50 would give 0.75T and the row expects T instead.
ms::Configuration Fixed(double p) {
  ms::Configuration config = Rule(2, 2);
  config.DBLYFIXEDPERCENTDECR = p;
  return config;
}

// With BLNAVGREATER on, the row expects ReferenceF itself (5T) back, not 1.5T less the 10 percent.
ms::Configuration Reference(double R) {
  ms::Configuration config = Rule(2, 2);
  config.BLNAVGREATER = true;
  config.ReferenceF = R;
  config.DBLYFIXEDPERCENTDECR = 10;
  return config;
}

// Captions of rule 3 on each side of the target, shared by its four rows.
const char* const kAbove3 = "Incr rapidly decrease subsequently (F > FTarget)";
const char* const kBelow3 = "Incr rapidly decrease subsequently (F < FTarget)";

// Function-local static, built once at first use, so ValuesIn and the name generator read the same
// rows.
const std::vector<RuleCase>& Cases() {
  static const std::vector<RuleCase> cases = {
      {"estimate on target", Rule(1, 1), T, T, {}, {}, {}, 0, ""},
      {"strategy 7 runs no rule", Rule(7, 7), 2 * T, 0, {}, {}, {}, 0, ""},
      {"rule 4 above still works out the step below",
       Increase(0.5 * T, 4, 1),
       0.5 * T,
       T,
       5,
       0.1 * T,
       {},
       0,
       "Knife edge selection (F < FTarget)"},
      {"knife edge above",
       Rule(1, 1),
       3 * T,
       T,
       {},
       {},
       {},
       0,
       "Knife edge selection (F > FTarget)"},
      {"rule 3 above at B = 1.2T is slower",
       Rule3(3, 3),
       1.2 * T,
       1.2 * T - 0.12 * T,
       {},
       {},
       {},
       0,
       kAbove3},
      {"rule 3 below at E = 0.8T is slower",
       Rule3(3, 3),
       0.8 * T,
       0.8 * T + 0.08 * T,
       {},
       {},
       {},
       0,
       kBelow3},
      {"rule 3 above stops at 0.8T", Rule3(3, 3), 1.5 * T, 0.8 * T, {}, {}, {}, 0, kAbove3},
      {"rule 3 below rapid stops at 0.8T", Rule3(3, 3), 0.7 * T, 0.8 * T, {}, {}, {}, 0, kBelow3},
      {"rule 2 with no change keeps E",
       Fixed(0),
       1.5 * T,
       1.5 * T,
       {},
       {},
       {},
       0,
       "Fixed change in F per year (F > FTarget)"},
      {"rule 2 stops at T",
       Fixed(50),
       1.5 * T,
       T,
       {},
       {},
       {},
       0,
       "Fixed change in F per year (F > FTarget)"},
      {"rule 4 below steps up",
       Increase(0.5 * T),
       0.6 * T,
       0.7 * T,
       5,
       0.1 * T,
       {},
       0,
       "Reach FTarget over number of years (F < FTarget)"},
      {"rule 4 below stops at T",
       Increase(0.5 * T),
       0.95 * T,
       T,
       5,
       0.1 * T,
       {},
       0,
       "Reach FTarget over number of years (F < FTarget)"},
      {"no band below: no change",
       Increase(0.8 * T),
       0.6 * T,
       0.6 * T,
       {},
       {},
       {},
       1,
       "Reach FTarget over number of years (F < FTarget)"},
      {"first band above",
       Decrease(2.5 * T),
       3 * T,
       3 * T - 0.75 * T,
       2,
       {},
       0.75 * T,
       0,
       "Reach FTarget over number of years (F > FTarget)"},
      {"second band above",
       Decrease(1.3 * T),
       3 * T,
       3 * T - 0.1 * T,
       3,
       {},
       0.1 * T,
       0,
       "Reach FTarget over number of years (F > FTarget)"},
      {"third band above",
       Decrease(1.8 * T),
       3 * T,
       3 * T - 0.2 * T,
       4,
       {},
       0.2 * T,
       0,
       "Reach FTarget over number of years (F > FTarget)"},
      {"start on target: reported, no step",
       Decrease(T),
       3 * T,
       3 * T,
       3,
       {},
       0.0,
       1,
       "Reach FTarget over number of years (F > FTarget)"},
      {"reference form keeps R",
       Reference(5 * T),
       1.5 * T,
       5 * T,
       {},
       {},
       {},
       0,
       "Fixed change in F per year (F > FTarget)"},
  };
  return cases;
}

// Parameterised fixture with no state of its own; everything comes from the row.
class RuleTableTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleTableTest, RecommendsTheFOfTheCase) {
  const RuleCase& c = GetParam();
  mgmttest::Log log;
  testsupport::MessageBoxes boxes;
  // Installs the row's configuration until the end of the test; the working values set next are
  // also put back when it goes.
  ms::SettingsForTesting settings(c.config);
  // Set before the run so that a row can tell a value the rules changed from one they left alone.
  ms::YearsToGo(kYearsBefore);
  ms::FIncr(kStepBefore);
  ms::FDecr(kStepBefore);
  ms::CurrentFTarget(T);
  ms::CurrentFEstimate(c.E);

  clsMgmtRules rules;
  rules.DoFRules();

  ExpectClose(rules.NewFValue(), c.newF);
  EXPECT_EQ(rules.strFuncName(), c.caption);
  // An empty optional in the row means the value set before the run must survive unchanged.
  EXPECT_EQ(ms::YearsToGo(), c.yearsToGo.value_or(kYearsBefore));
  ExpectClose(ms::FIncr(), c.fIncr.value_or(kStepBefore));
  ExpectClose(ms::FDecr(), c.fDecr.value_or(kStepBefore));
  // On failure the whole log text is printed, to show which lines were unexpected.
  EXPECT_EQ(log.Lines(), c.logged) << log.Text();
  // No row turns on BLNDISPLAYERRORS or BLNDISPLAYWORKING, so no box may open.
  EXPECT_EQ(boxes.Count(), 0u);
}

// Test names may hold only letters, digits and underscores, so every other character of a row name
// becomes '_'. The cast to unsigned char keeps std::isalnum defined for characters with the high
// bit set.
INSTANTIATE_TEST_SUITE_P(Rules, RuleTableTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RuleCase>& param) {
                           std::string name = param.param.name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST(MgmtRulesTest, NoBandIsReportedWithBothTextsAndShownOnlyWhenAsked) {
  // The log and the boxes are created anew on each pass, so every count belongs to one setting of
  // display.
  for (bool display : {false, true}) {
    mgmttest::Log log;
    testsupport::MessageBoxes boxes;
    ms::Configuration config = Increase(0.8 * T);
    config.BLNDISPLAYERRORS = display;
    ms::SettingsForTesting settings(config);
    ms::CurrentFTarget(T);
    ms::CurrentFEstimate(0.6 * T);
    clsMgmtRules rules;
    rules.DoFRules();
    EXPECT_EQ(log.Count("YEARS TO GO... no value. This must be a bug in either code or method"),
              1u);
    // The same event is also logged with the string-table text of number 6511.
    EXPECT_EQ(log.Count(management::ResText(6511)), 1u);
    EXPECT_EQ(boxes.Count(), display ? 1u : 0u);
  }
}

TEST(MgmtRulesTest, StartOnTargetRaisesTheEqualityError) {
  mgmttest::Log log;
  // An approach start equal to the target makes the year count useless; the row expects a step of
  // 0.
  ms::SettingsForTesting settings(Decrease(T));
  ms::CurrentFTarget(T);
  ms::CurrentFEstimate(3 * T);
  clsMgmtRules rules;
  rules.DoFRules();
  // The log writes the program's own numbers above their base: 80041980 hexadecimal is 6528.
  EXPECT_EQ(log.Count(" 6528 Pelagon Error"), 1u) << log.Text();
  EXPECT_EQ(log.Count(management::ResText(6528)), 1u);
  // Besides the error text, the text of number 6512 is logged as well.
  EXPECT_EQ(log.Count(management::ResText(6512)), 1u);
}

TEST(MgmtRulesTest, WorkingMessageShowsTheStepAndItsMaking) {
  // The "C" locale fixes '.' as the decimal point in the formatted numbers compared below.
  testsupport::DefaultLocale locale("C");
  testsupport::MessageBoxes boxes;
  ms::Configuration config = Increase(0.05);
  config.DBLSTRAT2OPTDPROPALESS = 0.5;
  // Overrides the 5 years that Increase set for band A, so the step becomes (0.1 - 0.05) / 4 =
  // 0.0125, as the prompt shows.
  config.INTSTRAT2OPTDYRALESS = 4;
  config.BLNDISPLAYWORKING = true;
  ms::SettingsForTesting settings(config);
  ms::CurrentFTarget(0.1);
  ms::CurrentFEstimate(0.08);
  clsMgmtRules rules;
  rules.DoFRules();
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Last().prompt, "FIncr = 0.0125 (0.05 / 4) ");
  EXPECT_EQ(boxes.Last().title, "Calculating FIncrease");
  EXPECT_EQ(boxes.Last().buttons, platform::box::OkOnly);
}

TEST(MgmtRulesTest, EveryTitleAndTheEqualityTextAreInTheStringTable) {
  for (long number : {6511L, 6512L, 6515L, 6516L, 6517L, 6518L, 6519L, 6520L, 6521L, 6522L}) {
    const std::string text = management::ResText(number);
    EXPECT_FALSE(text.empty()) << number;
    EXPECT_LE(text.size(), 40u) << number;  // the error box shows 40 characters of a title
  }
  EXPECT_FALSE(management::ResText(6528).empty());
  // Number 6513 has no text; the lookup gives an empty string, not an error.
  EXPECT_EQ(management::ResText(6513), "");
}

// No settings object is made here, so these are the defaults, and they only hold if every other
// test restored its settings on leaving.
TEST(ManagementSettingsTest, ConfigurationReadsZeroOrOffWhenNothingSetIt) {
  EXPECT_EQ(ms::StrategyWhenAbove(), 0);
  EXPECT_EQ(ms::StrategyWhenBelow(), 0);
  EXPECT_FALSE(ms::BLNAVGREATER());
  EXPECT_FALSE(ms::BLNAVLESS());
  EXPECT_EQ(ms::ReferenceF(), 0);
  EXPECT_EQ(ms::ChangeThisYear(), 0);
  EXPECT_EQ(ms::DBLYFIXEDPERCENTDECR(), 0);
  EXPECT_EQ(ms::DBLYFIXEDPERCENTINCR(), 0);
  EXPECT_EQ(ms::RapidChangePercent(), 0);
  EXPECT_EQ(ms::SubsequentChangePercent(), 0);
  EXPECT_EQ(ms::ApproachStartF(), 0);
  for (double value : {ms::DBLSTRAT2OPTDPROPAGREATER(), ms::DBLSTRAT2OPTDPROPBGREATER(),
                       ms::DBLSTRAT2OPTDPROPCGREATER(), ms::DBLSTRAT2OPTDPROPALESS(),
                       ms::DBLSTRAT2OPTDPROPBLESS(), ms::DBLSTRAT2OPTDPROPCLESS()}) {
    EXPECT_EQ(value, 0);
  }
  for (std::int16_t years :
       {ms::INTSTRAT2OPTDYRAGREATER(), ms::INTSTRAT2OPTDYRBGREATER(), ms::INTSTRAT2OPTDYRCGREATER(),
        ms::INTSTRAT2OPTDYRALESS(), ms::INTSTRAT2OPTDYRBLESS(), ms::INTSTRAT2OPTDYRCLESS()}) {
    EXPECT_EQ(years, 0);
  }
  EXPECT_FALSE(ms::BLNDISPLAYERRORS());
  EXPECT_FALSE(ms::BLNDISPLAYWORKING());
}

TEST(ManagementSettingsTest, TheSeamPutsEverySettingBack) {
  const double target = ms::CurrentFTarget();
  {
    ms::SettingsForTesting settings(Rule(3, 4));
    EXPECT_EQ(ms::StrategyWhenAbove(), 3);
    // The target is changed inside the scope to show that working values come back too, not only
    // the configuration.
    ms::CurrentFTarget(target + 1);
  }
  EXPECT_EQ(ms::StrategyWhenAbove(), 0);
  EXPECT_EQ(ms::CurrentFTarget(), target);
}

// FIncr is only written when rule 4 works out a step; before that it reads 0.
TEST(ManagementSettingsTest, FIncrReadsZeroUntilTheStepIsWorkedOut) {
  ms::SettingsForTesting settings(Increase(0.5 * T));
  EXPECT_EQ(ms::FIncr(), 0);
  ms::CurrentFTarget(T);
  ms::CurrentFEstimate(0.6 * T);
  clsMgmtRules().DoFRules();
  ExpectClose(ms::FIncr(), 0.1 * T);
}

// 0.1 + 0.2 has no exact decimal form, so the bits are compared to show that the target passes to
// the rules and back unrounded.
TEST(ManagementSettingsTest, TheRulesReadTheTargetBitForBit) {
  ms::SettingsForTesting settings(ms::Configuration{});
  const double value = 0.1 + 0.2;  // 0.30000000000000004
  ms::CurrentFTarget(value);
  EXPECT_EQ(std::bit_cast<std::uint64_t>(ms::CurrentFTarget()),
            std::bit_cast<std::uint64_t>(value));
  ms::CurrentFEstimate(value);
  clsMgmtRules rules;
  rules.DoFRules();  // on target: the recommendation is the estimate itself
  EXPECT_EQ(std::bit_cast<std::uint64_t>(rules.NewFValue()), std::bit_cast<std::uint64_t>(value));
}

TEST(ManagementSettingsTest, FixedChangeRecordsThePercentageItApplied) {
  ms::SettingsForTesting settings(Fixed(12.5));
  // Reads false before any rule has run.
  EXPECT_FALSE(ms::SettingsForTesting::FixedChangePercentUsedForTesting());
  ms::CurrentFTarget(T);
  ms::CurrentFEstimate(3 * T);
  clsMgmtRules().DoFRules();
  // The percentage the fixed-change rule used is recorded exactly as configured.
  EXPECT_EQ(ms::SettingsForTesting::FixedChangePercentUsedForTesting(), 12.5);
}

}  // namespace
