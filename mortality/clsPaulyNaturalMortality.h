#pragma once
#include <memory>
#include <optional>
#include <string>

#include "mortality/clsGenericNaturalMortality.h"
#include "parameters/Value.h"

class clsDualval;

// Natural mortality from Pauly's empirical equation: the environmental temperature and the von
// Bertalanffy Linfinity and K. The model hands over the growth component's Linfinity and K, so
// growth and mortality always see the same values.
class clsPaulyNaturalMortality : public clsGenericNaturalMortality {
 public:
  clsPaulyNaturalMortality();

  void Name(const std::string& name) override { name_ = name; }
  std::string Name() const override { return name_; }
  // The getters never return an empty pointer; a setter shares the caller's object. Linfinity and
  // K handed over this way belong to their giver, which draws them.
  const std::shared_ptr<clsDualval>& Linfinity();
  void Linfinity(std::shared_ptr<clsDualval> value);
  const std::shared_ptr<clsDualval>& K();
  void K(std::shared_ptr<clsDualval> value);
  const std::shared_ptr<clsDualval>& Temperature();
  void Temperature(std::shared_ptr<clsDualval> value);

  // The value blocks of Temperature, Linfinity and K; errors reach the caller.
  void ReadParameters(const std::string& FileName) override;
  bool WriteParameters(const std::string& FileName) override;
  // Copies Name and the three values by contents into x, also into x's shared Linfinity and K.
  void Copy(clsPaulyNaturalMortality& x);
  void Copy(clsGenericNaturalMortality& x) override;
  short Show() override;
  bool AllPropertiesEntered() override;
  // Resets the temperature only: Linfinity and K belong to growth once handed over.
  void SetNothingEntered() override;
  // Draws the temperature, and Linfinity and K unless they were handed over: their owner draws
  // them once per simulation, and they must stay the values drawn there.
  void GenerateNewValues() override;

  // An argument given replaces the object's value for this computation (a number, or a text
  // holding one). A failed check is logged and the computation goes on with the value in hand.
  double Mortality(const std::optional<Value>& temperature,
                   const std::optional<Value>& linfinity = std::nullopt,
                   const std::optional<Value>& k = std::nullopt);
  double Mortality() override;
  // As Mortality(), but nothing when any check or step failed.
  std::optional<double> ComputedMortality() override;

 private:
  struct Result {
    double m = 0;
    bool computed = true;
  };
  Result Evaluate(const std::optional<Value>& temperature, const std::optional<Value>& linfinity,
                  const std::optional<Value>& k);

  std::string name_;
  std::shared_ptr<clsDualval> temperature_;
  std::shared_ptr<clsDualval> linfinity_;
  std::shared_ptr<clsDualval> k_;
  bool linfinityHandedOver_ = false;
  bool kHandedOver_ = false;
};
