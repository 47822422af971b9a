/*
 * Connects the model's components to an engine state that runs the population, yield and
 * equilibrium calculations. The state is created on first use and holds the population model, the
 * values it reads and the yearly projection. Evaluator rebuilds those values from the components
 * on every call. It keeps the copied stock-recruitment relationship unless relationshipCurrent_ is
 * false, no copy is held, or the type differs. Calls that change the relationship's state or draw
 * new values clear relationshipCurrent_, so the next evaluation with a relationship copies it
 * again.
 */
#include "errors/ErrorCapture.h"
#include "fishing/clsCatchRecord.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "main/engine/PopulationModel.h"
#include "main/engine/SimulationDraw.h"
#include "main/engine/SimulationValues.h"
#include "main/engine/YearlyProjection.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/model/clsSimpleModel.h"
#include "mortality/clsNaturalMortality.h"
#include "recruitment/clsSRR.h"
#include "stock/clsSeasons.h"
#include "stock/clsStockState.h"

// The population model is built on values, so Evaluator assigns into values rather than replacing
// the state.
struct clsSimpleModel::EngineState {
  engine::SimulationValues values;
  engine::PopulationModel model{values};
  engine::YearlyProjection projection;
};

engine::ModelComponents clsSimpleModel::Components() {
  // The flag is saved and restored around the accessors, so building the components never changes
  // whether the copy counts as current.
  const bool current = relationshipCurrent_;
  engine::ModelComponents components{*Seasons(),        *NaturalMortality(), *AgesAndLengths(),
                                     *VonBertalanffy(), *LengthWeight(),     *SRR(),
                                     maximumAge_};
  relationshipCurrent_ = current;
  return components;
}

engine::PopulationModel& clsSimpleModel::Evaluator(bool withRelationship) {
  if (!engine_) engine_ = std::make_shared<EngineState>();
  const engine::ModelComponents components = Components();
  // The cheap values are always read afresh, so a change made anywhere is seen at once.
  engine::SimulationValues fresh = engine::SimulationValues::Take(components, false);
  // The held copy is taken out first; when no new copy is needed, it goes back unchanged.
  std::unique_ptr<clsSRR> relationship = std::move(engine_->values.SRR);
  // A copy is made when it is stale, absent or of another type; switching SRRType, for example,
  // makes the old copy mismatch.
  if (withRelationship && (!relationshipCurrent_ || !relationship ||
                           relationship->SRRType() != components.SRR.SRRType())) {
    relationship = engine::CopyOfRelationship(components.SRR);
    relationshipCurrent_ = true;
  }
  fresh.SRR = std::move(relationship);
  engine_->values = std::move(fresh);
  return engine_->model;
}

bool clsSimpleModel::InitStockStateAtF(double F, double R, clsStockState& state,
                                       clsCatchRecord& catches) {
  return Evaluator(false).InitStockStateAtF(F, R, state, catches);
}

bool clsSimpleModel::InitStockStateAtZero(double R, clsStockState& state) {
  return Evaluator(false).InitStockStateAtZero(R, state);
}

double clsSimpleModel::MeanMassDuringDelt(double z, double stepsLived, long nd) {
  return Evaluator(false).MeanMassDuringDelt(z, stepsLived, nd);
}

double clsSimpleModel::MaxSearchF() { return Evaluator(false).MaxSearchF(); }

double clsSimpleModel::MassAtAge(double age) { return Evaluator(false).MassAtAge(age); }

double clsSimpleModel::YieldPerRecruit(double F, double* SSB, double* FishableBiomass,
                                       double* TotalBiomass) {
  return Evaluator(false).YieldPerRecruit(F, SSB, FishableBiomass, TotalBiomass);
}

double clsSimpleModel::CalculateEquilibrium(double dblF, double& dblSSBEquil, double& dblREquil,
                                            clsStockState* objStock, clsCatchRecord* objCatches) {
  return Evaluator(true).CalculateEquilibrium(dblF, dblSSBEquil, dblREquil, objStock, objCatches);
}

void clsSimpleModel::EqmYieldvF(double F, double& Yield, double& r, double& SSB,
                                double* FishableBiomass, double* TotalBiomass) {
  Evaluator(true).EqmYieldvF(F, Yield, r, SSB, FishableBiomass, TotalBiomass);
}

