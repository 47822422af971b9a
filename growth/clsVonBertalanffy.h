#pragma once
#include <memory>
#include <optional>
#include <string>

#include "parameters/Value.h"

class clsDualval;

// Von Bertalanffy growth: length at age from Linfinity, K and T0. The model hands this
// component's own Linfinity and K objects to the components that depend on them, so the values
// are shared, never copied. Nothing here traps errors: they all reach the caller.
class clsVonBertalanffy {
 public:
  clsVonBertalanffy();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }

  // The getters never return an empty pointer; a setter shares the caller's object.
  const std::shared_ptr<clsDualval>& Linfinity();
  void Linfinity(std::shared_ptr<clsDualval> value);
  const std::shared_ptr<clsDualval>& K();
  void K(std::shared_ptr<clsDualval> value);
  const std::shared_ptr<clsDualval>& T0();
  void T0(std::shared_ptr<clsDualval> value);

  // The blocks "Linfinity", "K" and "T0". Write returns false when a block was not written whole.
  void ReadParameters(const std::string& FileName);
  bool WriteParameters(const std::string& FileName);
  // Copies this component's Name and values (by contents) into x.
  void Copy(clsVonBertalanffy& x);
  // The growth dialog: 0 cancelled, 2 altered, 3 not changed.
  short Show();
  bool AllPropertiesEntered();
  void SetNothingEntered();
  void GenerateNewValues();

  // An argument given replaces the component's value: a number, or a text holding one.
  double Length(double Age, const std::optional<Value>& linfinity = std::nullopt,
                const std::optional<Value>& k = std::nullopt,
                const std::optional<Value>& t0 = std::nullopt);
  double Age(double Length, const std::optional<Value>& linfinity = std::nullopt,
             const std::optional<Value>& k = std::nullopt,
             const std::optional<Value>& t0 = std::nullopt);

 private:
  struct Parameters {
    double linfinity;
    double k;
    double t0;
  };
  Parameters Fix(const std::optional<Value>& linfinity, const std::optional<Value>& k,
                 const std::optional<Value>& t0);

  std::string name_;
  std::shared_ptr<clsDualval> linfinity_;
  std::shared_ptr<clsDualval> k_;
  std::shared_ptr<clsDualval> t0_;
};
