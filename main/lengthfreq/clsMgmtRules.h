#pragma once
#include <functional>
#include <optional>
#include <string>

// Turns one year's estimated F and its target (both read from the management settings) into a
// recommended F. Four rules, each with a side for an estimate above the target, which lowers F,
// and one for an estimate below it, which raises F; the settings choose the rule of each side
// and its form. One object serves one decision.
class clsMgmtRules {
 public:
  void DoFRules();
  void Increase_Rapidly_Decrease_Subsequently_Less();

  void NewFValue(double value) { newFValue_ = value; }
  double NewFValue() const { return newFValue_; }
  void strFuncName(const std::string& value) { strFuncName_ = value; }
  const std::string& strFuncName() const { return strFuncName_; }

 private:
  // The yearly steps of the fourth rule. When no years-to-go band holds they change nothing and
  // leave that side's fourth rule recommending the estimate itself.
  void FIncrease();
  void FDecrease();
  void YearlyStep(bool increase, double D);
  std::optional<short> YearsToGoBand(bool increase) const;

  void Knife_Edge_Selection_Greater();
  void Knife_Edge_Selection_Less();
  void Fixed_Change_Per_Year_Greater();
  void Fixed_Change_Per_Year_Less();
  void Increase_Rapidly_Decrease_Subsequently_Greater();
  void Reach_FTarget_Over_Years_Greater();
  void Reach_FTarget_Over_Years_Less();

  // The common frame of a rule: sets the caption, picks the form of the side and assigns the new
  // F that `formula` gives for base B (none assigns nothing). `onSide` says whether the estimate
  // lies on the rule's side of the target, for the reference form's keep.
  void ApplyRule(const char* caption, long title, bool above, bool onSide,
                 const std::function<std::optional<double>(double B)>& formula);
  void Assign(double value);
  // Reports the error being handled under the string-table title (none: the default title).
  void HandOff(std::optional<long> title) const noexcept;

  std::string strFuncName_;
  double newFValue_ = 0;
  bool noIncreaseStep_ = false;
  bool noDecreaseStep_ = false;
};
