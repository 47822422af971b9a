#pragma once
#include <cstdint>

// The kinds of stock-recruitment relationship, as the parameter file stores them.
enum SRRTypes : std::int32_t {
  srrNone = 0,
  srrBevHoltStandard = 1,
  srrBevHoltSteepness = 2,
  srrRickerStandard = 3,
  srrRickerMaximum = 4,
  srrConstantStandard = 5,
};
