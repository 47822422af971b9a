/*
 * Passes each call on to the fishing dispatcher's current strategy once Strategy has checked that
 * it is the constant-F one; the strategy's result or exception comes back unchanged.
 */
#include "fishing/ConstantFishingView.h"

#include "fishing/FishingStrings.h"
#include "fishing/clsConstantFishing.h"
#include "fishing/clsFishing.h"

namespace {

constexpr long kNotThisInterface = 2308;
constexpr long kNotThisInterfaceToChange = 2272;

}  // namespace

// Both the mortality type and the strategy's actual class must be constant F, and the raise names
// "clsFishing" as its source. RaiseOwn throws, so the dereference is reached only after a
// successful cast.
clsConstantFishing& ConstantFishingView::Strategy(long refusal) {
  auto* constant = dynamic_cast<clsConstantFishing*>(owner_.strategy_.get());
  if (owner_.MortalityType() != clsFishing::kConstantF || constant == nullptr) {
    fishing::RaiseOwn(refusal, "clsFishing");
  }
  return *constant;
}

void ConstantFishingView::Name(const std::string& name) { Strategy(kNotThisInterface).Name(name); }
std::string ConstantFishingView::Name() { return Strategy(kNotThisInterface).Name(); }
void ConstantFishingView::F(double value) { Strategy(kNotThisInterface).F(value); }
double ConstantFishingView::F() { return Strategy(kNotThisInterface).F(); }

void ConstantFishingView::ReadParameters(const std::string& FileName) {
  Strategy(kNotThisInterface).ReadParameters(FileName);
}

bool ConstantFishingView::WriteParameters(const std::string& FileName) {
  return Strategy(kNotThisInterface).WriteParameters(FileName);
}

// Copy and SetNothingEntered refuse with 2272 and the other members with 2308; both numbers carry
// the same text.
void ConstantFishingView::Copy(clsConstantFishing& x) {
  Strategy(kNotThisInterfaceToChange).Copy(x);
}
void ConstantFishingView::Copy(clsFishing& x) { Strategy(kNotThisInterfaceToChange).Copy(x); }
short ConstantFishingView::Show() { return Strategy(kNotThisInterface).Show(); }

bool ConstantFishingView::AllPropertiesEntered() {
  return Strategy(kNotThisInterface).AllPropertiesEntered();
}

void ConstantFishingView::SetNothingEntered() {
  Strategy(kNotThisInterfaceToChange).SetNothingEntered();
}

double ConstantFishingView::FishingMortality(const std::optional<Value>& F) {
  return Strategy(kNotThisInterface).FishingMortality(F);
}
