#pragma once
#include <optional>
#include <string>

#include "parameters/Value.h"

class clsFishing;

// One strategy for the fishing mortality rate F. Used on its own, every member fails with
// object-error base + 2002: it is only the interface that the strategies implement.
class clsGenericFishing {
 public:
  virtual ~clsGenericFishing() = default;

  // False when the block was not written whole.
  virtual bool WriteParameters(const std::string& FileName);
  virtual void ReadParameters(const std::string& FileName);
  virtual void Name(const std::string& name);
  virtual std::string Name() const;
  // Sets F first when an argument is given; then the strategy's F.
  virtual double FishingMortality(const std::optional<Value>& F = std::nullopt);
  // The strategy's dialog: 0 cancelled, 2 altered, 3 not changed.
  virtual short Show();
  virtual bool AllPropertiesEntered() const;
  virtual void SetNothingEntered();
  // Copies into x, which must offer the constant-F interface (a dispatcher offers it through its
  // strategy); any other object raises error 13.
  virtual void Copy(clsGenericFishing& x);
  virtual void Copy(clsFishing& x);
};
