#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "parameters/Value.h"
#include "results/NumberText.h"

// Summaries of one quantity over the simulations, shared by every result window. Samples are
// vectors whose elements 1 to N are used (slot 0 is never touched); a sample shorter than N + 1
// raises error 9. Nothing here traps: errors reach the caller.
namespace modGraphs {

// Row 1 and row 2 of the bin table, columns 1 to NumBins (slot 0 unused).
struct BinTable {
  std::vector<double> Centre;
  std::vector<double> Count;
};

// The column (1 to the number of centres) that a value falls in, the centres rising: the first
// column whose upper border (its centre plus `half`, as computed) lies above the value, else the
// last. Each border so belongs to the column above it, the last border included, and the outer
// columns take every value beyond them. Histograms and frequency tables share this one rule.
long ColumnOf(double value, std::span<const double> centres, double half);

// The bins of a histogram of elements 1 to N, which come back sorted. Values that are not finite
// come first and, like the values below LowerLimit, are left out and counted in
// NumBelowLowerLimit. With LowerLimit the count is required (error 100 without it). When nothing
// is left to bin, NumBins is 0 and Bins is untouched. Values that agree to four significant
// digits are binned as equal: one bar in the middle of 13.
void HistogramBins(std::vector<double>& Values, long N, BinTable& Bins, long& NumBins,
                   std::optional<double> LowerLimit = std::nullopt,
                   long* NumBelowLowerLimit = nullptr);

// A value as table text with the pattern "0", "0.0", "0.00", ...: "Not a number" for anything that
// is not a finite number, NegativeText for a number below 0.
std::string ValueText(const Value& value, const std::string& DisplayFormat,
                      const std::string& NegativeText,
                      const numbertext::NumberLocale& locale = numbertext::NumberLocale::User());
std::string ValueText(double value, const std::string& DisplayFormat,
                      const std::string& NegativeText,
                      const numbertext::NumberLocale& locale = numbertext::NumberLocale::User());

// Sorts elements 1 to N (unless N is 1) and gives the median and the bounds of the central
// interval holding the fraction Probability. Values that are not finite come first, are left out
// and are counted in NumNotFinite; with none finite the three results are not a number. With N
// below 1 nothing is touched.
void MedianAndInterval(std::vector<double>& Values, long N, double Probability, double& Lower,
                       double& Median, double& Upper, long* NumNotFinite = nullptr);

// Linear interpolation between the elements either side of a real rank of a sorted sample.
double ValueAtRank(const std::vector<double>& Values, double Rank);

}  // namespace modGraphs
