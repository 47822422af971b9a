/*
 * Gives the base class a body for each of its members: every clsGenericSRR_ answer and every
 * virtual public member raises the same fatal error, so a kind that leaves one unanswered fails
 * when that member is called. Values alone does real work, joining the kind's own two lists.
 */
#include "recruitment/clsGenericSRR.h"

#include "errors/RaisedError.h"

namespace {

// The error is ObjectErrorBase + 2002 with this class as its source. [[noreturn]] lets the members
// that return a value end without a return statement.
[[noreturn]] void Fatal() {
  throw RaisedError(ObjectErrorBase + 2002,
                    "A fatal error has occurred. Please contact Pelagon Support.", "clsGenericSRR");
}

}  // namespace

void clsGenericSRR::clsGenericSRR_Name(const std::string&) { Fatal(); }
std::string clsGenericSRR::clsGenericSRR_Name() { Fatal(); }
double clsGenericSRR::clsGenericSRR_R0() { Fatal(); }
double clsGenericSRR::clsGenericSRR_SSB0() { Fatal(); }
void clsGenericSRR::clsGenericSRR_ReadParameters(const std::string&) { Fatal(); }
void clsGenericSRR::clsGenericSRR_WriteParameters(const std::string&) { Fatal(); }
void clsGenericSRR::clsGenericSRR_Copy(clsGenericSRR&) { Fatal(); }
short clsGenericSRR::clsGenericSRR_Show() { Fatal(); }
bool clsGenericSRR::clsGenericSRR_AllPropertiesEntered() { Fatal(); }
void clsGenericSRR::clsGenericSRR_SetNothingEntered() { Fatal(); }
void clsGenericSRR::clsGenericSRR_GenerateNewValues() { Fatal(); }
bool clsGenericSRR::clsGenericSRR_UsesRandomness() { Fatal(); }
double clsGenericSRR::clsGenericSRR_Recruitment(double) { Fatal(); }
void clsGenericSRR::clsGenericSRR_Equilibrium(double, double, double&, double&) { Fatal(); }
bool clsGenericSRR::clsGenericSRR_FindSetSSB0R0(double, double) { Fatal(); }

SRRTypes clsGenericSRR::Type() const { Fatal(); }
SRRValues clsGenericSRR::Parameters() { Fatal(); }
SRRValues clsGenericSRR::UnfishedValues() { Fatal(); }
SRRValues clsGenericSRR::UncertainValues() { Fatal(); }
void clsGenericSRR::DefaultParameters(const SRRStep&) { Fatal(); }

// UnfishedValues returns a temporary list, so its entries are moved onto the end of the
// parameters.
SRRValues clsGenericSRR::Values() {
  SRRValues values = Parameters();
  for (SRRValue& value : UnfishedValues()) values.push_back(std::move(value));
  return values;
}
