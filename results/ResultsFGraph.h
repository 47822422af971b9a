#pragma once
#include <vector>

#include "errors/Trap.h"

namespace platform {
class GraphControl;
}

namespace yearfgraph {

// The step graph of F in years 0 to numYears, labelled by year with "Eqm" on the first, drawn and
// shown. A failing step is logged at `site` and the drawing goes on.
void Draw(platform::GraphControl& graph, const std::vector<double>& F, long numYears,
          const errors::TrapSite& site);

}  // namespace yearfgraph
