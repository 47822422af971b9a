/*
 * Forwards the model's reference-point searches to the engine, each with an Evaluator built from
 * this model. The two searches that also report recruitment pass Evaluator(true); the two
 * per-recruit searches pass Evaluator(false). Every result comes back only through the reference
 * parameters.
 */
#include "main/engine/PopulationModel.h"
#include "main/engine/ReferencePoints.h"
#include "main/model/clsSimpleModel.h"

void clsSimpleModel::CalculateMSY(double& Fmsy, double& MSY, double& SSB, double& FishableBiomass,
                                  double& TotalBiomass, double& Rmsy) {
  // The engine writes Fmsy, MSY, and the biomasses and recruitment at that point into the caller's
  // variables.
  engine::CalculateMSY(Evaluator(true), Fmsy, MSY, SSB, FishableBiomass, TotalBiomass, Rmsy);
}

void clsSimpleModel::BiomassTargetFind(const clsStockState& ZeroState, double BiomassTarget,
                                       std::int32_t BiomassType, double& F, double& Yield,
                                       double& SSB, double& FishableBiomass, double& TotalBiomass,
                                       double& Recruitment) {
  engine::BiomassTargetFind(Evaluator(true), ZeroState, BiomassTarget, BiomassType, F, Yield, SSB,
                            FishableBiomass, TotalBiomass, Recruitment);
}

void clsSimpleModel::YPRBiomassTargetFind(double BiomassTarget, std::int32_t BiomassType, double& F,
                                          double& Yield, double& SSB, double& FishableBiomass,
                                          double& TotalBiomass) {
  // This is a per-recruit search, so no recruitment is returned, unlike BiomassTargetFind.
  engine::YPRBiomassTargetFind(Evaluator(false), BiomassTarget, BiomassType, F, Yield, SSB,
                               FishableBiomass, TotalBiomass);
}

void clsSimpleModel::FNoughtPoint(double F0x, double& F, double& Yield, double& SSB,
                                  double& FishableBiomass, double& TotalBiomass) {
  engine::FNoughtPoint(Evaluator(false), F0x, F, Yield, SSB, FishableBiomass, TotalBiomass);
}
