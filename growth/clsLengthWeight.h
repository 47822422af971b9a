#pragma once
#include <memory>
#include <optional>
#include <string>

#include "parameters/Value.h"

class clsDualval;

// The length-weight relationship W = Alpha * L^Beta. Linfinity is the growth component's own
// object, used only to scale the dialog's preview. Nothing here traps errors.
class clsLengthWeight {
 public:
  clsLengthWeight();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }

  // The getters never return an empty pointer; a setter shares the caller's object.
  const std::shared_ptr<clsDualval>& Alpha();
  void Alpha(std::shared_ptr<clsDualval> value) { alpha_ = std::move(value); }
  const std::shared_ptr<clsDualval>& Beta();
  void Beta(std::shared_ptr<clsDualval> value) { beta_ = std::move(value); }
  void Linfinity(std::shared_ptr<clsDualval> value) { linfinity_ = std::move(value); }

  // The blocks "Alpha (Length-weight)" and "Beta (Length-weight)". Write returns false when a
  // block was not written whole.
  void ReadParameters(const std::string& FileName);
  bool WriteParameters(const std::string& FileName);
  // Copies Name and the values by contents into x, and shares this Linfinity with x.
  void Copy(clsLengthWeight& x);
  // The length-weight dialog: 0 cancelled, 2 altered, 3 not changed.
  short Show();
  bool AllPropertiesEntered();
  void SetNothingEntered();
  void GenerateNewValues();

  // An argument given replaces the component's value: a number, or a text holding one.
  double Weight(double Length, const std::optional<Value>& alpha = std::nullopt,
                const std::optional<Value>& beta = std::nullopt);

 private:
  const std::shared_ptr<clsDualval>& HeldLinfinity();

  std::string name_;
  std::shared_ptr<clsDualval> alpha_;
  std::shared_ptr<clsDualval> beta_;
  std::shared_ptr<clsDualval> linfinity_;
};
