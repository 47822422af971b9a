#pragma once
#include <string>

#include "fishing/YearFSchedule.h"

// The schedule of F by year under which projections run: the initial equilibrium F, the number of
// years and the (year, F) rows. FSSBRefPt is the start and upper bracket end of the transient SSB
// reference-point search; the two SSBRef values are only kept.
class clsTransientFishing {
 public:
  clsTransientFishing();

  double SSBRefTargetProb() const { return ssbRefTargetProb_; }
  void SSBRefTargetProb(double value) { ssbRefTargetProb_ = value; }
  double SSBRefSSBRatio() const { return ssbRefSSBRatio_; }
  void SSBRefSSBRatio(double value) { ssbRefSSBRatio_ = value; }
  double FSSBRefPt() const { return fSSBRefPt_; }
  void FSSBRefPt(double value) { fSSBRefPt_ = value; }
  const std::string& Name() const { return name_; }
  void Name(const std::string& name) { name_ = name; }

  long NumPairs() const { return schedule_.NumPairs(); }
  // A count below 1 or above 2000 raises error 9 and changes nothing.
  void NumPairs(long count);
  double FData(long col, long row) const { return schedule_.FData(col, row); }
  void FData(long col, long row, double value) { schedule_.FData(col, row, value); }
  long NumYears() const { return numYears_; }
  void NumYears(long years);
  double StartF() const { return startF_; }
  void StartF(double f);

  void ReadParameters(const std::string& FileName);
  // False when the block was not written whole.
  bool WriteParameters(const std::string& FileName);
  void Copy(clsTransientFishing& x);
  // The "Annual fishing mortality" dialog: 0 cancelled, 2 altered, 3 not changed.
  short Show();
  // The "SSB Reference Point" dialog: stores the number of years and, as FSSBRefPt, the initial F
  // typed. 0 cancelled, 2 altered, 3 not changed.
  short ShowRefPt();
  bool AllPropertiesEntered() const;
  void SetNothingEntered();

  double FInYear(long Year) const noexcept { return schedule_.FInYear(Year, startF_); }
  const YearFSchedule& Schedule() const { return schedule_; }

 private:
  std::string name_;
  double startF_ = 0;
  long numYears_ = 1;
  YearFSchedule schedule_;
  double fSSBRefPt_ = 0;
  double ssbRefTargetProb_ = 0;
  double ssbRefSSBRatio_ = 0;
  bool startFEntered_ = false;
  bool numYearsEntered_ = false;
  bool numPairsEntered_ = false;
};
