#include "main/model/CrossCheckCatalogue.h"

#include <array>
#include <cmath>

#include "errors/RaisedError.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsVonBertalanffy.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/model/clsSimpleModel.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "platform/Numbers.h"
#include "recruitment/SRRKinds.h"
#include "recruitment/clsSRR.h"

namespace crosscheck {
namespace {

#define CR "\r"

constexpr std::array<Warning, 36> kWarnings{{
    {3, "Age at maturity/capture too high",
     "Few fish will survive to the age at "
     "maturity (Tm) or age at capture (Tc)." CR CR "One of these ages "
     "may be too high." CR CR "Alternatively, natural mortality (M) "
     "may be too high.",
     "Change M", "Change Tc/Tm"},
    {4, "Length at maturity > Linfinity", "", "Change Linfinity", "Change Lm"},
    {5, "Length at capture > Linfinity", "", "Change Linfinity", "Change Lc"},
    {6, "M/K ratio too high",
     "The ratio of natural mortality (M) to the "
     "Von Bertalanffy growth rate (K) is too high " CR CR "The largest measured ratio is "
     "18.00 for the red stingray (Dasyatis akajei).",
     "Change M", "Change K"},
    {7, "M/K ratio too low",
     "The ratio of natural mortality (M) to the "
     "Von Bertalanffy growth rate (K) is too low " CR CR
     "The smallest measured ratio is 0.208 for the dwarf "
     "seahorse (Hippocampus zosterae).",
     "Change M", "Change K"},
    {8, "Length at capture too long",
     "The value for the length at capture (Lc) "
     "is enormous. Fish are usually caught at much smaller lengths." CR CR
     "The length at capture may be too large.",
     "Change Lc", ""},
    {9, "Length at maturity too long",
     "The value for the length at maturity (Lm) "
     "is enormous. Fish usually mature at much smaller lengths." CR CR
     "The length at maturity may be too large.",
     "Change Lm", ""},
    {10, "Age at capture is huge",
     "The age at capture (Tc) "
     "is probably too old. Fish are usually caught at much younger ages." CR CR
     "The age at capture may be too high.",
     "Change Tc", ""},
    {11, "Age at maturity is huge",
     "The age at maturity (Tm) "
     "is probably too old. Fish usually mature at much younger ages." CR CR
     "The age at maturity may be too large.",
     "Change Tm", ""},
    {12, "Alpha too small",
     "The value for alpha in the length-weight "
     "relationship is too small." CR CR "The smallest recorded value is 0.00006 for "
     "the greater pipefish (Syngnathus acus).",
     "Change Alpha", ""},
    {13, "Alpha too big",
     "The value for alpha in the length-weight "
     "relationship is too big." CR CR "The highest recorded value is 0.375 for "
     "the buffalo trunkfish (Lactophrys trigonus).",
     "Change Alpha", ""},
    {14, "Beta too small",
     "The value for beta in the length-weight "
     "relationship is too small." CR CR "The lowest recorded value is 2.03 for "
     "the red bandfish (Cepola rubescens).",
     "Change Beta", ""},
    {15, "Beta too big",
     "The value for beta in the length-weight "
     "relationship is too big." CR CR "The highest recorded value is 3.94 for "
     "the marbled cardinalfish (Fowleria marmorata).",
     "Change Beta", ""},
    {16, "Linfinity too long",
     "The value for Linfinity (maximum length) "
     "is greater than that for the blue whale (about 3000 cm). " CR CR
     "Linfinity may be too large.",
     "Change Linfinity", ""},
    {17, "Linfinity too short",
     "Linfinity is very small. " CR CR "The smallest recorded Linfinity is "
     "1.5 cm for a guppy (Peocilia reticulata).",
     "Change Linfinity", ""},
    {18, "K too big",
     "The growth rate (K) in the Von Bertalanffy "
     "growth equation is too high." CR CR "The highest recorded K is 19.98 for "
     "cultivated specimens of the Mozambique tilapia (Oreochromis mossambicus).",
     "Change K", ""},
    {19, "K too small",
     "The growth rate (K) in the Von Bertalanffy "
     "growth equation is too low." CR CR "The lowest recorded K is 0.018 for "
     "charr (Salvelinus alpinus).",
     "Change K", ""},
    {20, "T0 too big",
     "The age at zero length (T0) in the Von Bertalanffy "
     "growth equation is too high." CR CR "The highest recorded T0 is 5.8 yr for "
     "Lake Tanganyika sprat (Stolothrissa tanganicae).",
     "Change T0", ""},
    {21, "T0 too small",
     "The age at zero length (T0) in the Von Bertalanffy "
     "growth equation is very negative." CR CR "The lowest recorded T0 is -16.4 yr for "
     "the black drum (Pogonias cromis).",
     "Change T0", ""},
    {22, "Natural mortality too high",
     "The value for natural mortality (M) is too high." CR CR
     "The highest recorded M value is 11.3 for "
     "silverstriped round herring (Spratelloides gracilis).",
     "Change M", ""},
    {23, "Natural mortality too low",
     "The value for natural mortality (M) is too low." CR CR
     "The lowest recorded M value is 0.03 for "
     "white sturgeon (Acipenser transmontanus).",
     "Change M", ""},
    {24, "Fishery description missing",
     "Part of the description of the fishery "
     "is missing and must be entered.",
     "Input fishery", ""},
    {25, "Von Bertalanffy parameters missing",
     "Some of the parameters needed for the Von "
     "Bertalanffy growth equation are missing and must be entered.",
     "Input Von Bert", ""},
    {26, "Length-weight parameters missing",
     "Some of the parameters needed to convert lengths "
     "into masses are missing and must be entered.",
     "Input L-W", ""},
    {27, "Natural mortality missing", "Natural mortality has not been entered.", "Input M", ""},
    {28, "Ages/lengths missing",
     "The ages/lengths at maturity and at capture have "
     "not all been entered.",
     "Input ages/lengths", ""},
    {29, "Spawning/fishing seasons missing",
     "The fishing and spawning seasons, or the number of "
     "time steps per year, have not been entered.",
     "Input seasons", ""},
    {30, "Stock recruitment parameters missing",
     "The parameters for the stock recruitment "
     "equation have not all been entered.",
     "Input SRR", ""},
    {31, "Number of simulations missing",
     "The number of simulations to be performed " CR "in each run has not been entered.",
     "Input simulations", ""},
    {32, "Percentage of Linfinity missing",
     "The percentage of Linfinity has"
     "not been entered. When length-at-capture"
     "and length-at-maturity are greater than"
     "this percentage of Linfinity, they are"
     "regenerated. ",
     "Input % Linf", ""},
    {33, "Random number seed missing",
     "The parameters for the random number " CR "generator have not been entered.",
     "Input random seed", ""},
    {34, "Percentage of Linfinity too high",
     "The percentage of Linfinity must"
     "be <= 95 of Linfinity.",
     "Change % Linf", ""},
    {35, "Percentage of Linfinity too low",
     "The percentage of Linfinity must"
     "be >= 50% of Linfinity.",
     "Change % Linf", ""},
    {36, "Too few simulations",
     "The number of simulations "
     "must be >= 1.",
     "Change simulation", ""},
    {37, "Too many simulations",
     "The number of simulations "
     "must be <= 10000.",
     "Change simulation", ""},
    {38, "Equilibrium not possible",
     "It is not possible to find an "
     "unexploited equilibrium state with the "
     "given stock recruitment parameters. "
     "This problem occurs when 'standard "
     "parameters' are entered." CR CR,
     "Change SRR", ""},
}};

#undef CR

std::string Number(double value) { return platform::FormatUserNumber(value, 15); }

}  // namespace

const Warning& WarningOf(int number) {
  if (number < clsSimpleModel::kFirstWarning || number > clsSimpleModel::kLastWarning) {
    throw RaisedError(9, "Subscript out of range");
  }
  return kWarnings[static_cast<std::size_t>(number - clsSimpleModel::kFirstWarning)];
}

int NumberOf(const std::string& listName) {
  for (const Warning& warning : kWarnings) {
    if (listName == warning.listName) return warning.number;
  }
  return 0;
}

std::string LengthExplanation(int number, short percent, double length, double linfinity) {
  const std::string p = std::to_string(percent);
  const bool maturity = number == 4;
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
  std::string text = WarningOf(38).explanation;
  const srr::Kind* kind = srr::KindOf(srrType);
  if (kind && kind->noEquilibriumRemedy) return text + kind->noEquilibriumRemedy;
  return text +
         "However, 'standard parameters' were not entered! "
         "It is not clear why this error occurred.";
}

std::string Explanation(int number, clsSimpleModel& model) {
  if (number == 4 || number == 5) {
    clsAgesAndLengths& ages = *model.AgesAndLengths();
    const double length = number == 4 ? ages.Lm()->Mean() : ages.Lc()->Mean();
    return LengthExplanation(number, model.PercentLinfinity()->Value(), length,
                             model.VonBertalanffy()->Linfinity()->Mean());
  }
  if (number == 38) return EquilibriumExplanation(model.SRR()->SRRType());
  return WarningOf(number).explanation;
}

bool CannotBeIgnored(int number, clsSimpleModel& model) {
  if (number >= 25 && number <= 30) return true;
  if (number != 23) return false;
  try {
    const double m = model.NaturalMortality()->Mortality();
    return !(m > 0) || !std::isfinite(m);
  } catch (...) {
    return true;  // a rate that cannot be evaluated is no rate at all
  }
}

std::string NotIgnorableMessage(int number) {
  const char* needed = nullptr;
  switch (number) {
    case 23:
      needed = "a natural mortality above 0";
      break;
    case 25:
      needed = "the Von Bertalanffy growth parameters";
      break;
    case 26:
      needed = "the length-weight parameters";
      break;
    case 27:
      needed = "the natural mortality";
      break;
    case 28:
      needed = "the ages or lengths at maturity and at capture";
      break;
    case 29:
      needed = "the spawning and fishing seasons";
      break;
    case 30:
      needed = "a stock-recruitment relationship and its parameters";
      break;
    default:
      return "";
  }
  const Warning& warning = WarningOf(number);
  return std::string("\"") + warning.listName +
         "\" cannot be ignored: no calculation can run without " + needed + ".\r\rEnter " + needed +
         " with \"" + warning.firstRemedy + "\".";
}

}  // namespace crosscheck
