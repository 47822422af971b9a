#pragma once
#include <memory>
#include <string>

class clsDualval;
class clsFixedNaturalMortality;
class clsNaturalMortality;

// The natural-mortality component seen as a fixed rate. Each member performs the same member of
// the selected method while the component's type is the fixed rate; on another type Name and
// FixedM log object-error base + 2272 and return nothing, the others raise it.
class FixedMortalityView {
 public:
  explicit FixedMortalityView(clsNaturalMortality& owner) : owner_(owner) {}

  void Name(const std::string& name);
  std::string Name();
  void FixedM(std::shared_ptr<clsDualval> value);
  std::shared_ptr<clsDualval> FixedM();
  void ReadParameters(const std::string& FileName);
  bool WriteParameters(const std::string& FileName);
  void Copy(clsFixedNaturalMortality& x);
  short Show();
  bool AllPropertiesEntered();
  void SetNothingEntered();
  void GenerateNewValues();
  double Mortality();

 private:
  clsFixedNaturalMortality& Method();

  clsNaturalMortality& owner_;
};
