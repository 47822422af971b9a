#pragma once
#include <memory>

#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/engine/SimulationValues.h"
#include "mortality/clsNaturalMortality.h"
#include "recruitment/clsSRR.h"
#include "stock/clsSeasons.h"

namespace enginetest {

// The components of a model, with exact values: a small stock by default.
struct Stock {
  Stock();
  engine::ModelComponents Components();
  engine::SimulationValues Take() { return engine::SimulationValues::Take(Components()); }

  void SetSeasons(long numDelts, long startFishing, long endFishing, long startSpawn,
                  long endSpawn);
  void SetM(double m);
  void SetAges(double tc, double tm);
  void SetGrowth(double linfinity, double k, double t0);
  void SetLengthWeight(double alpha, double beta);
  void UseConstant(double r0, double cv = 0);
  void UseSteepness(double steepness, double r0, double cv = 0);
  // The values of the default parameter set, drawn at their means.
  void UseDefaults();

  clsSeasons seasons;
  clsNaturalMortality mortality;
  std::shared_ptr<clsVonBertalanffy> growth = std::make_shared<clsVonBertalanffy>();
  clsAgesAndLengths ages;
  clsLengthWeight lengthWeight;
  clsSRR srr;
  long maximumAge = 2;
};

}  // namespace enginetest
