/*
 * Writes the year-by-year raw results as comma-separated lines. WriteRawData writes every quantity
 * and WriteOneVariable writes one quantity alone. Each simulation's values are read from the
 * temporary result file as one contiguous run of records, starting at a record number computed
 * from the simulation number. Years are checked against the F array by FOf.
 */
#include "results/YearlyExport.h"

#include <algorithm>

#include "errors/RaisedError.h"
#include "parameters/CsvFile.h"
#include "results/NumberText.h"
#include "results/ProbabilityIntervals.h"
#include "results/ResultFiles.h"

namespace yearlyexport {

namespace {

// Raises error 9 "Subscript out of range" for a year outside shape.F, so a shape whose F is
// shorter than NumYears + 1 stops the export.
double FOf(const Shape& shape, long year) {
  if (year < 0 || static_cast<std::size_t>(year) >= shape.F.size()) {
    throw RaisedError(9, "Subscript out of range");
  }
  return shape.F[static_cast<std::size_t>(year)];
}

}  // namespace

void WriteRawData(csv::CsvFile& file, const Shape& shape, const std::vector<std::string>& names,
                  bool absolute, short fileNumber, const std::function<void(long)>& progress) {
  const long NY = shape.NumYears;
  const long Q = static_cast<long>(names.size());
  const auto c = numbertext::NumberLocale::C();
  file.Text("Simulation");
  for (const std::string& name : names) {
    file.Text(name);
    // Each name is followed by NY blank cells, so it spans the NY + 1 year columns of its
    // quantity.
    for (long y = 1; y <= NY; ++y) file.Text(" ");
  }
  file.EndLine();
  progress(1);
  file.Text(absolute ? " " : "number");
  for (long v = 1; v <= Q; ++v) {
    // The year and F lines repeat years 0 to NY once for every quantity, matching the heading's
    // column layout.
    for (long y = 0; y <= NY; ++y) {
      if (absolute) {
        file.Whole(y);
      } else {
        file.Text("Year: " + numbertext::Whole(y, c));
      }
    }
  }
  file.EndLine();
  file.Text(absolute ? "number" : " ");
  for (long v = 1; v <= Q; ++v) {
    for (long y = 0; y <= NY; ++y) {
      if (absolute) {
        file.Real(FOf(shape, y));
      } else {
        file.Text("F: " + numbertext::General(FOf(shape, y), c));
      }
    }
  }
  file.EndLine();
  progress(2);
  // A simulation holds Q * (NY + 1) consecutive records. With Q = 5 and NY = 10 that is 55
  // records, so simulation 3 starts at record 55 * 2 + 1 = 111.
  const long perSimulation = Q * (NY + 1);
  // A negative product gives an empty buffer, so no records are read.
  std::vector<double> line(static_cast<std::size_t>(std::max(perSimulation, 0L)));
  for (long s = 1; s <= shape.NumSimulations; ++s) {
    file.Whole(s);
    intervals::ReadResults(fileNumber, resultfiles::RecordNumber{perSimulation} * (s - 1) + 1,
                           line.size(), line.data());
    for (const double value : line) file.Number(value);
    file.EndLine();
    progress(s + 2);
  }
}

void WriteOneVariable(csv::CsvFile& file, const Shape& shape, const std::string& label, long count,
                      long quantities, short fileNumber) {
  // The label must read as a number in the C locale, or error 13 is raised. The number is
  // truncated to pick the quantity, counted from 1.
  const std::optional<double> number = numbertext::Read(label, numbertext::NumberLocale::C());
  if (!number) throw RaisedError(13, "Type mismatch");
  const long v = static_cast<long>(*number);
  file.Text("Simulation");
  file.Text(label);
  // The label occupies the first of the count columns, so count - 1 blank cells pad the heading.
  for (long k = 2; k <= count; ++k) file.Text(" ");
  file.EndLine();
  file.Text(" ");
  for (long y = 0; y <= shape.NumYears; ++y) file.Real(FOf(shape, y));
  file.EndLine();
  std::vector<double> line(static_cast<std::size_t>(std::max(count, 0L)));
  for (long s = 1; s <= shape.NumSimulations; ++s) {
    file.Whole(s);
    // Quantity v's run of count records starts after the whole blocks of the earlier simulations
    // and then the runs of the earlier quantities. For example, with 5 quantities, count 11, v = 2
    // and s = 3: 5 * 11 * 2 + 1 * 11 + 1 = 122.
    intervals::ReadResults(
        fileNumber, resultfiles::RecordNumber{quantities} * count * (s - 1) + (v - 1) * count + 1,
        line.size(), line.data());
    for (const double value : line) file.Number(value);
    file.EndLine();
  }
}

}  // namespace yearlyexport
