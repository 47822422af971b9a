/*
 * Presents the natural-mortality component as a fixed rate, with each member reaching the selected
 * method through Method. Method raises error 2272 unless the owner's type is the fixed rate, then
 * casts the owner's current method. Name and FixedM run inside Trapped, so a failure is logged and
 * the getters return an empty name or a null value. Every other member lets the error reach its
 * caller.
 */
#include "mortality/FixedMortalityView.h"

#include "mortality/MortalitySupport.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"

namespace {

constexpr const char* kOwner = "clsNaturalMortality";

}  // namespace

clsFixedNaturalMortality& FixedMortalityView::Method() {
  if (owner_.MortalityType() != mrtMTFixed) mortality::RaiseOwn(2272, kOwner);
  // The type test comes first. Once it passes, the cast expects current_ to be the fixed method,
  // and a failing reference cast throws std::bad_cast.
  return dynamic_cast<clsFixedNaturalMortality&>(*owner_.current_);
}

void FixedMortalityView::Name(const std::string& name) {
  mortality::Trapped("PROPERTY LET", "clsFixedNaturalMortality_NameName", kOwner,
                     [&] { Method().Name(name); });
}

std::string FixedMortalityView::Name() {
  std::string name;
  mortality::Trapped("PROPERTY GET", "clsFixedNaturalMortality_Name", kOwner,
                     [&] { name = Method().Name(); });
  return name;
}

void FixedMortalityView::FixedM(std::shared_ptr<clsDualval> value) {
  mortality::Trapped("PROPERTY SET", "FixedM", kOwner, [&] { Method().FixedM(std::move(value)); });
}

std::shared_ptr<clsDualval> FixedMortalityView::FixedM() {
  std::shared_ptr<clsDualval> value;
  mortality::Trapped("PROPERTY GET", "clsFixedNaturalMortality_FixedM", kOwner,
                     [&] { value = Method().FixedM(); });
  return value;
}

void FixedMortalityView::ReadParameters(const std::string& FileName) {
  Method().ReadParameters(FileName);
}
bool FixedMortalityView::WriteParameters(const std::string& FileName) {
  return Method().WriteParameters(FileName);
}
void FixedMortalityView::Copy(clsFixedNaturalMortality& x) { Method().Copy(x); }
short FixedMortalityView::Show() { return Method().Show(); }
bool FixedMortalityView::AllPropertiesEntered() { return Method().AllPropertiesEntered(); }
void FixedMortalityView::SetNothingEntered() { Method().SetNothingEntered(); }
void FixedMortalityView::GenerateNewValues() { Method().GenerateNewValues(); }
double FixedMortalityView::Mortality() { return Method().Mortality(); }
