#pragma once
#include <cstdint>

class clsStockState;

namespace engine {

class PopulationModel;

// The reference points of one simulation, each the F that minimises an objective over the
// population model alone: one simulation's set can run on a worker thread with its own model.
// An output of -1 means that no point was found.

// The maximum of the equilibrium yield over F up to the search bound. When the yield still rises
// there, or the search finds no maximum, Fmsy is -1 and the rest are the equilibrium at F = 1e9
// (the fishable biomass 0).
void CalculateMSY(PopulationModel& model, double& Fmsy, double& MSY, double& SSB,
                  double& FishableBiomass, double& TotalBiomass, double& Rmsy);

// The F at which the equilibrium biomass of BiomassType (0 SSB, 1 fishable, 2 total) is the
// fraction BiomassTarget of that of ZeroState, the unexploited state at R0.
void BiomassTargetFind(PopulationModel& model, const clsStockState& ZeroState, double BiomassTarget,
                       std::int32_t BiomassType, double& F, double& Yield, double& SSB,
                       double& FishableBiomass, double& TotalBiomass, double& Recruitment);

// The same target per recruit, without the stock-recruitment relationship.
void YPRBiomassTargetFind(PopulationModel& model, double BiomassTarget, std::int32_t BiomassType,
                          double& F, double& Yield, double& SSB, double& FishableBiomass,
                          double& TotalBiomass);

// The F at which the slope of yield per recruit is the fraction F0x of the slope at the origin:
// Fmax for 0, F0.1 for 0.1. The outputs are per recruit.
void FNoughtPoint(PopulationModel& model, double F0x, double& F, double& Yield, double& SSB,
                  double& FishableBiomass, double& TotalBiomass);

// The objectives of the searches.
double BiomassTargetDifference(PopulationModel& model, double F, double Biomass0,
                               double BiomassTarget, std::int32_t BiomassType, double& REquil,
                               double& SignedDifference);
double YPRBiomassTargetDifference(PopulationModel& model, double F, double Biomass0,
                                  double BiomassTarget, std::int32_t BiomassType,
                                  double& SignedDifference);
double F0XDifference(PopulationModel& model, double F, double GradAtNought, double F0x);
// The slope of yield per recruit at F: a central difference over 1e-8.
double YieldPerRecruitSlope(PopulationModel& model, double F);

}  // namespace engine
