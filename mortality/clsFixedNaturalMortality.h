#pragma once
#include <memory>
#include <optional>
#include <string>

#include "mortality/clsGenericNaturalMortality.h"

class clsDualval;

// Natural mortality entered directly as one exact-or-uncertain rate, FixedM, strictly between
// 0.0001 and 100 per year.
class clsFixedNaturalMortality : public clsGenericNaturalMortality {
 public:
  clsFixedNaturalMortality();

  void Name(const std::string& name) override { name_ = name; }
  std::string Name() const override { return name_; }
  // The getter never returns an empty pointer; the setter shares the caller's object.
  const std::shared_ptr<clsDualval>& FixedM();
  void FixedM(std::shared_ptr<clsDualval> value);

  // The value block "Natural mortality rate".
  void ReadParameters(const std::string& FileName) override;
  bool WriteParameters(const std::string& FileName) override;
  // Copies Name and FixedM (by contents) into x.
  void Copy(clsFixedNaturalMortality& x);
  void Copy(clsGenericNaturalMortality& x) override;
  short Show() override;
  bool AllPropertiesEntered() override;
  void SetNothingEntered() override;
  void GenerateNewValues() override;
  double Mortality() override;
  std::optional<double> ComputedMortality() override;

 private:
  std::string name_;
  std::shared_ptr<clsDualval> fixedM_;
};
