/*
 * Gives each member of the base strategy one body: Fatal raises object-error 2002 through RaiseOwn
 * and is noreturn, which lets the members that return a value end without a return statement.
 */
#include "fishing/clsGenericFishing.h"

#include "fishing/FishingStrings.h"

namespace {

[[noreturn]] void Fatal() { fishing::RaiseOwn(2002, "clsGenericFishing"); }

}  // namespace

bool clsGenericFishing::WriteParameters(const std::string&) { Fatal(); }
void clsGenericFishing::ReadParameters(const std::string&) { Fatal(); }
void clsGenericFishing::Name(const std::string&) { Fatal(); }
std::string clsGenericFishing::Name() const { Fatal(); }
double clsGenericFishing::FishingMortality(const std::optional<Value>&) { Fatal(); }
short clsGenericFishing::Show() { Fatal(); }
bool clsGenericFishing::AllPropertiesEntered() const { Fatal(); }
void clsGenericFishing::SetNothingEntered() { Fatal(); }
void clsGenericFishing::Copy(clsGenericFishing&) { Fatal(); }
void clsGenericFishing::Copy(clsFishing&) { Fatal(); }
