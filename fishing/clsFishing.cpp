/*
 * Holds the chosen mortality type and, for type 1, a clsConstantFishing that it owns. Reading,
 * writing, copying, entered marks and F are all forwarded to that strategy. Only MortalityType
 * makes a strategy, so reading and copying pass through it first.
 */
#include "fishing/clsFishing.h"

#include "fishing/FishingStrings.h"
#include "fishing/clsConstantFishing.h"
#include "parameters/PairArray.h"
#include "parameters/clsRWParameters.h"

namespace {

constexpr const char* kOwner = "clsFishing";

}  // namespace

clsFishing::clsFishing() {
  name_ = "clsFishing";
  SetNothingEntered();
}

clsFishing::~clsFishing() = default;

void clsFishing::MortalityType(long type) {
  if (type < kNoStrategy || type > kConstantF) fishing::RaiseOwn(2305, kOwner);
  type_ = type;
  // The old strategy, with everything entered in it, is discarded before the new one is made; type
  // 0 leaves none.
  strategy_.reset();
  if (type_ == kConstantF) strategy_ = std::make_unique<clsConstantFishing>();
  typeEntered_ = true;
}

void clsFishing::ReadParameters(const std::string& FileName) {
  const PairArray pairs = clsRWParameters().ReadParameters(name_, 1L, FileName);
  // A missing block reads as an empty value, which is type 0.
  MortalityType(ValueToLong(pairs.LastRow() >= 1 ? pairs.Val(1) : Value{}));
  if (type_ != kNoStrategy) strategy_->ReadParameters(FileName);
}

bool clsFishing::WriteParameters(const std::string& FileName) {
  PairArray pairs(2);
  pairs.Set(1, std::string("Name"), name_);
  pairs.Set(2, std::string("MortalityType"), type_);
  bool written = clsRWParameters().WriteParameters(pairs, FileName);
  // The strategy is written even when the first write failed, since its call is evaluated first in
  // the &&.
  if (type_ != kNoStrategy) written = strategy_->WriteParameters(FileName) && written;
  return written;
}

void clsFishing::Copy(clsFishing& x) {
  if (typeEntered_) x.MortalityType(type_);
  // x may already hold the new type when this raises.
  if (type_ == kNoStrategy) fishing::RaiseOwn(2271, kOwner);
  // The strategy copies through x's constant-F interface, into the fresh strategy that
  // MortalityType just gave x.
  strategy_->Copy(x);
}

bool clsFishing::AllPropertiesEntered() const {
  return typeEntered_ && strategy_ && strategy_->AllPropertiesEntered();
}

void clsFishing::SetNothingEntered() {
  typeEntered_ = false;
  if (strategy_) strategy_->SetNothingEntered();
}

double clsFishing::FishingMortality() {
  if (type_ == kNoStrategy) fishing::RaiseOwn(2306, kOwner);
  return strategy_->FishingMortality();
}
