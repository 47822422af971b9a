#pragma once
#include <functional>
#include <string>
#include <vector>

#include "results/ResultFiles.h"

// The central probability intervals that the result windows summarise their simulations by: the
// list the user picks from, the headings of the bounds, and the loop that reads every simulation
// at a level and gives the median and the bounds.
namespace intervals {

// "0", "5", ..., "100": the intervals in percent, in the order of the list.
std::vector<std::string> Entries();
inline constexpr int kDefaultEntry = 19;  // "95"

// The percentage of each bound, as a heading shows it: "2.5%" and "97.5%" for a 95 % interval.
std::string LowerLabel(int percent);
std::string UpperLabel(int percent);

struct Bounds {
  double Lower = 0;
  double Median = 0;
  double Upper = 0;
};

// The value of simulation s (from 1) of quantity q (from 1) at level `level` (from 1).
using Reader = std::function<double(long s, int q, long level)>;
using Writer = std::function<void(long level, int q, const Bounds& bounds)>;

// For each level 1 to `levels` and quantity 1 to `quantities`, reads the value of every simulation
// and writes the median and the bounds of the central `percent` interval; `afterLevel` runs after
// each level. An error of the reader or the writer stops the loop and reaches the caller.
void Summarise(long levels, int quantities, long simulations, int percent, const Reader& read,
               const Writer& write, const std::function<void(long level)>& afterLevel);

// Record n of an open temporary result file. A record that cannot be read raises the file's
// error with a description that names the file.
double ReadResult(short fileNumber, resultfiles::RecordNumber n);

}  // namespace intervals
