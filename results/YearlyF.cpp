/*
 * Holds F for years 0 to NumYears in an array one longer than the year count. Setting F requires
 * the count first, and every access is range-checked through Slot.
 */
#include "results/YearlyF.h"

#include "errors/RaisedError.h"
#include "results/SimulationState.h"

void YearlyF::NumYears(long count) {
  numYears_ = count;
  entered_ = true;
  // The count marks the years as entered even when it is negative, which leaves an empty array
  // that rejects every year.
  f_.assign(count >= 0 ? static_cast<std::size_t>(count) + 1 : 0, 0.0);
}

std::size_t YearlyF::Slot(long Year) const {
  if (Year < 0 || static_cast<std::size_t>(Year) >= f_.size()) RaiseSubscriptOutOfRange();
  return static_cast<std::size_t>(Year);
}

void YearlyF::F(long Year, double value) {
  if (!entered_) throw RaisedError(100, "You must enter the number of years before entering F");
  f_[Slot(Year)] = value;
}

double YearlyF::F(long Year) const { return f_[Slot(Year)]; }
