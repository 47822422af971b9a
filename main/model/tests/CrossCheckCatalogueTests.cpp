/*
 * Tests the cross-check catalogue for warnings 3 to 38: their list names, remedies and explanation
 * texts, and which warnings cannot be ignored. Each test starts from a clsSimpleModel made
 * consistent by modeltest::Consistent and changes only the values it checks. Long explanations are
 * compared in pieces. Texts built from model values, locale or SRR type are compared whole.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "errors/RaisedError.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/CrossCheckCatalogue.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/model/tests/ModelTestSupport.h"
#include "parameters/clsDualval.h"
#include "recruitment/clsSRR.h"
#include "testsupport/Locale.h"
#include "testsupport/Raised.h"

namespace {

// compare clamps the count to the text's length, so a text shorter than start simply fails.
bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}
// The size check comes first because text.size() - end.size() would wrap around for a shorter
// text, and compare would then throw.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(CrossCheckCatalogue, NamesRemediesAndExplanationsOfEveryWarning) {
  // Each row is one warning as the catalogue must give it; begins and ends pin the start and
  // finish of its explanation.
  struct Row {
    int number;
    const char* name;
    const char* first;
    const char* second;
    const char* begins;  // the explanation's first words ("" for the composed ones)
    const char* ends;
  };
  const Row rows[] = {
      {3, "Age at maturity/capture too high", "Change M", "Change Tc/Tm",
       "Few fish will survive to the age at maturity (Tm) or age at capture (Tc).\r\rOne of these",
       "\r\rAlternatively, natural mortality (M) may be too high."},
      {4, "Length at maturity > Linfinity", "Change Linfinity", "Change Lm", "", ""},
      {5, "Length at capture > Linfinity", "Change Linfinity", "Change Lc", "", ""},
      {6, "M/K ratio too high", "Change M", "Change K",
       "The ratio of natural mortality (M) to the Von Bertalanffy growth rate (K) is too high \r\r",
       "ratio is 18.00 for the red stingray (Dasyatis akajei)."},
      {7, "M/K ratio too low", "Change M", "Change K", "The ratio of natural mortality (M) to the ",
       "is too low \r\rThe smallest measured ratio is 0.208 for the dwarf seahorse (Hippocampus "
       "zosterae)."},
      {8, "Length at capture too long", "Change Lc", "",
       "The value for the length at capture (Lc) is",
       "smaller lengths.\r\rThe length at capture may be too large."},
      {9, "Length at maturity too long", "Change Lm", "",
       "The value for the length at maturity (Lm) is enormous.",
       "mature at much smaller lengths.\r\rThe length at maturity may be too large."},
      {10, "Age at capture is huge", "Change Tc", "",
       "The age at capture (Tc) is probably too old.",
       "younger ages.\r\rThe age at capture may be too high."},
      {11, "Age at maturity is huge", "Change Tm", "", "The age at maturity (Tm) is probably",
       "Fish usually mature at much younger ages.\r\rThe age at maturity may be too large."},
      {12, "Alpha too small", "Change Alpha", "",
       "The value for alpha in the length-weight relationship is too small.\r\r",
       "value is 0.00006 for the greater pipefish (Syngnathus acus)."},
      {13, "Alpha too big", "Change Alpha", "", "The value for alpha in the length-weight ",
       "too big.\r\rThe highest recorded value is 0.375 for the buffalo trunkfish (Lactophrys "
       "trigonus)."},
      {14, "Beta too small", "Change Beta", "", "The value for beta in the length-weight ",
       "too small.\r\rThe lowest recorded value is 2.03 for the red bandfish (Cepola rubescens)."},
      {15, "Beta too big", "Change Beta", "", "The value for beta in the length-weight ",
       "too big.\r\rThe highest recorded value is 3.94 for the marbled cardinalfish (Fowleria "
       "marmorata)."},
      {16, "Linfinity too long", "Change Linfinity", "",
       "The value for Linfinity (maximum length) is greater than that for the blue whale (about "
       "3000 cm). \r\r",
       "Linfinity may be too large."},
      {17, "Linfinity too short", "Change Linfinity", "", "Linfinity is very small. \r\r",
       "The smallest recorded Linfinity is 1.5 cm for a guppy (Peocilia reticulata)."},
      {18, "K too big", "Change K", "",
       "The growth rate (K) in the Von Bertalanffy growth equation is too high.\r\r",
       "19.98 for cultivated specimens of the Mozambique tilapia (Oreochromis mossambicus)."},
      {19, "K too small", "Change K", "", "The growth rate (K) in the Von Bertalanffy ",
       "too low.\r\rThe lowest recorded K is 0.018 for charr (Salvelinus alpinus)."},
      {20, "T0 too big", "Change T0", "",
       "The age at zero length (T0) in the Von Bertalanffy growth equation is too high.\r\r",
       "The highest recorded T0 is 5.8 yr for Lake Tanganyika sprat (Stolothrissa tanganicae)."},
      {21, "T0 too small", "Change T0", "", "The age at zero length (T0) in the Von Bertalanffy ",
       "very negative.\r\rThe lowest recorded T0 is -16.4 yr for the black drum (Pogonias "
       "cromis)."},
      {22, "Natural mortality too high", "Change M", "",
       "The value for natural mortality (M) is too high.\r\r",
       "11.3 for silverstriped round herring (Spratelloides gracilis)."},
      {23, "Natural mortality too low", "Change M", "",
       "The value for natural mortality (M) is too low.\r\rThe lowest recorded M value is 0.03 "
       "for ",
       "white sturgeon (Acipenser transmontanus)."},
      {24, "Fishery description missing", "Input fishery", "",
       "Part of the description of the fishery is missing and must be entered.", ""},
      {25, "Von Bertalanffy parameters missing", "Input Von Bert", "",
       "Some of the parameters needed for the Von Bertalanffy growth equation are missing and must "
       "be entered.",
       ""},
      {26, "Length-weight parameters missing", "Input L-W", "",
       "Some of the parameters needed to convert lengths into masses are missing and must be "
       "entered.",
       ""},
      {27, "Natural mortality missing", "Input M", "", "Natural mortality has not been entered.",
       ""},
      {28, "Ages/lengths missing", "Input ages/lengths", "",
       "The ages/lengths at maturity and at capture have not all been entered.", ""},
      {29, "Spawning/fishing seasons missing", "Input seasons", "",
       "The fishing and spawning seasons, or the number of time steps per year, have not been "
       "entered.",
       ""},
      {30, "Stock recruitment parameters missing", "Input SRR", "",
       "The parameters for the stock recruitment equation have not all been entered.", ""},
      {31, "Number of simulations missing", "Input simulations", "",
       "The number of simulations to be performed \rin each run has not been entered.", ""},
      // The pieces of 32 and 34 to 37 join without blanks, as the program has always shown them.
      {32, "Percentage of Linfinity missing", "Input % Linf", "",
       "The percentage of Linfinity hasnot been entered. When length-at-captureand "
       "length-at-maturity are greater thanthis percentage of Linfinity, they areregenerated. ",
       ""},
      {33, "Random number seed missing", "Input random seed", "",
       "The parameters for the random number \rgenerator have not been entered.", ""},
      {34, "Percentage of Linfinity too high", "Change % Linf", "",
       "The percentage of Linfinity mustbe <= 95 of Linfinity.", ""},
      {35, "Percentage of Linfinity too low", "Change % Linf", "",
       "The percentage of Linfinity mustbe >= 50% of Linfinity.", ""},
      {36, "Too few simulations", "Change simulation", "",
       "The number of simulations must be >= 1.", ""},
      {37, "Too many simulations", "Change simulation", "",
       "The number of simulations must be <= 10000.", ""},
      {38, "Equilibrium not possible", "Change SRR", "", "", ""},
  };
  clsSimpleModel model;
  modeltest::Consistent(model);
  std::set<std::string> names;
  // Rows must run 3, 4, 5 and so on with no gaps; ASSERT_EQ stops at the first break so later
  // numbers are not misread.
  int expected = 3;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    ASSERT_EQ(row.number, expected++);
    // Each warning must carry its own number and map back from its list name through NumberOf.
    const crosscheck::Warning& warning = crosscheck::WarningOf(row.number);
    EXPECT_EQ(warning.number, row.number);
    EXPECT_STREQ(warning.listName, row.name);
    EXPECT_STREQ(warning.firstRemedy, row.first);
    EXPECT_STREQ(warning.secondRemedy, row.second);
    EXPECT_EQ(crosscheck::NumberOf(row.name), row.number);
    names.insert(row.name);
    const std::string text = crosscheck::Explanation(row.number, model);
    EXPECT_TRUE(StartsWith(text, row.begins)) << text;
    // With no ends, the explanation must start and end with begins, so a full text like row 24's
    // is held at both ends. Rows 4, 5 and 38 have both strings empty, so this check passes for
    // them and the later tests cover their text.
    EXPECT_TRUE(EndsWith(text, *row.ends ? row.ends : row.begins)) << text;
  }
  // A final value of 39 means 36 rows, numbered 3 to 38; the set size shows that all 36 list names
  // differ.
  EXPECT_EQ(expected, 39);
  EXPECT_EQ(names.size(), 36u);
  // A name not in the catalogue, or an empty one, maps to 0, which is not a warning number.
  EXPECT_EQ(crosscheck::NumberOf("Length at maturity too short"), 0);
  EXPECT_EQ(crosscheck::NumberOf(""), 0);
  // These numbers sit at 0 and just outside both ends of 3 to 38; each makes WarningOf raise error
  // 9.
  for (int outside : {0, 2, 39}) {
    const testsupport::Raised raised =
        testsupport::RaisedBy([&] { crosscheck::WarningOf(outside); });
    EXPECT_EQ(raised.number, 9);
    EXPECT_EQ(raised.text, "Subscript out of range");
  }
}

TEST(CrossCheckCatalogue, LengthChecksShowTheModelsValuesInTheUsersFormat) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  // The percentage 90 appears in the text, and Lm and Lc carry digits after the point so the
  // decimal separator shows.
  model.PercentLinfinity()->Value(90);
  model.AgesAndLengths()->Lm()->Value(35.5);
  model.AgesAndLengths()->Lc()->Value(12.25);
  model.VonBertalanffy()->Linfinity()->Value(30);
  struct Case {
    const char* locale;
    const char* lm;
    const char* lc;
  };
  // Each case sets the default locale for one iteration: en_GB writes 35.5 and de_DE writes 35,5,
  // while a whole 30 looks the same in both.
  for (const Case& c : {Case{"en_GB", "35.5", "12.25"}, Case{"de_DE", "35,5", "12,25"}}) {
    testsupport::DefaultLocale locale(c.locale);
    EXPECT_EQ(crosscheck::Explanation(4, model),
              std::string("Mean length at maturity (Lm) must be < 90% of the mean Linfinity "
                          "(maximum length)\r\rHowever, mean Lm is ") +
                  c.lm +
                  " cm and mean Linfinity is 30 cm.\r\rEither Linfinity is too low or Lm "
                  "is too high.");
    EXPECT_EQ(crosscheck::Explanation(5, model),
              std::string("Mean length at capture (Lc) must be < 90% of the mean Linfinity "
                          "(maximum length)\r\rHowever, mean Lc is ") +
                  c.lc +
                  " cm and mean Linfinity is 30 cm.\r\rEither Linfinity is too low or Lc "
                  "is too high.");
  }
  // Called directly, LengthExplanation shows 1/3 with 15 significant digits and 1e20 in exponent
  // form; only this fragment is checked.
  EXPECT_NE(crosscheck::LengthExplanation(4, 55, 1.0 / 3, 1e20)
                .find("55% of the mean Linfinity (maximum length)\r\rHowever, mean Lm is "
                      "0.333333333333333 cm and mean Linfinity is 1e+20 cm."),
            std::string::npos);
}

TEST(CrossCheckCatalogue, TheEquilibriumCheckEndsByTheTypeOfRelationship) {
  const std::string start =
      "It is not possible to find an unexploited equilibrium state with the given stock "
      "recruitment parameters. This problem occurs when 'standard parameters' are entered.\r\r";
  const std::string unclear =
      "However, 'standard parameters' were not entered! It is not clear why this error occurred.";
  // Only the standard forms of Beverton-Holt and Ricker get specific advice; every other type in
  // this list gets the same unclear ending.
  const std::pair<SRRTypes, std::string> cases[] = {
      {srrNone, unclear},
      {srrBevHoltStandard, "The value for Alpha in the Beverton-Holt SRR needs to be increased. "},
      {srrBevHoltSteepness, unclear},
      {srrRickerStandard, "The value for Alpha in the Ricker SRR needs to be increased. "},
      {srrRickerMaximum, unclear},
      {srrConstantStandard, unclear},
  };
  for (const auto& [type, ending] : cases) {
    EXPECT_EQ(crosscheck::EquilibriumExplanation(type), start + ending) << type;
  }
  clsSimpleModel model;
  modeltest::Consistent(model);
  // Explanation for warning 38 picks the ending from the model's SRR type; cases[3] is the Ricker
  // standard one.
  model.SRR()->SRRType(srrRickerStandard);
  EXPECT_EQ(crosscheck::Explanation(38, model), start + cases[3].second);
}

TEST(CrossCheckCatalogue, MissingComponentsAndAMortalityOfZeroCannotBeIgnoredAndSayWhy) {
  clsSimpleModel model;
  modeltest::Consistent(model);
  std::set<int> unignorable;
  // On the consistent model exactly 25 to 30 are reported as blocking. Warnings 24 and 31 to 37,
  // also about absent or out-of-range input, are not.
  for (int i = 3; i <= 38; ++i) {
    if (crosscheck::CannotBeIgnored(i, model)) unignorable.insert(i);
  }
  EXPECT_EQ(unignorable, (std::set<int>{25, 26, 27, 28, 29, 30}));
  // Each says what to enter and which button enters it; one that can be ignored has nothing to say.
  EXPECT_EQ(crosscheck::NotIgnorableMessage(30),
            "\"Stock recruitment parameters missing\" cannot be ignored: no calculation can run "
            "without a stock-recruitment relationship and its parameters.\r\rEnter a "
            "stock-recruitment relationship and its parameters with \"Input SRR\".");
  EXPECT_EQ(crosscheck::NotIgnorableMessage(23),
            "\"Natural mortality too low\" cannot be ignored: no calculation can run without a "
            "natural mortality above 0.\r\rEnter a natural mortality above 0 with \"Change M\".");
  // A message exists for each blocking warning and for 23, which blocks only for some values of M;
  // all other warnings give an empty string.
  for (int i = 3; i <= 38; ++i) {
    const bool says = !crosscheck::NotIgnorableMessage(i).empty();
    EXPECT_EQ(says, unignorable.count(i) == 1 || i == 23) << i;
  }
  struct Case {
    double m;
    bool fixed;
  };
  // Small positive fixed M values stay ignorable, while 0 and a negative value make warning 23
  // block.
  for (const Case& c : {Case{0.01, false}, Case{0.02, false}, Case{0, true}, Case{-0.1, true}}) {
    // The fixed M is set in place on the same model, so each case overwrites the last.
    model.NaturalMortality()->FixedNaturalMortality()->FixedM()->Value(c.m);
    EXPECT_EQ(crosscheck::CannotBeIgnored(23, model), c.fixed) << c.m;
  }
}

}  // namespace
