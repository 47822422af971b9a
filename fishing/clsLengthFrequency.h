#pragma once
#include <memory>
#include <optional>
#include <string>

#include "fishing/YearFSchedule.h"

class clsAgesAndLengths;
class clsCovarGrowth;
class clsLengthWeight;
class clsVonBertalanffy;

// The settings of a length-frequency simulation: run, sampling, histogram, gear selectivity
// (logistic from Lc50 and Lc75), its own F schedule, the management and covariance switches, and
// its own growth components.
class clsLengthFrequency {
 public:
  clsLengthFrequency();
  ~clsLengthFrequency();

  const std::string& Name() const { return name_; }
  void Name(const std::string& name) { name_ = name; }

  double StartF() const { return startF_; }
  void StartF(double value);
  long NumYears() const { return numYears_; }
  void NumYears(long value);
  long MaxFish() const { return maxFish_; }
  void MaxFish(long value);
  long StartSample() const { return startSample_; }
  void StartSample(long value);
  long EndSample() const { return endSample_; }
  void EndSample(long value);
  long SampleSize() const { return sampleSize_; }
  void SampleSize(long value);
  double LFMin() const { return lfMin_; }
  void LFMin(double value);
  double LFMax() const { return lfMax_; }
  void LFMax(double value);
  double LFStep() const { return lfStep_; }
  void LFStep(double value);
  // Setting Lc50 or Lc75 brings the selectivity coefficients up to date at once.
  double Lc50() const { return lc50_; }
  void Lc50(double value);
  double Lc75() const { return lc75_; }
  void Lc75(double value);
  long NumPairs() const { return schedule_.NumPairs(); }
  // A count below 1 or above 2000 raises error 9 and changes nothing.
  void NumPairs(long count);
  double FData(long col, long row) const { return schedule_.FData(col, row); }
  void FData(long col, long row, double value) { schedule_.FData(col, row, value); }
  bool UseManagement() const { return useManagement_; }
  void UseManagement(bool value);
  bool UseCovariance() const { return useCovariance_; }
  void UseCovariance(bool value);

  // Each getter creates an empty component when none is held; a setter shares the caller's.
  const std::shared_ptr<clsVonBertalanffy>& VonBertalanffy();
  void VonBertalanffy(std::shared_ptr<clsVonBertalanffy> value) { vonBert_ = std::move(value); }
  const std::shared_ptr<clsLengthWeight>& LengthWeight();
  void LengthWeight(std::shared_ptr<clsLengthWeight> value) { lengthWeight_ = std::move(value); }
  const std::shared_ptr<clsAgesAndLengths>& AgesAndLengths();
  void AgesAndLengths(std::shared_ptr<clsAgesAndLengths> value) { ages_ = std::move(value); }
  const std::shared_ptr<clsCovarGrowth>& CovarGrowth();
  void CovarGrowth(std::shared_ptr<clsCovarGrowth> value) { covar_ = std::move(value); }

  // This block, then the block of CovarGrowth.
  void ReadParameters(const std::string& FileName);
  bool WriteParameters(const std::string& FileName);
  void Copy(clsLengthFrequency& x);
  // The settings dialog: 0 cancelled, 2 altered, 3 not changed.
  short Show();
  bool AllPropertiesEntered();
  void SetNothingEntered();

  double FInYear(long Year) const noexcept { return schedule_.FInYear(Year, startF_); }
  // Stores Lc75 raised by 0.01 % when it is not above Lc50, then the coefficients.
  void SetSelectivityParams();
  // The fraction of fish of this length that the gear catches, from 0 to 1.
  double Selectivity(double Length) const noexcept;
  double SelectivityA() const { return a_; }
  double SelectivityB() const { return b_; }

  // The length at 50 % capture from the growth and capture components; none when it cannot be
  // calculated (the reason is logged).
  std::optional<double> CalculateLc50();

 private:
  void UpdateSelectivity(double lc75, bool raise);

  std::string name_;
  double startF_ = 0;
  long numYears_ = 0, maxFish_ = 0, startSample_ = 0, endSample_ = 0, sampleSize_ = 0;
  double lfMin_ = 0, lfMax_ = 0, lfStep_ = 0, lc50_ = 0, lc75_ = 0;
  YearFSchedule schedule_;
  bool useManagement_ = false, useCovariance_ = false;
  double a_ = 0, b_ = 0;

  enum Flag {
    kStartF,
    kNumYears,
    kMaxFish,
    kStartSample,
    kEndSample,
    kSampleSize,
    kLFMin,
    kLFMax,
    kLFStep,
    kLc50,
    kLc75,
    kNumPairs,
    kUseManagement,
    kUseCovariance,
    kFlags
  };
  bool entered_[kFlags] = {};

  std::shared_ptr<clsVonBertalanffy> vonBert_;
  std::shared_ptr<clsLengthWeight> lengthWeight_;
  std::shared_ptr<clsAgesAndLengths> ages_;
  std::shared_ptr<clsCovarGrowth> covar_;
};
