#pragma once
#include <memory>
#include <optional>
#include <string>

#include "results/YearlyF.h"

class clsSimulationParameters;

// Carries the outcome of a length-frequency run to its window: F by year, the file of sampled
// fish, the histogram ranges and the parameter record. No setter validates its value.
class clsLFResults {
 public:
  std::string FileAndSpecies;

  void NumYears(long count) { f_.NumYears(count); }
  long NumYears() const { return f_.NumYears(); }
  void F(long Year, double value) { f_.F(Year, value); }
  double F(long Year) const { return f_.F(Year); }
  // Created empty on first use.
  std::shared_ptr<clsSimulationParameters> Parameters();
  void Parameters(std::shared_ptr<clsSimulationParameters> record) {
    parameters_ = std::move(record);
  }

  void LFFileName(const std::string& value) { lfFileName_.Set(value); }
  const std::string& LFFileName() const { return lfFileName_.value; }
  void SampleSize(long value) { sampleSize_.Set(value); }
  long SampleSize() const { return sampleSize_.value; }
  void LFMin(double value) { lfMin_.Set(value); }
  double LFMin() const { return lfMin_.value; }
  void LFStep(double value) { lfStep_.Set(value); }
  double LFStep() const { return lfStep_.value; }
  void LFMax(long value) { lfMax_.Set(value); }
  long LFMax() const { return lfMax_.value; }
  void AgeFMin(double value) { ageFMin_.Set(value); }
  double AgeFMin() const { return ageFMin_.value; }
  void AgeFStep(double value) { ageFStep_.Set(value); }
  double AgeFStep() const { return ageFStep_.value; }
  void AgeFMax(long value) { ageFMax_.Set(value); }
  long AgeFMax() const { return ageFMax_.value; }

  // The results window: 1 when closed with OK, else 0. Errors are logged, never raised.
  short Show();
  // Clears the entered flags; the values stay readable.
  void SetNothingEntered();

 private:
  template <typename T>
  struct Entered {
    T value{};
    bool entered = false;
    void Set(T v) {
      value = std::move(v);
      entered = true;
    }
    std::optional<T> IfEntered() const { return entered ? std::optional<T>(value) : std::nullopt; }
  };

  YearlyF f_;
  std::shared_ptr<clsSimulationParameters> parameters_;
  Entered<std::string> lfFileName_;
  Entered<long> sampleSize_;
  Entered<double> lfMin_;
  Entered<double> lfStep_;
  Entered<long> lfMax_;
  Entered<double> ageFMin_;
  Entered<double> ageFStep_;
  Entered<long> ageFMax_;
};
