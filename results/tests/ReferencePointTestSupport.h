/*
 * Builds filled-in result states, targets and graph lookups for the reference-point window tests.
 * Each state builder calls NumSimulations before writing simulations 1 to n, because the
 * per-simulation setters are indexed from 1. Every quantity is a fixed multiple of its
 * simulation's value, and each unexploited state holds the same values for every simulation, so a
 * test can predict every number a graph shows.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/GraphControl.h"
#include "results/clsTargets.h"
#include "results/clsYPRState.h"
#include "results/clsYPRZeroState.h"
#include "results/clsYieldState.h"
#include "results/clsYieldZeroState.h"
#include "results/frmReferencePointResults.h"
#include "testsupport/Seams.h"

namespace resultstests {

// A yield state whose every quantity of simulation i is `values[i - 1]` times the quantity's own
// factor (F 1, yield 10, recruitment 100, SSB 1000, fishable 2000, total 3000).
inline std::shared_ptr<clsYieldState> YieldState(const std::vector<double>& values) {
  auto state = std::make_shared<clsYieldState>();
  // The size is set before any setter runs. Element i - 1 of values feeds simulation i, and an
  // empty vector gives a state with zero simulations.
  state->NumSimulations(static_cast<long>(values.size()));
  for (long i = 1; i <= static_cast<long>(values.size()); ++i) {
    const double v = values[static_cast<std::size_t>(i - 1)];
    state->F(i, v);
    state->Yield(i, 10 * v);
    state->Recruitment(i, 100 * v);
    state->SSB(i, 1000 * v);
    state->FishableBiomass(i, 2000 * v);
    state->TotalBiomass(i, 3000 * v);
  }
  return state;
}

// Per-recruit counterpart with no recruitment: for v = 0.2, F is 0.2, yield 0.02, SSB 0.04,
// fishable biomass 0.06 and total biomass 0.08.
inline std::shared_ptr<clsYPRState> YPRState(const std::vector<double>& values) {
  auto state = std::make_shared<clsYPRState>();
  state->NumSimulations(static_cast<long>(values.size()));
  for (long i = 1; i <= static_cast<long>(values.size()); ++i) {
    const double v = values[static_cast<std::size_t>(i - 1)];
    state->F(i, v);
    state->Yield(i, 0.1 * v);
    state->SSB(i, 0.2 * v);
    state->FishableBiomass(i, 0.3 * v);
    state->TotalBiomass(i, 0.4 * v);
  }
  return state;
}

// Unexploited values: R0 200, SSB0 4000, fishable 8000, total 12000 in every simulation.
inline std::shared_ptr<clsYieldZeroState> YieldZero(long n) {
  auto state = std::make_shared<clsYieldZeroState>();
  state->NumSimulations(n);
  for (long i = 1; i <= n; ++i) {
    state->R0(i, 200);
    state->SSB0(i, 4000);
    state->FishableBiomass0(i, 8000);
    state->TotalBiomass0(i, 12000);
  }
  return state;
}

// Per-recruit unexploited values are SSB0 0.5, fishable 1 and total 2 in every simulation, and no
// R0 is set.
inline std::shared_ptr<clsYPRZeroState> YPRZero(long n) {
  auto state = std::make_shared<clsYPRZeroState>();
  state->NumSimulations(n);
  for (long i = 1; i <= n; ++i) {
    state->SSB0(i, 0.5);
    state->FishableBiomass0(i, 1);
    state->TotalBiomass0(i, 2);
  }
  return state;
}

// The window tests expect these numbers in the captions, for example "Target spawning biomass 0.4"
// and "F0.5".
inline std::shared_ptr<clsTargets> Targets() {
  auto targets = std::make_shared<clsTargets>();
  targets->SSBTarget = 0.4;
  targets->FishableBiomassTarget = 0.3;
  targets->TotalBiomassTarget = 0.35;
  targets->Value0ptX = 0.5;
  return targets;
}

inline platform::GraphControl& GraphOf(frmReferencePointResults& form, const char* name) {
  // The graph is found among the form's children by its object name, through the test seam.
  auto* graph = testsupport::ChildAs<platform::GraphControl>(form, name);
  return *graph;
}

// Only each note's text is kept, in the graph's order, so a test can compare the result with a
// vector such as {"Infinite F: 3"}.
inline std::vector<std::string> NotesOf(const platform::GraphControl& graph) {
  std::vector<std::string> notes;
  for (const auto& note : graph.Notes()) notes.push_back(note.text);
  return notes;
}

}  // namespace resultstests
