#include <cmath>

#include "fishing/clsCatchRecord.h"
#include "main/engine/EngineTraps.h"
#include "main/engine/Minimisation.h"
#include "main/engine/PopulationModel.h"
#include "main/engine/ReferencePoints.h"
#include "stock/clsStockState.h"

namespace engine {
namespace {

constexpr double kStart = 1e-7;
constexpr double kTolerance = 1e-7;
// Practically infinite fishing mortality: every fish is caught in its first fished time step.
constexpr double kUnboundedF = 1e9;

}  // namespace

void CalculateMSY(PopulationModel& model, double& Fmsy, double& MSY, double& SSB,
                  double& FishableBiomass, double& TotalBiomass, double& Rmsy) {
  auto step = [](auto&& body) { Trapped("SUB", "CalculateMSY", body); };
  double Fup = 0;
  step([&] { Fup = model.MaxSearchF(); });
  double ssb = 0, r = 0, above = 0, atBound = 0, fb = 0;
  step([&] { above = model.CalculateEquilibrium(Fup + 1e-8, ssb, r); });
  step([&] { atBound = model.CalculateEquilibrium(Fup, ssb, r); });
  Minimum maximum;
  // A yield still rising at the bound has its maximum beyond the range searched.
  if (!(atBound < above)) {
    step([&] { fb = -model.CalculateEquilibrium(kStart, ssb, r); });
    double recruitment = 0;
    const Objective minusYield = [&](double F) {
      return -model.CalculateEquilibrium(F, ssb, recruitment);
    };
    if (fb != 0) {
      maximum = Search(minusYield, 0, kStart, 0, fb, kTolerance, "CalcMSYmnBrak", "CalcMSYBrent");
    }
    if (maximum.Found) Rmsy = recruitment;
  }
  clsStockState state;
  clsCatchRecord catches;
  if (maximum.Found) {
    Fmsy = maximum.X;
    MSY = -maximum.Value;
    step([&] { model.InitStockStateAtF(Fmsy, Rmsy, state, catches); });
    SSB = state.SSB();
    FishableBiomass = state.FishableBiomass();
    TotalBiomass = state.TotalBiomass();
    return;
  }
  // The supremum of the equilibrium yield: its limit as F grows without bound.
  Fmsy = kUnboundedF;
  step([&] { MSY = model.CalculateEquilibrium(kUnboundedF, SSB, Rmsy); });
  step([&] { model.InitStockStateAtF(kUnboundedF, Rmsy, state, catches); });
  SSB = state.SSB();
  TotalBiomass = state.TotalBiomass();
  FishableBiomass = 0;
  Fmsy = -1;
}

}  // namespace engine
