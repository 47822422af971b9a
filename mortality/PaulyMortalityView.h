#pragma once
#include <memory>
#include <optional>
#include <string>

#include "parameters/Value.h"

class clsDualval;
class clsNaturalMortality;
class clsPaulyNaturalMortality;

// The natural-mortality component seen as Pauly's equation. Each member performs the same member
// of the selected method while the component's type is Pauly's; on another type it raises
// object-error base + 2272.
class PaulyMortalityView {
 public:
  explicit PaulyMortalityView(clsNaturalMortality& owner) : owner_(owner) {}

  void Name(const std::string& name);
  std::string Name();
  void Linfinity(std::shared_ptr<clsDualval> value);
  std::shared_ptr<clsDualval> Linfinity();
  void K(std::shared_ptr<clsDualval> value);
  std::shared_ptr<clsDualval> K();
  void Temperature(std::shared_ptr<clsDualval> value);
  std::shared_ptr<clsDualval> Temperature();
  void ReadParameters(const std::string& FileName);
  bool WriteParameters(const std::string& FileName);
  void Copy(clsPaulyNaturalMortality& x);
  short Show();
  bool AllPropertiesEntered();
  void SetNothingEntered();
  void GenerateNewValues();
  double Mortality(const std::optional<Value>& temperature = std::nullopt,
                   const std::optional<Value>& linfinity = std::nullopt,
                   const std::optional<Value>& k = std::nullopt);

 private:
  clsPaulyNaturalMortality& Method();

  clsNaturalMortality& owner_;
};
