/*
 * Holds the cross-check catalogue: one constexpr row per warning, giving its list name,
 * explanation, remedy captions, kind, the warnings that make it skip, its test on the model, and
 * optionally a test that forbids ignoring it. Rows are kept in check order. kRowOf maps a warning
 * number to its row at compile time, and a static_assert proves that the table and the remedy
 * captions are complete. During a check, Checking::Runs uses the warnings already raised to decide
 * whether a row runs. LengthLimit and MortalityOverK compute a shared value once per Checking and
 * cache it. The free functions look rows up by number, list name or caption, and build the texts
 * that are shown.
 */
#include "main/model/CrossCheckCatalogue.h"

#include <array>
#include <cmath>
#include <iterator>
#include <string_view>

#include "equilibrium/clsFishery.h"
#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/model/clsSimpleModel.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "parameters/clsRandSeed.h"
#include "platform/Numbers.h"
#include "recruitment/SRRKinds.h"
#include "recruitment/clsSRR.h"
#include "results/clsNumSimulations.h"
#include "stock/clsSeasons.h"

namespace crosscheck {
namespace {

// Shorthands that reach the model's components through the Checking; each call reads the current
// values.
clsAgesAndLengths& Ages(Checking& c) { return *c.Model().AgesAndLengths(); }
clsVonBertalanffy& Growth(Checking& c) { return *c.Model().VonBertalanffy(); }
clsLengthWeight& Weight(Checking& c) { return *c.Model().LengthWeight(); }
double Linfinity(Checking& c) { return Growth(c).Linfinity()->Mean(); }
// The rate as it is now, read afresh at every call.
double M(Checking& c) { return c.Model().NaturalMortality()->Mortality(); }
// Compares how the value was entered with the alEnterAge or alEnterLength kinds, so a length test
// never looks at a value entered as an age.
bool CaptureAs(Checking& c, long kind) { return Ages(c).CaptureAgeOrLength() == kind; }
bool MaturityAs(Checking& c, long kind) { return Ages(c).MaturityAgeOrLength() == kind; }

// Used by the six rows for missing components, so none of them can ever be ignored.
bool Always(clsSimpleModel&) { return true; }
// A rate of 0 or less, or one that cannot be evaluated, is no rate at all.
bool NoMortalityAtAll(clsSimpleModel& model) {
  try {
    const double m = model.NaturalMortality()->Mortality();
    // !(m > 0) is also true for NaN, and isfinite catches an infinite rate. A rate of 0.01 gives
    // false here: kMLow is raised but can be ignored.
    return !(m > 0) || !std::isfinite(m);
  } catch (...) {
    // A rate whose evaluation throws counts as no rate, so the warning cannot be ignored rather
    // than the error escaping.
    return true;
  }
}

// The two length rows carry an empty explanation; these build the text from the model's current
// values each time it is shown.
std::string LengthAtMaturity(clsSimpleModel& model) {
  return LengthExplanation(kLmAboveLinfinity, model.PercentLinfinity()->Value(),
                           model.AgesAndLengths()->Lm()->Mean(),
                           model.VonBertalanffy()->Linfinity()->Mean());
}
std::string LengthAtCapture(clsSimpleModel& model) {
  return LengthExplanation(kLcAboveLinfinity, model.PercentLinfinity()->Value(),
                           model.AgesAndLengths()->Lc()->Mean(),
                           model.VonBertalanffy()->Linfinity()->Mean());
}
// Text depends on the kind of stock-recruitment relationship, see EquilibriumExplanation.
std::string Equilibrium(clsSimpleModel& model) {
  return EquilibriumExplanation(model.SRR()->SRRType());
}

// Carriage-return line breaks spliced into the literal strings below, as LengthExplanation also
// uses; undefined again after the table.
#define CR "\r"

// In the order in which the checks run: first whether each component is entered, then the
// settings of the runs, then the stock's values, and last the equilibrium of the whole stock.
constexpr Warning kWarnings[] = {
    {.number = kNoLengthWeight,
     .listName = "Length-weight parameters missing",
     .explanation = "Some of the parameters needed to convert lengths "
                    "into masses are missing and must be entered.",
     .firstRemedy = "Input L-W",
     .raised = [](Checking& c) { return !Weight(c).AllPropertiesEntered(); },
     .cannotBeIgnored = Always,
     .enter = "the length-weight parameters"},
    {.number = kNoAgesLengths,
     .listName = "Ages/lengths missing",
     .explanation = "The ages/lengths at maturity and at capture have "
                    "not all been entered.",
     .firstRemedy = "Input ages/lengths",
     .raised = [](Checking& c) { return !Ages(c).AllPropertiesEntered(); },
     .cannotBeIgnored = Always,
     .enter = "the ages or lengths at maturity and at capture"},
    {.number = kNoGrowth,
     .listName = "Von Bertalanffy parameters missing",
     .explanation = "Some of the parameters needed for the Von "
                    "Bertalanffy growth equation are missing and must be entered.",
     .firstRemedy = "Input Von Bert",
     .raised = [](Checking& c) { return !Growth(c).AllPropertiesEntered(); },
     .cannotBeIgnored = Always,
     .enter = "the Von Bertalanffy growth parameters"},
    {.number = kNoMortality,
     .listName = "Natural mortality missing",
     .explanation = "Natural mortality has not been entered.",
     .firstRemedy = "Input M",
     .raised = [](Checking& c) { return !c.Model().NaturalMortality()->AllPropertiesEntered(); },
     .cannotBeIgnored = Always,
     .enter = "the natural mortality"},
    {.number = kNoSeasons,
     .listName = "Spawning/fishing seasons missing",
     .explanation = "The fishing and spawning seasons, or the number of "
                    "time steps per year, have not been entered.",
     .firstRemedy = "Input seasons",
     .raised = [](Checking& c) { return !c.Model().Seasons()->AllPropertiesEntered(); },
     .cannotBeIgnored = Always,
     .enter = "the spawning and fishing seasons"},
    {.number = kNoRecruitment,
     .listName = "Stock recruitment parameters missing",
     .explanation = "The parameters for the stock recruitment "
                    "equation have not all been entered.",
     .firstRemedy = "Input SRR",
     .raised = [](Checking& c) { return !c.Model().SRR()->AllPropertiesEntered(); },
     .cannotBeIgnored = Always,
     .enter = "a stock-recruitment relationship and its parameters"},
    {.number = kNoSeed,
     .listName = "Random number seed missing",
     .explanation = "The parameters for the random number " CR "generator have not been entered.",
     .firstRemedy = "Input random seed",
     .raised = [](Checking& c) { return !c.Model().RandSeed()->AllPropertiesEntered(); }},
    {.number = kNoSimulations,
     .listName = "Number of simulations missing",
     .explanation =
         "The number of simulations to be performed " CR "in each run has not been entered.",
     .firstRemedy = "Input simulations",
     .raised = [](Checking& c) { return !c.Model().NumSimulations()->AllPropertiesEntered(); }},
    {.number = kNoPercent,
     .listName = "Percentage of Linfinity missing",
     .explanation = "The percentage of Linfinity has"
                    "not been entered. When length-at-capture"
                    "and length-at-maturity are greater than"
                    "this percentage of Linfinity, they are"
                    "regenerated. ",
     .firstRemedy = "Input % Linf",
     .raised = [](Checking& c) { return !c.Model().PercentLinfinity()->AllPropertiesEntered(); }},
    {.number = kNoFishery,
     .listName = "Fishery description missing",
     .explanation = "Part of the description of the fishery "
                    "is missing and must be entered.",
     .firstRemedy = "Input fishery",
     .raised = [](Checking& c) { return !c.Model().Fishery()->AllPropertiesEntered(); }},

    {.number = kPercentHigh,
     .listName = "Percentage of Linfinity too high",
     .explanation = "The percentage of Linfinity must"
                    "be <= 95 of Linfinity.",
     .firstRemedy = "Change % Linf",
     .kind = Kind::Setting,
     .skippedBy = {kNoPercent},
     .raised = [](Checking& c) { return c.Model().PercentLinfinity()->Value() > 95; }},
    {.number = kPercentLow,
     .listName = "Percentage of Linfinity too low",
     .explanation = "The percentage of Linfinity must"
                    "be >= 50% of Linfinity.",
     .firstRemedy = "Change % Linf",
     .kind = Kind::Setting,
     .skippedBy = {kNoPercent},
     .raised = [](Checking& c) { return c.Model().PercentLinfinity()->Value() < 50; }},
    {.number = kTooManySimulations,
     .listName = "Too many simulations",
     .explanation = "The number of simulations "
                    "must be <= 10000.",
     .firstRemedy = "Change simulation",
     .kind = Kind::Setting,
     .skippedBy = {kNoSimulations},
     .raised = [](Checking& c) { return c.Model().NumSimulations()->Value() > 10000; }},
    {.number = kTooFewSimulations,
     .listName = "Too few simulations",
     .explanation = "The number of simulations "
                    "must be >= 1.",
     .firstRemedy = "Change simulation",
     .kind = Kind::Setting,
     .skippedBy = {kNoSimulations},
     .raised = [](Checking& c) { return c.Model().NumSimulations()->Value() < 1; }},

    // The ages at maturity and capture, entered as lengths, are ages through the growth curve.
    {.number = kAgeTooHigh,
     .listName = "Age at maturity/capture too high",
     .explanation = "Few fish will survive to the age at "
                    "maturity (Tm) or age at capture (Tc)." CR CR "One of these ages "
                    "may be too high." CR CR "Alternatively, natural mortality (M) "
                    "may be too high.",
     .firstRemedy = "Change M",
     .secondRemedy = "Change Tc/Tm",
     .kind = Kind::StockValue,
     .skippedBy = {kNoGrowth, kNoMortality, kNoAgesLengths},
     .raised =
         [](Checking& c) {
           // MaxAge reports through maxAgeChanged whether it had to change the age. The age it
           // returns is passed to MaximumAge, so running this test also updates the model.
           clsSimpleModel& model = c.Model();
           bool maxAgeChanged = false;
           model.MaximumAge(model.MaxAge(*model.NaturalMortality(), &maxAgeChanged));
           // Raised exactly when MaxAge reported a change.
           return maxAgeChanged;
         }},
    {.number = kTcHuge,
     .listName = "Age at capture is huge",
     .explanation = "The age at capture (Tc) "
                    "is probably too old. Fish are usually caught at much younger ages." CR CR
                    "The age at capture may be too high.",
     .firstRemedy = "Change Tc",
     .kind = Kind::StockValue,
     .skippedBy = {kNoAgesLengths},
     .raised = [](Checking& c) { return CaptureAs(c, alEnterAge) && Ages(c).Tc()->Mean() > 50; }},
    {.number = kLcTooLong,
     .listName = "Length at capture too long",
     .explanation = "The value for the length at capture (Lc) "
                    "is enormous. Fish are usually caught at much smaller lengths." CR CR
                    "The length at capture may be too large.",
     .firstRemedy = "Change Lc",
     .kind = Kind::StockValue,
     .skippedBy = {kNoAgesLengths},
     .raised =
         [](Checking& c) { return CaptureAs(c, alEnterLength) && Ages(c).Lc()->Mean() > 3500; }},
    {.number = kLcAboveLinfinity,
     .listName = "Length at capture > Linfinity",
     .explanation = "",
     .firstRemedy = "Change Linfinity",
     .secondRemedy = "Change Lc",
     .kind = Kind::StockValue,
     .skippedBy = {kNoAgesLengths, kNoGrowth, kNoPercent},
     .raised =
         [](Checking& c) {
           // Example: percentage 90 and Linfinity 100 cm give a limit of 90 cm, so Lc = 95 cm
           // raises this. A raised percentage warning puts the limit at 0.95 * Linfinity.
           return CaptureAs(c, alEnterLength) &&
                  c.LengthLimit() * Linfinity(c) < Ages(c).Lc()->Mean();
         },
     .composed = LengthAtCapture},
    {.number = kTmHuge,
     .listName = "Age at maturity is huge",
     .explanation = "The age at maturity (Tm) "
                    "is probably too old. Fish usually mature at much younger ages." CR CR
                    "The age at maturity may be too large.",
     .firstRemedy = "Change Tm",
     .kind = Kind::StockValue,
     .skippedBy = {kNoAgesLengths},
     .raised = [](Checking& c) { return MaturityAs(c, alEnterAge) && Ages(c).Tm()->Mean() > 50; }},
    {.number = kLmTooLong,
     .listName = "Length at maturity too long",
     .explanation = "The value for the length at maturity (Lm) "
                    "is enormous. Fish usually mature at much smaller lengths." CR CR
                    "The length at maturity may be too large.",
     .firstRemedy = "Change Lm",
     .kind = Kind::StockValue,
     .skippedBy = {kNoAgesLengths},
     .raised =
         [](Checking& c) { return MaturityAs(c, alEnterLength) && Ages(c).Lm()->Mean() > 3500; }},
    {.number = kLmAboveLinfinity,
     .listName = "Length at maturity > Linfinity",
     .explanation = "",
     .firstRemedy = "Change Linfinity",
     .secondRemedy = "Change Lm",
     .kind = Kind::StockValue,
     .skippedBy = {kNoAgesLengths, kNoGrowth, kNoPercent},
     .raised =
         [](Checking& c) {
           // Same limit as for capture, applied to Lm when maturity was entered as a length.
           return MaturityAs(c, alEnterLength) &&
                  c.LengthLimit() * Linfinity(c) < Ages(c).Lm()->Mean();
         },
     .composed = LengthAtMaturity},

    {.number = kLinfinityLong,
     .listName = "Linfinity too long",
     .explanation = "The value for Linfinity (maximum length) "
                    "is greater than that for the blue whale (about 3000 cm). " CR CR
                    "Linfinity may be too large.",
     .firstRemedy = "Change Linfinity",
     .kind = Kind::StockValue,
     .skippedBy = {kNoGrowth},
     .raised = [](Checking& c) { return Linfinity(c) > 3500; }},
    {.number = kLinfinityShort,
     .listName = "Linfinity too short",
     .explanation = "Linfinity is very small. " CR CR "The smallest recorded Linfinity is "
                    "1.5 cm for a guppy (Peocilia reticulata).",
     .firstRemedy = "Change Linfinity",
     .kind = Kind::StockValue,
     .skippedBy = {kNoGrowth},
     .raised = [](Checking& c) { return Linfinity(c) < 1; }},
    {.number = kKSmall,
     .listName = "K too small",
     .explanation = "The growth rate (K) in the Von Bertalanffy "
                    "growth equation is too low." CR CR "The lowest recorded K is 0.018 for "
                    "charr (Salvelinus alpinus).",
     .firstRemedy = "Change K",
     .kind = Kind::StockValue,
     .skippedBy = {kNoGrowth},
     .raised = [](Checking& c) { return Growth(c).K()->Mean() < 0.01; }},
    {.number = kKBig,
     .listName = "K too big",
     .explanation = "The growth rate (K) in the Von Bertalanffy "
                    "growth equation is too high." CR CR "The highest recorded K is 19.98 for "
                    "cultivated specimens of the Mozambique tilapia (Oreochromis mossambicus).",
     .firstRemedy = "Change K",
     .kind = Kind::StockValue,
     .skippedBy = {kNoGrowth},
     .raised = [](Checking& c) { return Growth(c).K()->Mean() > 25; }},
    {.number = kT0Small,
     .listName = "T0 too small",
     .explanation =
         "The age at zero length (T0) in the Von Bertalanffy "
         "growth equation is very negative." CR CR "The lowest recorded T0 is -16.4 yr for "
         "the black drum (Pogonias cromis).",
     .firstRemedy = "Change T0",
     .kind = Kind::StockValue,
     .skippedBy = {kNoGrowth},
     .raised = [](Checking& c) { return Growth(c).T0()->Mean() < -20; }},
    {.number = kT0Big,
     .listName = "T0 too big",
     .explanation = "The age at zero length (T0) in the Von Bertalanffy "
                    "growth equation is too high." CR CR "The highest recorded T0 is 5.8 yr for "
                    "Lake Tanganyika sprat (Stolothrissa tanganicae).",
     .firstRemedy = "Change T0",
     .kind = Kind::StockValue,
     .skippedBy = {kNoGrowth},
     .raised = [](Checking& c) { return Growth(c).T0()->Mean() > 10; }},

    {.number = kMKRatioHigh,
     .listName = "M/K ratio too high",
     .explanation =
         "The ratio of natural mortality (M) to the "
         "Von Bertalanffy growth rate (K) is too high " CR CR "The largest measured ratio is "
         "18.00 for the red stingray (Dasyatis akajei).",
     .firstRemedy = "Change M",
     .secondRemedy = "Change K",
     .kind = Kind::StockValue,
     .skippedBy = {kNoGrowth, kNoMortality},
     .raised = [](Checking& c) { return c.MortalityOverK() > 20; }},
    {.number = kMKRatioLow,
     .listName = "M/K ratio too low",
     .explanation = "The ratio of natural mortality (M) to the "
                    "Von Bertalanffy growth rate (K) is too low " CR CR
                    "The smallest measured ratio is 0.208 for the dwarf "
                    "seahorse (Hippocampus zosterae).",
     .firstRemedy = "Change M",
     .secondRemedy = "Change K",
     .kind = Kind::StockValue,
     .skippedBy = {kNoGrowth, kNoMortality},
     .raised = [](Checking& c) { return c.MortalityOverK() < 0.2; }},

    {.number = kAlphaSmall,
     .listName = "Alpha too small",
     .explanation = "The value for alpha in the length-weight "
                    "relationship is too small." CR CR "The smallest recorded value is 0.00006 for "
                    "the greater pipefish (Syngnathus acus).",
     .firstRemedy = "Change Alpha",
     .kind = Kind::StockValue,
     .skippedBy = {kNoLengthWeight},
     .raised = [](Checking& c) { return Weight(c).Alpha()->Mean() < 0.00001; }},
    {.number = kAlphaBig,
     .listName = "Alpha too big",
     .explanation = "The value for alpha in the length-weight "
                    "relationship is too big." CR CR "The highest recorded value is 0.375 for "
                    "the buffalo trunkfish (Lactophrys trigonus).",
     .firstRemedy = "Change Alpha",
     .kind = Kind::StockValue,
     .skippedBy = {kNoLengthWeight},
     .raised = [](Checking& c) { return Weight(c).Alpha()->Mean() > 0.5; }},
    {.number = kBetaSmall,
     .listName = "Beta too small",
     .explanation = "The value for beta in the length-weight "
                    "relationship is too small." CR CR "The lowest recorded value is 2.03 for "
                    "the red bandfish (Cepola rubescens).",
     .firstRemedy = "Change Beta",
     .kind = Kind::StockValue,
     .skippedBy = {kNoLengthWeight},
     .raised = [](Checking& c) { return Weight(c).Beta()->Mean() < 2; }},
    {.number = kBetaBig,
     .listName = "Beta too big",
     .explanation = "The value for beta in the length-weight "
                    "relationship is too big." CR CR "The highest recorded value is 3.94 for "
                    "the marbled cardinalfish (Fowleria marmorata).",
     .firstRemedy = "Change Beta",
     .kind = Kind::StockValue,
     .skippedBy = {kNoLengthWeight},
     .raised = [](Checking& c) { return Weight(c).Beta()->Mean() > 4; }},

    {.number = kMHigh,
     .listName = "Natural mortality too high",
     .explanation = "The value for natural mortality (M) is too high." CR CR
                    "The highest recorded M value is 11.3 for "
                    "silverstriped round herring (Spratelloides gracilis).",
     .firstRemedy = "Change M",
     .kind = Kind::StockValue,
     .skippedBy = {kNoMortality},
     .raised = [](Checking& c) { return M(c) > 15; }},
    // A rate of 0 or less, or none at all, is as unusable as a low one.
    {.number = kMLow,
     .listName = "Natural mortality too low",
     .explanation = "The value for natural mortality (M) is too low." CR CR
                    "The lowest recorded M value is 0.03 for "
                    "white sturgeon (Acipenser transmontanus).",
     .firstRemedy = "Change M",
     .kind = Kind::StockValue,
     .skippedBy = {kNoMortality},
     .raised =
         [](Checking& c) {
           // NaN fails m < 0.02, so non-finite rates are raised separately. A rate of 0 is raised
           // here, and NoMortalityAtAll then forbids ignoring it.
           const double m = M(c);
           return m < 0.02 || !std::isfinite(m);
         },
     .cannotBeIgnored = NoMortalityAtAll,
     .enter = "a natural mortality above 0"},

    {.number = kNoEquilibrium,
     .listName = "Equilibrium not possible",
     .explanation = "It is not possible to find an "
                    "unexploited equilibrium state with the "
                    "given stock recruitment parameters. "
                    "This problem occurs when 'standard "
                    "parameters' are entered." CR CR,
     .firstRemedy = "Change SRR",
     .kind = Kind::Equilibrium,
     .skippedBy = {kNoGrowth, kNoLengthWeight, kNoMortality, kNoAgesLengths, kNoSeasons,
                   kNoRecruitment},
     .raised = [](Checking& c) { return !c.Model().UnexploitedEquilibriumPossible(); },
     .composed = Equilibrium},
};

#undef CR

// Which dialog each remedy caption opens.
struct RemedyCaption {
  // Exact, case-sensitive caption as it appears in a row's remedy fields.
  const char* caption;
  Remedy opens;
};
// Every caption a row uses must appear here, as TableIsWhole checks; several captions open the
// same dialog.
constexpr RemedyCaption kRemedyCaptions[] = {
    {"Change M", Remedy::Mortality},
    {"Input M", Remedy::Mortality},
    {"Change Linfinity", Remedy::Growth},
    {"Change K", Remedy::Growth},
    {"Change T0", Remedy::Growth},
    {"Input Von Bert", Remedy::Growth},
    {"Change Tc/Tm", Remedy::AgesLengths},
    {"Change Lm", Remedy::AgesLengths},
    {"Change Lc", Remedy::AgesLengths},
    {"Change Tc", Remedy::AgesLengths},
    {"Change Tm", Remedy::AgesLengths},
    {"Input ages/lengths", Remedy::AgesLengths},
    {"Change Alpha", Remedy::LengthWeight},
    {"Change Beta", Remedy::LengthWeight},
    {"Input L-W", Remedy::LengthWeight},
    {"Input seasons", Remedy::Seasons},
    {"Input SRR", Remedy::Recruitment},
    {"Change SRR", Remedy::Recruitment},
    {"Input simulations", Remedy::Simulations},
    {"Change simulation", Remedy::Simulations},
    {"Input random seed", Remedy::Seed},
    {"Input % Linf", Remedy::Percent},
    {"Change % Linf", Remedy::Percent},
    {"Input fishery", Remedy::Fishery},
};

// Linear scan, constexpr so that the static_assert can call it; an unknown caption gives
// Remedy::None.
constexpr Remedy Opens(std::string_view caption) {
  for (const RemedyCaption& entry : kRemedyCaptions) {
    if (caption == entry.caption) return entry.opens;
  }
  return Remedy::None;
}

// The row of each warning number, -1 for the items that are no warning.
constexpr std::array<int, kLastWarning + 1> kRowOf = [] {
  // Indexed by warning number, not by row; numbers without a warning keep -1.
  std::array<int, kLastWarning + 1> rows{};
  rows.fill(-1);
  for (std::size_t row = 0; row < std::size(kWarnings); ++row) {
    // A number outside 0..kLastWarning would index past the array, which stops compilation in this
    // constant expression.
    rows[static_cast<std::size_t>(kWarnings[row].number)] = static_cast<int>(row);
  }
  return rows;
}();

// The table must hold every warning once, each row whole and each remedy caption known.
constexpr bool TableIsWhole() {
  // The row count must equal kWarningCount.
  if (std::size(kWarnings) != static_cast<std::size_t>(kWarningCount)) return false;
  for (int number = kFirstWarning; number <= kLastWarning; ++number) {
    // Each number from kFirstWarning to kLastWarning must have a row that carries that number.
    const int row = kRowOf[static_cast<std::size_t>(number)];
    if (row < 0 || kWarnings[static_cast<std::size_t>(row)].number != number) return false;
  }
  for (const Warning& warning : kWarnings) {
    if (warning.raised == nullptr) return false;
    // cannotBeIgnored and enter must be set together, because NotIgnorableMessage needs the enter
    // text for any warning that cannot be ignored.
    if ((warning.cannotBeIgnored == nullptr) != (warning.enter == nullptr)) return false;
    if (Opens(warning.firstRemedy) == Remedy::None) return false;
    // An empty second caption means the row has no second remedy.
    if (*warning.secondRemedy != '\0' && Opens(warning.secondRemedy) == Remedy::None) return false;
  }
  return true;
}
static_assert(TableIsWhole(), "every warning needs one whole row, and its captions a dialog");

std::string Number(double value) { return platform::FormatUserNumber(value, 15); }

// For numbers in range the static_assert guarantees a row, so the -1 in kRowOf is never used as an
// index here.
const Warning* Find(int number) {
  if (number < kFirstWarning || number > kLastWarning) return nullptr;
  return &kWarnings[static_cast<std::size_t>(kRowOf[static_cast<std::size_t>(number)])];
}

}  // namespace

// status_ marks the warnings already raised in this check. A row is skipped when any raised
// warning is in its skippedBy, and the equilibrium row is also skipped once any stock value
// warning is raised. Example: with kNoPercent raised, the two percentage rows and both
// length-above-Linfinity rows do not run. Since rows run in table order, only earlier rows can
// have set status_.
bool Checking::Runs(const Warning& warning) const {
  for (int number = kFirstWarning; number <= kLastWarning; ++number) {
    if (!status_[static_cast<std::size_t>(number)]) continue;
    if (warning.skippedBy.Has(number)) return false;
    // Find cannot return null here because number stays within the range.
    if (warning.kind == Kind::Equilibrium && Find(number)->kind == Kind::StockValue) return false;
  }
  return true;
}

// Worked out on the first call and cached for the rest of the check. Percentage 80 gives 0.8, and
// a raised percentage warning gives 0.95 instead. The percentage rows come before the length rows,
// so their status is settled when this first runs. If the lambda throws and RunTrapped returns, p
// stays 0 and that 0 is cached.
double Checking::LengthLimit() {
  if (!lengthLimit_) {
    double p = 0;
    errors::RunTrapped(site_, [&] {
      p = (status_[kPercentHigh] || status_[kPercentLow])
              ? 0.95
              : model_.PercentLinfinity()->Value() / 100.0;
    });
    lengthLimit_ = p;
  }
  return *lengthLimit_;
}

// Cached like LengthLimit. Example: M 0.4 and K 0.2 give 2, which lies between 0.2 and 20, so
// neither ratio warning is raised. A K of 0 raises error 11 instead of dividing. If that error is
// trapped, ratio stays 0, which is below 0.2.
double Checking::MortalityOverK() {
  if (!mortalityOverK_) {
    double ratio = 0;
    errors::RunTrapped(site_, [&] {
      const double m = model_.NaturalMortality()->Mortality();
      const double k = model_.VonBertalanffy()->K()->Mean();
      if (k == 0) throw RaisedError(11, "Division by zero");
      ratio = m / k;
    });
    mortalityOverK_ = ratio;
  }
  return *mortalityOverK_;
}

// A view of the static table, valid for the whole run, in check order.
std::span<const Warning> InCheckOrder() { return kWarnings; }

// Numbers outside the warning range raise error 9 rather than returning nothing.
const Warning& WarningOf(int number) {
  const Warning* warning = Find(number);
  if (warning == nullptr) throw RaisedError(9, "Subscript out of range");
  return *warning;
}

// Linear scan over every warning with an exact name match; returns 0 when no list name matches.
int NumberOf(const std::string& listName) {
  for (int number = kFirstWarning; number <= kLastWarning; ++number) {
    if (listName == WarningOf(number).listName) return number;
  }
  return 0;
}

// Remedy::None for a caption no row uses.
Remedy RemedyOf(const std::string& caption) { return Opens(caption); }

// Any number other than kLmAboveLinfinity gives the capture wording. Example: maturity with
// percent 90 starts "Mean length at maturity (Lm) must be < 90% of the mean Linfinity (maximum
// length)". It goes on to give both lengths in cm as Number formats them.
std::string LengthExplanation(int number, short percent, double length, double linfinity) {
  const std::string p = std::to_string(percent);
  const bool maturity = number == kLmAboveLinfinity;
  std::string text = maturity ? "Mean length at maturity (Lm) must be < "
                              : "Mean length at capture (Lc) must be < ";
  text += p + "% of the mean Linfinity (maximum length)\r\r";
  text += maturity ? "However, mean Lm is " : "However, mean Lc is ";
  text += Number(length) + " cm and mean Linfinity is " + Number(linfinity) + " cm.\r\r";
  text += maturity ? "Either Linfinity is too low or Lm is too high."
                   : "Either Linfinity is too low or Lc is too high.";
  return text;
}

std::string EquilibriumExplanation(std::int32_t srrType) {
  // The row's fixed explanation already ends with two line breaks, so the added sentence starts a
  // new paragraph.
  std::string text = WarningOf(kNoEquilibrium).explanation;
  const srr::Kind* kind = srr::KindOf(srrType);
  // Uses the relationship kind's own remedy text when the type is known and has one; otherwise a
  // generic sentence.
  if (kind && kind->noEquilibriumRemedy) return text + kind->noEquilibriumRemedy;
  return text +
         "However, 'standard parameters' were not entered! "
         "It is not clear why this error occurred.";
}

// Composed rows are built from the model at call time; for the others the fixed text is returned.
// Unknown numbers throw through WarningOf.
std::string Explanation(int number, clsSimpleModel& model) {
  const Warning& warning = WarningOf(number);
  if (warning.composed != nullptr) return warning.composed(model);
  return warning.explanation;
}

// False for unknown numbers and for rows without a test. Otherwise the test is evaluated on the
// model as it is now, so the answer can change after the user edits a value.
bool CannotBeIgnored(int number, clsSimpleModel& model) {
  const Warning* warning = Find(number);
  return warning != nullptr && warning->cannotBeIgnored != nullptr &&
         warning->cannotBeIgnored(model);
}

// Example for kMLow: the list name in quotes, "cannot be ignored: no calculation can run without a
// natural mortality above 0.", two line breaks, then "Enter a natural mortality above 0 with
// "Change M"." Gives an empty string for unknown numbers and rows without an enter text.
std::string NotIgnorableMessage(int number) {
  const Warning* warning = Find(number);
  if (warning == nullptr || warning->enter == nullptr) return "";
  const std::string needed = warning->enter;
  return std::string("\"") + warning->listName +
         "\" cannot be ignored: no calculation can run without " + needed + ".\r\rEnter " + needed +
         " with \"" + warning->firstRemedy + "\".";
}

}  // namespace crosscheck
