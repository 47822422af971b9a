#pragma once
#include <vector>

// F by year 0 to NumYears, which a collection passes on to its window. Refusals and
// out-of-range years raise errors to the caller.
class YearlyF {
 public:
  // Makes years 0 to count anew, all 0; a negative count leaves no year.
  void NumYears(long count);
  long NumYears() const { return numYears_; }
  bool NumYearsEntered() const { return entered_; }
  void SetNothingEntered() { entered_ = false; }

  // Error 100 before NumYears; error 9 outside 0 to NumYears.
  void F(long Year, double value);
  // Error 9 outside 0 to NumYears, or before NumYears was ever set.
  double F(long Year) const;
  const std::vector<double>& All() const { return f_; }

 private:
  std::size_t Slot(long Year) const;

  long numYears_ = 0;
  bool entered_ = false;
  std::vector<double> f_;
};
