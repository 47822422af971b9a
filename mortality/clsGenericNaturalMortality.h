#pragma once
#include <optional>
#include <string>

// One method of natural mortality. Used on its own, every member fails with object-error base +
// 2002: it is only the interface that the methods implement.
class clsGenericNaturalMortality {
 public:
  virtual ~clsGenericNaturalMortality() = default;

  // Write returns false when a block was not written whole.
  virtual bool WriteParameters(const std::string& FileName);
  virtual void ReadParameters(const std::string& FileName);
  virtual void Name(const std::string& name);
  virtual std::string Name() const;
  // M per year for the current values, 0 when it cannot be computed (the failure is logged).
  virtual double Mortality();
  // M when it could be computed; nothing when it could not, logged as Mortality logs it, so that a
  // calculation never takes a failure for a rate of 0.
  virtual std::optional<double> ComputedMortality();
  // The method's dialog: 0 cancelled, 2 altered, 3 not changed.
  virtual short Show();
  virtual bool AllPropertiesEntered();
  virtual void SetNothingEntered();
  virtual void GenerateNewValues();
  // Copies this method's values into x, which must be of the same method; otherwise error 13.
  virtual void Copy(clsGenericNaturalMortality& x);
};
