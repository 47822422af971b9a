#include "results/ProbabilityIntervals.h"

#include "errors/RaisedError.h"
#include "results/NumberText.h"
#include "results/modGraphs.h"

namespace intervals {

std::vector<std::string> Entries() {
  std::vector<std::string> entries;
  for (int k = 0; k <= 20; ++k) entries.push_back(std::to_string(5 * k));
  return entries;
}

std::string LowerLabel(int percent) {
  return numbertext::General(50 - percent / 2.0, numbertext::NumberLocale::User()) + "%";
}

std::string UpperLabel(int percent) {
  return numbertext::General(percent / 2.0 + 50, numbertext::NumberLocale::User()) + "%";
}

void Summarise(long levels, int quantities, long simulations, int percent, const Reader& read,
               const Writer& write, const std::function<void(long level)>& afterLevel) {
  std::vector<double> values(static_cast<std::size_t>(std::max(simulations, 0L)) + 1, 0.0);
  for (long level = 1; level <= levels; ++level) {
    for (int q = 1; q <= quantities; ++q) {
      for (long s = 1; s <= simulations; ++s)
        values[static_cast<std::size_t>(s)] = read(s, q, level);
      Bounds bounds;
      modGraphs::MedianAndInterval(values, simulations, percent / 100.0, bounds.Lower,
                                   bounds.Median, bounds.Upper);
      write(level, q, bounds);
    }
    if (afterLevel) afterLevel(level);
  }
}

double ReadResult(short fileNumber, resultfiles::RecordNumber n) {
  try {
    return resultfiles::ReadRecord(fileNumber, n);
  } catch (const RaisedError& error) {
    const std::string path = resultfiles::PathOf(fileNumber);
    throw RaisedError(error.Number(), "The results file " +
                                          (path.empty() ? std::string("(not open)") : path) +
                                          " could not be read: " + error.Description());
  }
}

}  // namespace intervals
