#pragma once
#include <memory>

class clsSimulationParameters;

// The calling order a curve or projection collection enforces (DoResults, then NumSimulations,
// then the parameter record) and the record it keeps. Refusals raise error 100 to the caller.
class ResultsRequest {
 public:
  void DoResults(bool DoParameters);
  // Clears the requested and keep-parameters flags; the count and the record stay.
  void SetNothingEntered();

  void NumSimulations(long count);
  long NumSimulations() const { return numSimulations_; }
  bool NumSimulationsEntered() const { return numSimulationsEntered_; }
  bool DoParameters() const { return doParameters_; }

  std::shared_ptr<clsSimulationParameters> Parameters();
  void Parameters(std::shared_ptr<clsSimulationParameters> record);
  // The record without the order check, created when there is none.
  const std::shared_ptr<clsSimulationParameters>& HeldParameters();

 private:
  void RequireNumSimulations() const;

  long numSimulations_ = 0;
  std::shared_ptr<clsSimulationParameters> parameters_;
  bool doParameters_ = false;
  bool resultsRequested_ = false;
  bool numSimulationsEntered_ = false;
};
