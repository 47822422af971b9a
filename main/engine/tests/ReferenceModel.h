#pragma once
#include <vector>

#include "main/engine/tests/EngineFixture.h"

namespace enginetest {

// The state calculation written out step by step from the components, each value recomputed
// where it is used: what the engine's hoisted loops must reproduce bit for bit.
struct ReferenceState {
  std::vector<double> numbers;
  double ssb = 0;
  double fishable = 0;
  double total = 0;
  double yield = 0;
};

ReferenceState ReferenceAtF(Stock& stock, double F, double R);
ReferenceState ReferenceAtZero(Stock& stock, double R);

}  // namespace enginetest
