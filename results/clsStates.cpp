/*
 * Raises error 9 "Subscript out of range" as a RaisedError.
 */
#include "errors/RaisedError.h"
#include "results/SimulationState.h"

void RaiseSubscriptOutOfRange() { throw RaisedError(9, "Subscript out of range"); }
