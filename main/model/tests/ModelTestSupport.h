#pragma once
#include "equilibrium/clsFishery.h"
#include "main/model/clsSimpleModel.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "parameters/clsDualval.h"

namespace modeltest {

// The model as the main window starts it: everything cleared, the growth values shared.
inline void StartUp(clsSimpleModel& model) {
  model.SetNothingEntered();
  model.DefaultLinks();
}

// A complete, consistent parameter set with nothing drawn: the default scenario with a fishery
// and an exact natural mortality.
inline void Consistent(clsSimpleModel& model) {
  StartUp(model);
  model.DefaultParameters();
  model.Fishery()->Species("Cod");
  model.Fishery()->Description("Trawl");
  model.NaturalMortality()->FixedNaturalMortality()->FixedM()->Value(0.065);
}

}  // namespace modeltest
