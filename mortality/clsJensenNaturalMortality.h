#pragma once
#include <optional>
#include <string>

#include "parameters/Value.h"

// Jensen's estimator of natural mortality from the von Bertalanffy K: M = 1.45 K + 0.21. No
// method type selects it. Nothing here traps errors: they all reach the caller.
class clsJensenNaturalMortality {
 public:
  clsJensenNaturalMortality();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  // Accepted from 0.01 to 25, both included; otherwise object-error base + 2253 and nothing
  // changes.
  void K(double k);
  double K() const { return k_; }

  // The block Name with the pair "K".
  void ReadParameters(const std::string& FileName);
  bool WriteParameters(const std::string& FileName) const;
  // Name, and K when entered, into x.
  void Copy(clsJensenNaturalMortality& x) const;
  // The estimator's dialog: 0 cancelled, 2 altered, 3 not changed.
  short Show();
  bool AllPropertiesEntered() const { return kEntered_; }
  // K counts as not entered; its number stays.
  void SetNothingEntered() { kEntered_ = false; }
  // An argument given becomes the stored K (a number, or a text holding one).
  double Mortality(const std::optional<Value>& k = std::nullopt);

  // "K is a number such that 0.01 <= K <= 25".
  static std::string RangeMessage();
  static bool InRange(double k);

 private:
  std::string name_;
  double k_ = 0;
  bool kEntered_ = false;
};
