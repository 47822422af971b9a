#pragma once
#include <string>

// The range of fishing mortality over which an equilibrium curve runs. Each value is checked
// against its own range only; that EndF is not below StartF is the dialog's rule.
class clsEquilibrium {
 public:
  clsEquilibrium();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }

  // The setters refuse a value outside its range (or not a number) with the object errors
  // 2401, 2402 and 2403, leaving the held value and its entered flag as they were.
  double StartF() const { return startF_; }
  void StartF(double value);
  double StepF() const { return stepF_; }
  void StepF(double value);
  double EndF() const { return endF_; }
  void EndF(double value);

  // Reads the `occurrence`-th block called Name (the first by default), so that a file holding two
  // blocks of one name can give each range its own.
  void ReadParameters(const std::string& FileName, int occurrence = 1);
  // False when the block was not written whole.
  bool WriteParameters(const std::string& FileName);
  void Copy(clsEquilibrium& x);
  // The F range dialog with the caller's help context: 0 cancelled, 2 altered, 3 not changed.
  short Show(short intHelpID);
  bool AllPropertiesEntered() const;
  void SetNothingEntered();

 private:
  std::string name_;
  double startF_ = 0;
  double stepF_ = 0;
  double endF_ = 0;
  bool startFEntered_ = false;
  bool stepFEntered_ = false;
  bool endFEntered_ = false;
};
