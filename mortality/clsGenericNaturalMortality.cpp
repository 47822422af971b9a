/*
 * Gives every virtual member of the method interface a body that raises object error 2002 for
 * clsGenericNaturalMortality, so a method that does not override a member fails with that error
 * when the member is called.
 */
#include "mortality/clsGenericNaturalMortality.h"

#include "mortality/MortalitySupport.h"

namespace {

// Marked noreturn, so the value-returning members below need no return statement.
[[noreturn]] void Fatal() { mortality::RaiseOwn(2002, "clsGenericNaturalMortality"); }

}  // namespace

bool clsGenericNaturalMortality::WriteParameters(const std::string&) { Fatal(); }
void clsGenericNaturalMortality::ReadParameters(const std::string&) { Fatal(); }
void clsGenericNaturalMortality::Name(const std::string&) { Fatal(); }
std::string clsGenericNaturalMortality::Name() const { Fatal(); }
double clsGenericNaturalMortality::Mortality() { Fatal(); }
std::optional<double> clsGenericNaturalMortality::ComputedMortality() { Fatal(); }
short clsGenericNaturalMortality::Show() { Fatal(); }
bool clsGenericNaturalMortality::AllPropertiesEntered() { Fatal(); }
void clsGenericNaturalMortality::SetNothingEntered() { Fatal(); }
void clsGenericNaturalMortality::GenerateNewValues() { Fatal(); }
void clsGenericNaturalMortality::Copy(clsGenericNaturalMortality&) { Fatal(); }
