#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "main/lengthfreq/GrowingArray.h"

// The inputs of a series of management runs, by run number from 1. Nothing in the program fills
// it yet; a per-run getter of a run never set raises error 9.
class clsMgmtData {
 public:
  void RunID(std::int16_t value) { runID_ = value; }
  std::int16_t RunID() const { return runID_; }
  void Memo(const std::string& value) { memo_ = value; }
  const std::string& Memo() const { return memo_; }
  void RunNumber(std::int16_t value) { runNumber_ = value; }
  std::int16_t RunNumber() const { return runNumber_; }
  void InputParamFile(const std::string& value) { inputParamFile_ = value; }
  std::string InputParamFile() const { return inputParamFile_.value_or(""); }
  void InputParamFileEntered(bool value) { inputParamFileEntered_ = value; }
  bool InputParamFileEntered() const { return inputParamFileEntered_.value_or(false); }

  void FTarget(std::int16_t run, double value) { fTarget_.Set(run, value); }
  double FTarget(std::int16_t run) const { return fTarget_.Get(run); }
  void M(std::int16_t run, double value) { m_.Set(run, value); }
  double M(std::int16_t run) const { return m_.Get(run); }
  void Linf(std::int16_t run, double value) { linf_.Set(run, value); }
  double Linf(std::int16_t run) const { return linf_.Get(run); }
  void K(std::int16_t run, double value) { k_.Set(run, value); }
  double K(std::int16_t run) const { return k_.Get(run); }
  void tZero(std::int16_t run, double value) { tZero_.Set(run, value); }
  double tZero(std::int16_t run) const { return tZero_.Get(run); }
  void Mestimator(std::int16_t run, std::int16_t value) { mEstimator_.Set(run, value); }
  std::int16_t Mestimator(std::int16_t run) const { return mEstimator_.Get(run); }
  // Keeps the earlier runs when it grows, like every other per-run array.
  void UseTrueF(std::int16_t run, bool value) { useTrueF_.Set(run, value); }
  bool UseTrueF(std::int16_t run) const { return useTrueF_.Get(run); }

  // The loader of the run data: there is no source to read yet, so it reads nothing.
  std::int16_t ReadManagementParams() { return 0; }

 private:
  std::int16_t runID_ = 0;
  std::string memo_;
  std::int16_t runNumber_ = 0;
  std::optional<std::string> inputParamFile_;
  std::optional<bool> inputParamFileEntered_;
  GrowingArray<double> fTarget_{1}, m_{1}, linf_{1}, k_{1}, tZero_{1};
  GrowingArray<std::int16_t> mEstimator_{1};
  GrowingArray<bool> useTrueF_{1};
};
