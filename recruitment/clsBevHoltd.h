#pragma once
#include <optional>
#include <string>

#include "parameters/Value.h"

// The older Beverton-Holt relationship with density dependence d: plain numbers with entered
// flags, no draws. Nothing here traps errors: they all reach the caller.
class clsBevHoltd {
 public:
  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  // Setters refuse a value outside their range and store nothing.
  void d(double value);  // 0 <= d < 1
  double d() const { return d_; }
  void SSB0(double value);  // > 0
  double SSB0() const { return ssb0_; }
  void R0(double value);  // > 0
  double R0() const { return r0_; }

  // The block ("Name", "d", "R0", "SSB0").
  void ReadParameters(const std::string& FileName);
  void WriteParameters(const std::string& FileName);
  void Copy(clsBevHoltd& x) const;
  // The entry dialog (d and R0): 0 cancelled, 2 altered, 3 not changed. Defined with the dialog.
  short Show();
  bool AllPropertiesEntered() const { return dEntered_ && r0Entered_ && ssb0Entered_; }
  void SetNothingEntered() { dEntered_ = r0Entered_ = ssb0Entered_ = false; }

  // Given arguments are stored first, through the setters.
  double Recruitment(double SSB, const std::optional<Value>& r0 = std::nullopt,
                     const std::optional<Value>& ssb0 = std::nullopt,
                     const std::optional<Value>& d = std::nullopt);
  // From the stored numbers, entered or not; (0, 0) when d is not above 0.
  void Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil) const;

  // The dialog side of Show, after OK: 3 when both numbers equal the stored ones, else 2 after
  // storing them.
  short TakeFromDialog(double d, double r0);

 private:
  double d_ = 0;
  double r0_ = 0;
  double ssb0_ = 0;
  std::string name_ = "clsBevHoltd";
  bool dEntered_ = false;
  bool r0Entered_ = false;
  bool ssb0Entered_ = false;
};
