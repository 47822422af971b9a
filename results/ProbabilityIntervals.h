#pragma once
#include <cstddef>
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

using Writer = std::function<void(long level, int q, const Bounds& bounds)>;

// The median and the bounds of the central `percent` interval of elements 1 to N, exactly as
// modGraphs::MedianAndInterval gives them, without sorting the whole sample where that cannot
// change the result. The elements are left in an unspecified order.
Bounds MedianAndBounds(std::vector<double>& Values, long N, int percent);

// A temporary result file: simulation after simulation, quantity after quantity, level after
// level, so that simulation s, quantity q and level i is record ((s - 1) Q + q - 1) L + i.
struct Layout {
  long simulations = 0;
  int quantities = 0;
  long levels = 0;
};

// Values held at once while summarising: a band of levels of every quantity and simulation.
// Sixteen megabytes: fresh memory costs time too, and each band is one more pass over the file,
// mostly from the system's cache.
inline constexpr std::size_t kBandValues = std::size_t{2} << 20;

// For each level 1 to `levels` and each quantity, the median and the bounds of the central
// `percent` interval over every simulation of the file. The file is read a band of levels at a
// time (as many as `bandValues` values hold, at least one); `afterBlock` runs after each
// megabyte or so read and at the end of each band's reading, `afterLevel` after each level is
// written. An error of the file, the writer or either callback stops the loop and reaches the
// caller.
void Summarise(short fileNumber, const Layout& layout, long levels, int percent,
               const Writer& write, const std::function<void()>& afterBlock,
               const std::function<void(long level)>& afterLevel,
               std::size_t bandValues = kBandValues);

// Record n of an open temporary result file. A record that cannot be read raises the file's
// error with a description that names the file.
double ReadResult(short fileNumber, resultfiles::RecordNumber n);
// Records first to first + count - 1 in one read, with the errors of ReadResult.
void ReadResults(short fileNumber, resultfiles::RecordNumber first, std::size_t count,
                 double* values);

}  // namespace intervals
