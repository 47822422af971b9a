#pragma once
#include <optional>
#include <string>

#include "parameters/Value.h"

// The older Ricker relationship with BMaxR, the stock of highest recruitment as a share of SSB0:
// plain numbers with entered flags, no draws. Nothing here traps errors: they all reach the
// caller.
class clsRicker {
 public:
  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  // Setters refuse a value outside their range and store nothing.
  void BMaxR(double value);  // 0 < BMaxR <= 1
  double BMaxR() const { return bMaxR_; }
  void R0(double value);  // > 0
  double R0() const { return r0_; }
  void SSB0(double value);  // > 0
  double SSB0() const { return ssb0_; }

  // The block ("Name", "BMaxR", "R0", "SSB0").
  void ReadParameters(const std::string& FileName);
  void WriteParameters(const std::string& FileName);
  void Copy(clsRicker& x) const;
  // The entry dialog (R0 and BMaxR): 0 cancelled, 2 altered, 3 not changed. Defined with the
  // dialog.
  short Show();
  bool AllPropertiesEntered() const { return bMaxREntered_ && r0Entered_ && ssb0Entered_; }
  void SetNothingEntered() { bMaxREntered_ = r0Entered_ = ssb0Entered_ = false; }

  // Given arguments replace the stored numbers for this call only. 0 <= SSB <= SSB0.
  double Recruitment(double SSB, const std::optional<Value>& r0 = std::nullopt,
                     const std::optional<Value>& ssb0 = std::nullopt,
                     const std::optional<Value>& bMaxR = std::nullopt) const;
  void Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil) const;

  // The dialog side of Show, after OK: 3 when both numbers equal the stored ones, else 2 after
  // storing them.
  short TakeFromDialog(double r0, double bMaxR);

 private:
  double bMaxR_ = 0;
  double r0_ = 0;
  double ssb0_ = 0;
  std::string name_ = "clsRicker";
  bool bMaxREntered_ = false;
  bool r0Entered_ = false;
  bool ssb0Entered_ = false;
};
