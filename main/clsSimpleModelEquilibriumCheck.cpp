#include "main/clsSimpleModel.h"

// Until the population calculations exist, every complete parameter set passes this check.
bool clsSimpleModel::UnexploitedEquilibriumPossible() { return true; }
