/*
 * Tracks a results collection's request flags and simulation count, and holds its parameter
 * record; calls made out of order are refused with error 100.
 */
#include "results/ResultsRequest.h"

#include "errors/RaisedError.h"
#include "results/clsSimulationParameters.h"

void ResultsRequest::DoResults(bool DoParameters) {
  resultsRequested_ = true;
  doParameters_ = DoParameters;
}

void ResultsRequest::SetNothingEntered() {
  doParameters_ = false;
  resultsRequested_ = false;
}

void ResultsRequest::NumSimulations(long count) {
  if (!resultsRequested_) {
    throw RaisedError(100, "You must call DoResults before\ryou enter the number of simulations");
  }
  numSimulations_ = count;
  numSimulationsEntered_ = true;
  // With DoParameters set, the record is created if needed and given the same count, so it can
  // size its values per simulation.
  if (doParameters_) HeldParameters()->NumSimulations(count);
}

void ResultsRequest::RequireNumSimulations() const {
  if (!numSimulationsEntered_) {
    throw RaisedError(100, "Number of simulations has not been entered yet.");
  }
}

std::shared_ptr<clsSimulationParameters> ResultsRequest::Parameters() {
  RequireNumSimulations();
  return HeldParameters();
}

void ResultsRequest::Parameters(std::shared_ptr<clsSimulationParameters> record) {
  RequireNumSimulations();
  parameters_ = std::move(record);
}

const std::shared_ptr<clsSimulationParameters>& ResultsRequest::HeldParameters() {
  // The record is made lazily, so Parameters() called before any record was given returns a fresh
  // empty record, not null.
  if (!parameters_) parameters_ = std::make_shared<clsSimulationParameters>();
  return parameters_;
}
