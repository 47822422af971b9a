#pragma once
#include <optional>
#include <string>

#include "parameters/Value.h"

// The older constant recruitment R0: a plain number with an entered flag, no draws. Nothing here
// traps errors: they all reach the caller.
class clsConstant {
 public:
  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  // Refuses a value below 0 and stores nothing.
  void R0(double value);
  double R0() const { return r0_; }

  // The block ("Name", "R0").
  void ReadParameters(const std::string& FileName);
  void WriteParameters(const std::string& FileName);
  void Copy(clsConstant& x) const;
  // The entry dialog (R0): 0 cancelled, 2 altered, 3 not changed. Defined with the dialog.
  short Show();
  bool AllPropertiesEntered() const { return r0Entered_; }
  void SetNothingEntered() { r0Entered_ = false; }

  // A given R0 is stored first, through the setter.
  double Recruitment(const std::optional<Value>& r0 = std::nullopt);
  // (R0, SSBarb R0 / Rarb); (0, 0) when either argument is 0.
  void Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil) const;

  // The dialog side of Show, after OK: 3 when the number equals the stored one, else 2 after
  // storing it.
  short TakeFromDialog(double r0);

 private:
  double r0_ = 0;
  bool r0Entered_ = false;
  std::string name_ = "clsConstant";
};
