#pragma once
#include <memory>
#include <string>

#include "fishing/ConstantFishingView.h"

class clsGenericFishing;

// The fishing mortality component: the selected strategy type and one strategy of that type, to
// which it forwards. Type 0 holds no strategy. Nothing is trapped: every error goes to the caller.
class clsFishing {
 public:
  static constexpr long kNoStrategy = 0;
  static constexpr long kConstantF = 1;

  clsFishing();
  ~clsFishing();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  // 0 or 1, else object-error base + 2305 and nothing changes. Always makes a fresh strategy of
  // the type, also for the type already held.
  void MortalityType(long type);
  long MortalityType() const { return type_; }

  // Its block ("MortalityType"), then the strategy's.
  void ReadParameters(const std::string& FileName);
  bool WriteParameters(const std::string& FileName);
  // The entered type and the strategy's values into x; base + 2271 without a strategy.
  void Copy(clsFishing& x);
  // The strategy chooser, then the strategy's dialog: 0 cancelled, 2 altered, 3 not changed.
  // Cancelling the strategy's dialog also undoes the choice.
  short Show();
  bool AllPropertiesEntered() const;
  // Clears the type's and the strategy's entered marks; the type and the strategy stay.
  void SetNothingEntered();
  // The strategy's F; base + 2306 without a strategy.
  double FishingMortality();

  // The component through the constant-F interface, checked against its type on every member.
  ConstantFishingView AsConstant() { return ConstantFishingView(*this); }

 private:
  friend class ConstantFishingView;

  std::string name_;
  long type_ = kNoStrategy;
  bool typeEntered_ = false;
  std::unique_ptr<clsGenericFishing> strategy_;
};