bool clsSimpleModel::EquilNoFishing(clsStockState& ZeroState, double* SSB, double* FishableBiomass,
                                    double* TotalBiomass, double* Recruitment) {
  engine::PopulationModel& model = Evaluator(false);
  // Runs without a copied relationship and hands over the component's own SRR, which takes the
  // results.
  const bool ok = model.EquilNoFishing(Components().SRR, ZeroState, SSB, FishableBiomass,
                                       TotalBiomass, Recruitment);
  // The relationship now holds this simulation's SSB0 and R0: the copy is taken here, so that
  // any draw it settles comes at the same point of every run.
  relationshipCurrent_ = false;
  // Makes the new copy straight away rather than at the next evaluation with a relationship.
  Evaluator(true);
  return ok;
}

bool clsSimpleModel::UnexploitedRecruitment(clsStockState& ZeroState, double& r0, bool& built) {
  engine::PopulationModel& model = Evaluator(false);
  const errors::ErrorCapture* capture = errors::CurrentErrorCapture();
  // The count of captured lines before the call; with no capture it is zero.
  const std::size_t lines = capture != nullptr ? capture->Lines().size() : 0;
  const bool ok = model.UnexploitedRecruitment(Components().SRR, ZeroState, r0);
  // Lines logged so far may be followed by the state's own: they are written in EquilNoFishing's
  // order only if the state is built here.
  built = ok && (capture == nullptr || capture->Lines().size() != lines);
  // The state is then initialised from the r0 just found.
  if (built) model.InitStockStateAtZero(r0, ZeroState);
  relationshipCurrent_ = false;
  Evaluator(true);
  return ok;
}

bool clsSimpleModel::GenerateNewValues() {
  // Passes the current maximum age in and receives the one the draw settles.
  long oldest = maximumAge_;
  const short percent = PercentLinfinity()->Value();
  const bool drawn = engine::GenerateNewValues(Components(), percent, oldest);
  maximumAge_ = static_cast<std::int32_t>(oldest);
  // Newly drawn values make the copied relationship stale.
  relationshipCurrent_ = false;
  return drawn;
}

engine::SimulationValues clsSimpleModel::TakeSimulationValues(bool withRelationship) {
  return engine::SimulationValues::Take(Components(), withRelationship);
}

engine::SimulationValues clsSimpleModel::TakeEquilibriumValues() {
  // Without a current copy held, a full fresh take is returned instead.
  if (!engine_ || !relationshipCurrent_ || !engine_->values.SRR) return TakeSimulationValues(true);
  engine::SimulationValues values = engine::SimulationValues::Take(Components(), false);
  // Moves the copy out, leaving the engine without one, so the flag must be cleared.
  values.SRR = std::move(engine_->values.SRR);
  // The evaluator copies the relationship again when it next needs it.
  relationshipCurrent_ = false;
  return values;
}

bool clsSimpleModel::UsesRandomness() { return engine::UsesRandomness(Components()); }

void clsSimpleModel::OneYearFishing(clsStockState& objStockState, clsCatchRecord& objCatches,
                                    double& StartRecruitment, double dblFMort, bool blnInitialise) {
  // Projection steps need the relationship, so the evaluator is asked for it.
  engine::PopulationModel& model = Evaluator(true);
  engine_->projection.OneYearFishing(model, objStockState, objCatches, StartRecruitment, dblFMort,
                                     blnInitialise);
}

bool clsSimpleModel::SimulateFishing(const clsStockState& ZeroState, long NumYears,
                                     std::span<const double> F, std::span<double> Yield,
                                     std::span<double> Recruitment, std::span<double> SSB,
                                     std::span<double> FishableBiomass,
                                     std::span<double> TotalBiomass) {
  engine::PopulationModel& model = Evaluator(true);
  return engine_->projection.SimulateFishing(model, ZeroState, NumYears, F, Yield, Recruitment, SSB,
                                             FishableBiomass, TotalBiomass);
}

void clsSimpleModel::PrintUncertainValues() { engine::PrintUncertainValues(Components().SRR); }
