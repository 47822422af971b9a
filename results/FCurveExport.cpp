/*
 * Writes one block per quantity: a heading, the F levels, then one line per simulation read from
 * the result file. The progress callback is told after each line.
 */
#include "results/FCurveExport.h"

#include <algorithm>

#include "parameters/CsvFile.h"
#include "results/ProbabilityIntervals.h"
#include "results/ResultFiles.h"

namespace fcurveexport {

void WriteRawData(csv::CsvFile& file, const Shape& shape, const std::vector<std::string>& names,
                  const std::string& fLineFirst, short fileNumber,
                  const std::function<void(long)>& progress) {
  const int Q = static_cast<int>(names.size());
  const long L = shape.NumFLevels;
  for (int q = 1; q <= Q; ++q) {
    file.Text("Simulation");
    file.Text(names[static_cast<std::size_t>(q - 1)]);
    // Pads the heading to the width of the lines below. With L = 3, the heading has Simulation,
    // the name and two blanks: four fields, the same as the F line and each simulation line.
    for (long j = 2; j <= L; ++j) file.Text(" ");
    file.EndLine();
    progress(1);
    file.Text(fLineFirst);
    // Repeated addition, as the tables' F column, so both show the same levels.
    double f = shape.StartF;
    for (long j = 1; j <= L; ++j) {
      file.Real(f);
      f += shape.StepF;
    }
    file.EndLine();
    progress(2);
    // Clamped at zero, so a negative level count gives an empty buffer and simulation lines hold
    // only their number.
    std::vector<double> line(static_cast<std::size_t>(std::max(L, 0L)));
    for (long s = 1; s <= shape.NumSimulations; ++s) {
      file.Whole(s);
      intervals::ReadResults(fileNumber, resultfiles::FCurveRecord(s, Q, q, L, 1), line.size(),
                             line.data());
      for (const double value : line) file.Number(value);
      file.EndLine();
      progress(s + 2);
    }
  }
}

}  // namespace fcurveexport
