/*
 * Presents the natural-mortality component as the Pauly method. Each member calls the same member
 * of the owner's current method after Method checks that the owner's type is Pauly, raising error
 * 2272 otherwise. Unlike the fixed-rate view, no member runs trapped, so every error, whether from
 * the type check or from the method, reaches the caller.
 */
#include "mortality/PaulyMortalityView.h"

#include "mortality/MortalitySupport.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"

clsPaulyNaturalMortality& PaulyMortalityView::Method() {
  if (owner_.MortalityType() != mrtMTPauly) mortality::RaiseOwn(2272, "clsNaturalMortality");
  // A reference dynamic_cast throws std::bad_cast if current_ is not the Pauly method even though
  // the type test passed.
  return dynamic_cast<clsPaulyNaturalMortality&>(*owner_.current_);
}

void PaulyMortalityView::Name(const std::string& name) { Method().Name(name); }
std::string PaulyMortalityView::Name() { return Method().Name(); }
void PaulyMortalityView::Linfinity(std::shared_ptr<clsDualval> value) {
  Method().Linfinity(std::move(value));
}
std::shared_ptr<clsDualval> PaulyMortalityView::Linfinity() { return Method().Linfinity(); }
void PaulyMortalityView::K(std::shared_ptr<clsDualval> value) { Method().K(std::move(value)); }
std::shared_ptr<clsDualval> PaulyMortalityView::K() { return Method().K(); }
void PaulyMortalityView::Temperature(std::shared_ptr<clsDualval> value) {
  Method().Temperature(std::move(value));
}
std::shared_ptr<clsDualval> PaulyMortalityView::Temperature() { return Method().Temperature(); }
void PaulyMortalityView::ReadParameters(const std::string& FileName) {
  Method().ReadParameters(FileName);
}
bool PaulyMortalityView::WriteParameters(const std::string& FileName) {
  return Method().WriteParameters(FileName);
}
void PaulyMortalityView::Copy(clsPaulyNaturalMortality& x) { Method().Copy(x); }
short PaulyMortalityView::Show() { return Method().Show(); }
bool PaulyMortalityView::AllPropertiesEntered() { return Method().AllPropertiesEntered(); }
void PaulyMortalityView::SetNothingEntered() { Method().SetNothingEntered(); }
void PaulyMortalityView::GenerateNewValues() { Method().GenerateNewValues(); }
// The three optional values are passed on as given; what an empty one means is left to the method.
double PaulyMortalityView::Mortality(const std::optional<Value>& temperature,
                                     const std::optional<Value>& linfinity,
                                     const std::optional<Value>& k) {
  return Method().Mortality(temperature, linfinity, k);
}
