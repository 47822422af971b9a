/*
 * Reports whether the unfished equilibrium can be found, discarding the state.
 */
#include "main/model/clsSimpleModel.h"
#include "stock/clsStockState.h"

bool clsSimpleModel::UnexploitedEquilibriumPossible() {
  clsStockState state;
  return EquilNoFishing(state);
}
