/*
 * Draws one set of values for every model component. Ages-and-lengths and growth are redrawn
 * together until any lengths entered for capture and maturity fit under the chosen fraction of
 * Linfinity. Length-weight, natural mortality and the stock-recruitment relationship are drawn
 * after that, and the oldest age class is derived from the mortality and ages just drawn. Each
 * component call runs through Trapped, so an error in one step leaves the later steps to run. The
 * file also checks whether any uncertain input is switched on, and rounds the steepness
 * relationship's values as a diagnostic.
 */
#include "main/engine/SimulationDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "errors/RaisedError.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/engine/EngineTraps.h"
#include "main/engine/SimulationValues.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "parameters/modUsefulFunctions.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsSRR.h"
#include "stock/clsSeasons.h"

namespace engine {
namespace {

constexpr long kRejectionsBeforeAsking = 1000;
// Below this mortality the survival to 0.001 takes more than 2^31 years.
constexpr double kSlowestThinning = 6.9077552789821368 / 2147483647.0;

// Runs one step under the name GenerateNewValues, so that a component's error is trapped as an
// error of the whole draw.
template <typename Body>
bool DrawStep(Body&& body) {
  return Trapped("FUNCTION", "GenerateNewValues", std::forward<Body>(body));
}

// A length entered as such must not exceed the fraction of Linfinity; an error counts as too long.
bool LengthAccepted(const ModelComponents& c, double fraction, clsDualval& length) {
  // Starts false, so a trapped error, which never sets it, rejects the length.
  bool accepted = false;
  DrawStep(
      [&] { accepted = !(fraction * c.VonBertalanffy.Linfinity()->Value() < length.Value()); });
  return accepted;
}

// Any answer other than Yes gives up the search. The fraction is shown as a user number, for
// example 0.9 for 90 percent.
bool KeepTrying(double fraction) {
  const std::string prompt = "Unable to find Lc or Lm < " + platform::FormatUserNumber(fraction) +
                             " of Linfinity. \rContinue attempting to find values?";
  return platform::MsgBox(prompt, platform::box::YesNo + platform::box::Question,
                          "Program warning") == platform::box::Yes;
}

}  // namespace

bool GenerateNewValues(const ModelComponents& c, short PercentLinfinity, long& MaximumAge) {
  bool result = true;
  const double fraction = static_cast<double>(PercentLinfinity) / 100;
  long draws = 0;
  while (true) {
    bool accepted = true;
    // Both are redrawn on every pass because the bound depends on the drawn Linfinity as well as
    // the drawn lengths.
    DrawStep([&] { c.AgesAndLengths.GenerateNewValues(); });
    DrawStep([&] { c.VonBertalanffy.GenerateNewValues(); });
    if (c.AgesAndLengths.CaptureAgeOrLength() == alEnterLength) {
      accepted = LengthAccepted(c, fraction, *c.AgesAndLengths.Lc());
    }
    // Lm is checked only when Lc passed, so a rejection by Lc skips the maturity check.
    if (accepted && c.AgesAndLengths.MaturityAgeOrLength() == alEnterLength) {
      accepted = LengthAccepted(c, fraction, *c.AgesAndLengths.Lm());
    }
    // The count includes every pass. A rejection after more than 1000 passes asks the user, and
    // Yes restarts the count at 0, so the next question comes after as many passes again.
    ++draws;
    if (!accepted && draws > kRejectionsBeforeAsking) {
      if (!KeepTrying(fraction)) {
        result = false;
        break;
      }
      draws = 0;
    }
    if (accepted) break;
  }
  // These steps run only once the lengths fit. MaxAge comes last because it reads the mortality
  // and the ages drawn above.
  if (result) {
    DrawStep([&] { c.LengthWeight.GenerateNewValues(); });
    DrawStep([&] { c.NaturalMortality.GenerateNewValues(); });
    DrawStep([&] { c.SRR.GenerateNewValues(); });
    DrawStep([&] { MaximumAge = MaxAge(c.NaturalMortality, c.AgesAndLengths); });
  }
  return result;
}

bool UsesRandomness(const ModelComponents& c) {
  // Every flag is gathered without stopping at the first. Only the M input of the selected
  // mortality type counts, and for maturity and capture only whichever of age or length was
  // entered.
  bool uses = c.SRR.UsesRandomness();
  uses = c.VonBertalanffy.Linfinity()->UseUncertain() || uses;
  uses = c.VonBertalanffy.K()->UseUncertain() || uses;
  uses = c.VonBertalanffy.T0()->UseUncertain() || uses;
  const NaturalMortalityTypes type = c.NaturalMortality.MortalityType();
  if (type == mrtMTPauly) {
    uses = c.NaturalMortality.PaulyNaturalMortality()->Temperature()->UseUncertain() || uses;
  } else if (type == mrtMTFixed) {
    uses = c.NaturalMortality.FixedNaturalMortality()->FixedM()->UseUncertain() || uses;
  }
  clsAgesAndLengths& ages = c.AgesAndLengths;
  const bool maturityAge = ages.MaturityAgeOrLength() == alEnterAge;
  uses = (maturityAge ? ages.Tm() : ages.Lm())->UseUncertain() || uses;
  const bool captureAge = ages.CaptureAgeOrLength() == alEnterAge;
  uses = (captureAge ? ages.Tc() : ages.Lc())->UseUncertain() || uses;
  uses = c.LengthWeight.Alpha()->UseUncertain() || uses;
  uses = c.LengthWeight.Beta()->UseUncertain() || uses;
  return uses;
}

long MaxAge(clsNaturalMortality& objMortality, clsAgesAndLengths& agesAndLengths,
            bool* MaxAgeChanged) {
  bool entered = false;
  Trapped("FUNCTION", "MaxAge", [&] { entered = objMortality.AllPropertiesEntered(); });
  // Incomplete mortality gives 2 without M being read.
  if (!entered) return 2;
  long a = 0;
  bool thinned = false;
  Trapped("FUNCTION", "MaxAge", [&] {
    const double m = objMortality.Mortality();
    // Survival that never falls would keep the loop going for ever, and one that falls too
    // slowly would pass the 32-bit ages: the smallest oldest age stands.
    if (!(m > 0)) throw RaisedError(5, "Invalid procedure call or argument");
    if (m < kSlowestThinning) throw RaisedError(6, "Overflow");
    thinned = true;
    double s = 1;
    // Counts whole years until survival exp(−M·a) falls to 0.001. For M = 0.2, survival is
    // exp(−6.8) ≈ 0.00111 after 34 years and exp(−7.0) ≈ 0.00091 after 35, so a = 35.
    do {
      s = s * std::exp(-1 * m);
      a = a + 1;
    } while (s > 0.001);
  });
  // A trapped error leaves thinned false, and the age is then 2.
  if (!thinned) return 2;
  // At least two classes are kept even when survival falls below 0.001 within one year.
  if (a < 2) a = 2;
  long oldest = 0;
  Trapped("FUNCTION", "MaxAge", [&] {
    const double larger =
        modUsefulFunctions::MaxOf(agesAndLengths.AgeAtMaturity(), agesAndLengths.AgeAtCapture());
    const double older = std::floor(larger);
    // The model's ages are 32-bit: a larger age is an overflow, never a wrapped number.
    if (!(older + 2 <= std::numeric_limits<std::int32_t>::max()) ||
        !(older >= std::numeric_limits<std::int32_t>::min())) {
      throw RaisedError(6, "Overflow");
    }
    // The whole age after the later of maturity and capture. Maturity at 4.5 and capture at 3 give
    // floor(4.5) + 1 = 5.
    oldest = static_cast<long>(older) + 1;
  });
  // The oldest class must lie beyond that age: with a = 5 and oldest 5, a becomes 6. A trapped
  // error leaves oldest at 0, below every a, so nothing changes.
  if (oldest >= a) {
    a = oldest + 1;
    if (MaxAgeChanged) *MaxAgeChanged = true;
  }
  return a;
}

void PrintUncertainValues(clsSRR& srr) {
  // Any other relationship type returns at once, before Trapped.
  if (srr.SRRType() != srrBevHoltSteepness) return;
  Trapped("SUB", "PrintUncertainValues", [&] {
    clsBevHoltSteepness& steepness = *srr.BevHoltSteepness();
    [[maybe_unused]] double rounded =
        modUsefulFunctions::RoundTo(steepness.Steepness()->Value(), 5);
    // Whichever of R0 or SSB0 was entered is rounded to six significant digits. If neither
    // applies, only the steepness is rounded.
    if (steepness.SSB0orR0() == srEnterR0) {
      rounded = modUsefulFunctions::RoundSigDigits(steepness.R0()->Value(), 6);
    } else if (steepness.SSB0orR0() == srEnterSSB0) {
      rounded = modUsefulFunctions::RoundSigDigits(steepness.SSB0()->Value(), 6);
    }
  });
}

}  // namespace engine
