#include <cmath>

#include "main/engine/EngineTraps.h"
#include "main/engine/Minimisation.h"
#include "main/engine/PopulationModel.h"
#include "main/engine/ReferencePoints.h"
#include "recruitment/SRRSupport.h"

namespace engine {
namespace {

constexpr double kStep = 1e-8;
constexpr double kTolerance = 1e-8;
// A point beyond this is no answer a caller could use.
constexpr double kHighestF = 100;

}  // namespace

// The two points straddle F by half the step each; the result depends on the rounding of this
// very arithmetic, so it stays as it is.
double YieldPerRecruitSlope(PopulationModel& model, double F) {
  const double h = kStep / 2;
  const double lower = model.YieldPerRecruit(F - h);
  const double upper = model.YieldPerRecruit(F + h);
  return (upper - lower) / kStep;
}

double F0XDifference(PopulationModel& model, double F, double GradAtNought, double F0x) {
  // Near the origin the ratio of the slopes is 1.
  if (F <= kStep) return 1 - F0x;
  double difference = 0;
  Trapped("FUNCTION", "F0XDifference", [&] {
    difference = std::fabs(srr::Quotient(YieldPerRecruitSlope(model, F), GradAtNought) - F0x);
  });
  return difference;
}

void FNoughtPoint(PopulationModel& model, double F0x, double& F, double& Yield, double& SSB,
                  double& FishableBiomass, double& TotalBiomass) {
  auto step = [](auto&& body) { Trapped("SUB", "FNoughtPoint", body); };
  // A forward difference from F = 0, where there is no yield.
  double GradAtNought = 0;
  step([&] { GradAtNought = model.YieldPerRecruit(kStep) / kStep; });
  double Fup = 0;
  step([&] { Fup = model.MaxSearchF(); });
  Minimum point;
  // A slope at the bound still steeper than the one sought puts the point beyond the bound.
  if (!(F0x * GradAtNought < YieldPerRecruitSlope(model, Fup))) {
    const Objective difference = [&](double at) {
      return F0XDifference(model, at, GradAtNought, F0x);
    };
    point =
        Search(difference, 0, kStep, 1, difference(kStep), kTolerance, "YperRmnbrak", "YperRBrent");
  }
  if (!point.Found || point.X > kHighestF) {
    F = Yield = SSB = FishableBiomass = TotalBiomass = -1;
    return;
  }
  F = point.X;
  step([&] { Yield = model.YieldPerRecruit(F, &SSB, &FishableBiomass, &TotalBiomass); });
}

}  // namespace engine
