#pragma once
#include <string>

// The percentage of Linfinity (50 to 95) that the lengths at first capture and at maturity may
// not exceed in a simulation's draw. It lives in the program, not in the parameter file.
class clsPercentLinfinity {
 public:
  clsPercentLinfinity();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  // Outside 50 to 95: error 100 to the caller, and nothing changes.
  void Value(short value);
  short Value() const { return value_; }

  void ReadParameters(const std::string& FileName);
  // Errors reach the caller.
  void WriteParameters(const std::string& FileName);
  void Copy(clsPercentLinfinity& x);
  // The re-generate-lengths dialog: 0 cancelled, 2 altered, 3 not changed. Defined with the dialog.
  short Show();
  bool AllPropertiesEntered() const { return entered_; }
  // Back to 90, which counts as entered.
  void SetNothingEntered();

 private:
  std::string name_;
  short value_ = 90;
  bool entered_ = false;
};
