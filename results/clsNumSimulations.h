#pragma once
#include <string>

// The number of Monte Carlo simulations of every calculation, 1 to 20000 (the dialog accepts 1 to
// 10000), with its block in the parameter file. It always counts as entered.
class clsNumSimulations {
 public:
  clsNumSimulations();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  // Outside 1 to 20000: error 100 "Allowable:  1 <= Number of simulations <= 20000" to the
  // caller, and nothing changes.
  void Value(long value);
  long Value() const { return value_; }

  void ReadParameters(const std::string& FileName);
  void WriteParameters(const std::string& FileName);
  void Copy(clsNumSimulations& x);
  // The number-of-simulations dialog: 0 cancelled, 2 altered, 3 not changed.
  short Show();
  bool AllPropertiesEntered() const { return entered_; }
  // Back to 100.
  void SetNothingEntered();

 private:
  long value_ = 100;
  bool entered_ = false;
  std::string name_;
};
