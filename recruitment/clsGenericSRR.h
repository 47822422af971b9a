#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "recruitment/SRRTypes.h"

class clsDualval;

// Which of SSB0 and R0 the user entered; the other is derived from the unfished stock.
enum SSB0orR0Type : std::int32_t {
  srNothingChosen = 0,
  srEnterSSB0 = 1,
  srEnterR0 = 2,
};

// One of a relationship's values with the name of the part it plays ("Alpha", "Steepness",
// "R0"); a run's records and the individual-fish run keep their flags and values by that name.
struct SRRValue {
  const char* name;
  std::shared_ptr<clsDualval> value;
};
using SRRValues = std::vector<SRRValue>;

// Runs one statement of a scenario; the caller decides where a refused value is logged.
using SRRStep = std::function<void(const std::function<void()>&)>;

// The interface through which the dispatcher and the model drive every stock-recruitment
// relationship. Callers use the public members; a relationship answers through the protected
// clsGenericSRR_ members, so that its own members of the same names (R0 as a value object,
// Recruitment with overriding arguments) stay its own. Units: recruits and tonnes.
// The class can be created; called on itself, every member raises the fatal error.
class clsGenericSRR {
 public:
  virtual ~clsGenericSRR() = default;

  void Name(const std::string& name) { clsGenericSRR_Name(name); }
  std::string Name() { return clsGenericSRR_Name(); }
  double R0() { return clsGenericSRR_R0(); }
  double SSB0() { return clsGenericSRR_SSB0(); }
  void ReadParameters(const std::string& FileName) { clsGenericSRR_ReadParameters(FileName); }
  void WriteParameters(const std::string& FileName) { clsGenericSRR_WriteParameters(FileName); }
  // x must be a relationship of the same class; another fails with error 13.
  void Copy(clsGenericSRR& x) { clsGenericSRR_Copy(x); }
  short Show() { return clsGenericSRR_Show(); }
  bool AllPropertiesEntered() { return clsGenericSRR_AllPropertiesEntered(); }
  void SetNothingEntered() { clsGenericSRR_SetNothingEntered(); }
  void GenerateNewValues() { clsGenericSRR_GenerateNewValues(); }
  // Whether GenerateNewValues can give a value other than its mean.
  bool UsesRandomness() { return clsGenericSRR_UsesRandomness(); }
  // From the stored values (the current draws), never from overriding arguments.
  double Recruitment(double SSB) { return clsGenericSRR_Recruitment(SSB); }
  // Where the curve meets the replacement line through (SSBarb, Rarb); (0, 0) when it does not
  // at a positive stock.
  void Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil) {
    clsGenericSRR_Equilibrium(Rarb, SSBarb, Requil, SSBequil);
  }
  // Sets R0 and SSB0 on the unfished replacement line; True when both are then above 0.
  bool FindSetSSB0R0(double Rarb, double SSBarb) {
    return clsGenericSRR_FindSetSSB0R0(Rarb, SSBarb);
  }

  // Asked of every kind alike, so that no caller needs to know which kind it holds.
  virtual SRRTypes Type() const;
  // The parameters of its curve besides R0 and SSB0: Alpha and Beta, or its shape parameter.
  virtual SRRValues Parameters();
  // R0 and SSB0, of which FindSetSSB0R0 derives one or both.
  virtual SRRValues UnfishedValues();
  // The values a user may make uncertain, in the order the individual-fish run takes them.
  virtual SRRValues UncertainValues();
  // Its values of a new model, each statement run through `step`.
  virtual void DefaultParameters(const SRRStep& step);
  // The parameters, then R0 and SSB0: the order in which reading them draws them.
  SRRValues Values();

 protected:
  virtual void clsGenericSRR_Name(const std::string& name);
  virtual std::string clsGenericSRR_Name();
  virtual double clsGenericSRR_R0();
  virtual double clsGenericSRR_SSB0();
  virtual void clsGenericSRR_ReadParameters(const std::string& FileName);
  virtual void clsGenericSRR_WriteParameters(const std::string& FileName);
  virtual void clsGenericSRR_Copy(clsGenericSRR& x);
  virtual short clsGenericSRR_Show();
  virtual bool clsGenericSRR_AllPropertiesEntered();
  virtual void clsGenericSRR_SetNothingEntered();
  virtual void clsGenericSRR_GenerateNewValues();
  virtual bool clsGenericSRR_UsesRandomness();
  virtual double clsGenericSRR_Recruitment(double SSB);
  virtual void clsGenericSRR_Equilibrium(double Rarb, double SSBarb, double& Requil,
                                         double& SSBequil);
  virtual bool clsGenericSRR_FindSetSSB0R0(double Rarb, double SSBarb);
};
