#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "main/lengthfreq/GrowingArray.h"

class FishFile;

// The management procedure of a length-frequency run: each year it estimates Z from the previous
// year's sample by a catch curve, turns it into an estimated F = Z - M, asks the harvest-control
// rules for a recommended F and scales the previous year's F by recommended over estimated F.
// It keeps a record of every year. Per-year arrays grow with their setters; their getters raise
// error 9 outside their bounds.
class clsManagement {
 public:
  clsManagement();

  void StartF(double value) { startF_ = value; }
  double StartF() const { return startF_; }
  void F_Recommended(std::int16_t year, double value) { fRecommended_.Set(year, value); }
  double F_Recommended(std::int16_t year) const { return fRecommended_.Get(year); }
  void F_Estimated(std::int16_t year, double value) { fEstimated_.Set(year, value); }
  double F_Estimated(std::int16_t year) const { return fEstimated_.Get(year); }
  void Proportion(std::int16_t year, double value) { proportion_.Set(year, value); }
  double Proportion(std::int16_t year) const { return proportion_.Get(year); }
  void FTarget(double value) { fTarget_ = value; }
  double FTarget() const { return fTarget_; }
  void ZestArray(std::int16_t year, double value) { zest_.Set(year, value); }
  double ZestArray(std::int16_t year) const { return zest_.Get(year); }
  void TotalCatch(std::int16_t year, double value) { totalCatch_.Set(year, value); }
  double TotalCatch(std::int16_t year) const { return totalCatch_.Get(year); }
  void ExBArray(std::int16_t year, double value) { exB_.Set(year, value); }
  double ExBArray(std::int16_t year) const { return exB_.Get(year); }
  void SSBArray(std::int16_t year, double value) { ssb_.Set(year, value); }
  double SSBArray(std::int16_t year) const { return ssb_.Get(year); }
  void SSB0(double value) { ssb0_ = value; }
  double SSB0() const { return ssb0_; }
  void ExB0(double value) { exB0_ = value; }
  double ExB0() const { return exB0_; }
  void Name(const std::string& value) { name_ = value; }
  const std::string& Name() const { return name_; }

  // Also makes TrueF cover the years 0 to value, keeping what it holds.
  void NumYears(std::int32_t value);
  std::int32_t NumYears() const { return numYears_; }
  void SampleSize(std::int32_t value);
  std::int32_t SampleSize() const { return sampleSize_; }
  // The setter logs error 1 before NumYears and error 9 outside 0 to NumYears, storing nothing.
  void TrueF(std::int32_t year, double value);
  double TrueF(std::int32_t year) const { return trueF_.Get(year); }
  void AgeFMin(double value);
  double AgeFMin() const { return ageFMin_; }
  void AgeFStep(double value);
  double AgeFStep() const { return ageFStep_; }
  void AgeFMax(double value);
  double AgeFMax() const { return ageFMax_; }
  // The open sample file; not owned.
  void FileNum(FishFile* value);
  FishFile* FileNum() const { return fileNum_; }

  bool AllPropertiesEntered();
  void SetNothingEntered();
  void ReadMgmtInputParameters() {}

  // The F of Year (1 to NumYears). Its errors are logged and give 0 with Failed set, so that the
  // caller ends the run rather than fish on at F = 0. Linf, K and tZero are not read.
  double ManageF(std::int32_t Year, double Linf, double K, double tZero, double M, double FTarget,
                 bool& Failed);

 private:
  void CalculateFrequency(std::int32_t Year, std::vector<std::int32_t>& Counts);
  double CalcFProportion(double Z, double M, std::int16_t Year);

  double startF_ = 0;
  double fTarget_ = 0;
  double ssb0_ = 0;
  double exB0_ = 0;
  std::string name_;
  std::int32_t numYears_ = 0;
  std::int32_t sampleSize_ = 0;
  double ageFMin_ = 0, ageFStep_ = 0, ageFMax_ = 0;
  FishFile* fileNum_ = nullptr;
  GrowingArray<double> trueF_{0};
  GrowingArray<bool> trueFEntered_{0};
  GrowingArray<double> fEstimated_{0}, fRecommended_{1}, proportion_{1}, zest_{1};
  GrowingArray<double> totalCatch_{0}, exB_{0}, ssb_{0};
  bool numYearsEntered_ = false, sampleSizeEntered_ = false;
  bool ageFMinEntered_ = false, ageFStepEntered_ = false, ageFMaxEntered_ = false;
  bool fileNumEntered_ = false;
  // The catch curve's bins and every binned year's counts.
  std::int32_t numBins_ = 0;
  std::vector<double> binCentres_;
  std::vector<std::vector<std::int32_t>> ageFrequencies_;
  bool frequenciesReady_ = false;
};
