#pragma once
#include <optional>
#include <string>

#include "parameters/Value.h"

class clsConstantFishing;
class clsFishing;

// The fishing dispatcher seen as a constant-F strategy. Each member performs the same member of
// the dispatcher's strategy while its type is constant F; on another type Copy and
// SetNothingEntered raise object-error base + 2272 and the others base + 2308. Nothing is trapped.
class ConstantFishingView {
 public:
  explicit ConstantFishingView(clsFishing& owner) : owner_(owner) {}

  void Name(const std::string& name);
  std::string Name();
  void F(double value);
  double F();
  void ReadParameters(const std::string& FileName);
  bool WriteParameters(const std::string& FileName);
  void Copy(clsConstantFishing& x);
  void Copy(clsFishing& x);
  short Show();
  bool AllPropertiesEntered();
  void SetNothingEntered();
  double FishingMortality(const std::optional<Value>& F = std::nullopt);

 private:
  clsConstantFishing& Strategy(long refusal);

  clsFishing& owner_;
};
