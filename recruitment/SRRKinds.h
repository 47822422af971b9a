#pragma once
#include <memory>
#include <span>

#include "recruitment/SRRTypes.h"

class clsGenericSRR;

namespace srr {

// One kind of stock-recruitment relationship: all that the component, the model and the results
// need to know of it besides what the relationship answers itself.
struct Kind {
  SRRTypes type;
  // The name of its block in a parameter file, which is also the relationship's Name.
  const char* block;
  // How the tables of a run's parameters name it.
  const char* title;
  // Added to the explanation of "no equilibrium" where one of its parameters is the likely cause;
  // nullptr where the cause is not clear.
  const char* noEquilibriumRemedy;
  std::shared_ptr<clsGenericSRR> (*create)();
};

// Every kind, in the order of their blocks in a parameter file.
std::span<const Kind> Kinds();
// The position of a type in Kinds(); -1 for the type none and for a number that is no kind.
int IndexOf(long type);
// The row of a type; nullptr for the type none and for a number that is no kind.
const Kind* KindOf(long type);

}  // namespace srr
