#include "main/engine/SimulationDraw.h"
#include "main/model/clsSimpleModel.h"

// The draw computes the same age; one implementation serves both.
std::int32_t clsSimpleModel::MaxAge(clsNaturalMortality& objMortality, bool* MaxAgeChanged) {
  return static_cast<std::int32_t>(engine::MaxAge(objMortality, *AgesAndLengths(), MaxAgeChanged));
}
