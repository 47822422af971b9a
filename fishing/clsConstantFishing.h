#pragma once
#include <optional>
#include <string>

#include "fishing/clsGenericFishing.h"

// The constant fishing mortality strategy: one F from 0 to 100, entered in its dialog and kept in
// its own block. Nothing is trapped: every error goes to the caller.
class clsConstantFishing : public clsGenericFishing {
 public:
  clsConstantFishing();

  void Name(const std::string& name) override { name_ = name; }
  std::string Name() const override { return name_; }
  // The setter refuses values outside 0 to 100 (object-error base + 2301) and changes nothing
  // then; the getter returns the stored value, entered or not.
  void F(double value);
  double F() const { return f_; }

  // Reads the first pair of its block: "F" with a number sets F; anything else changes nothing.
  void ReadParameters(const std::string& FileName) override;
  // ("Name", Name), ("F", F or "No value saved").
  bool WriteParameters(const std::string& FileName) override;
  // Name, and F when entered, into x.
  void Copy(clsConstantFishing& x);
  void Copy(clsGenericFishing& x) override;
  // Through the dispatcher's constant-F interface, which refuses unless its type is constant F.
  void Copy(clsFishing& x) override;
  // The constant-F dialog: 0 cancelled, 2 altered, 3 not changed.
  short Show() override;
  bool AllPropertiesEntered() const override { return fEntered_; }
  // F keeps its value but counts as not entered.
  void SetNothingEntered() override { fEntered_ = false; }
  // A numeric argument is set through the F setter first; F when entered, else error 2304.
  double FishingMortality(const std::optional<Value>& F = std::nullopt) override;

 private:
  template <class Target>
  void CopyInto(Target& x) const;

  std::string name_;
  double f_ = 0;
  bool fEntered_ = false;
};
