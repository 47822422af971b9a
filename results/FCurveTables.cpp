/*
 * Lays out the F-curve tables: the row count, caption, and a fixed, centred F column whose levels
 * are built by repeated addition. It also passes the window's quantities and file numbers to the
 * shared raw-data writer.
 */
#include "parameters/clsArrayOutput.h"
#include "results/FCurveExport.h"
#include "results/ProbabilityIntervals.h"
#include "results/frmFCurveResults.h"
#include "results/modGraphs.h"

namespace {

constexpr const char* kNoSolution = "No solution";
constexpr const char* kFPattern = "0.0000";

}  // namespace

void frmFCurveResults::ResultsByF(long i, int q, std::vector<double>& Values, short FileNum) const {
  ReadValues(i, q, Values, FileNum);
}

void frmFCurveResults::LayOutTable(clsArrayOutput& table, bool absolute) {
  const char* procedure = Table().tableBuilders[absolute ? 0 : 1];
  const auto user = numbertext::NumberLocale::User();
  // One row per F level. Each layout step runs in its own Trapped call under the table builder's
  // name.
  Trapped("SUB", procedure, [&] { table.Rows(numFLevels_); });
  Trapped("SUB", procedure, [&] { table.Caption(GetCaption()); });
  Trapped("SUB", procedure, [&] {
    table.Cols(TableCols(1));
    table.Headings(1, "F      ");
    table.FixedCols(1);
    table.ColAlignment(1, aoAlignCentre);
    table.ColWidth(1, absolute ? Table().absoluteColWidth : Table().relativeColWidth);
  });
  // Repeated addition, as the F levels of the run were made.
  double f = startF_;
  for (long i = 1; i <= table.Rows(); ++i) {
    Trapped("SUB", procedure,
            [&] { table.Data(i, 1, modGraphs::ValueText(f, kFPattern, kNoSolution, user)); });
    f += stepF_;
  }
}

// Relative data is read from ZeroFileNum and its F line starts with "Number". Absolute data starts
// with a blank field.
void frmFCurveResults::WriteRawData(csv::CsvFile& file, bool absolute,
                                    const std::function<void(long)>& progress) {
  std::vector<std::string> names;
  for (const fcurve::Quantity& quantity : Table().quantities) {
    names.emplace_back(absolute ? quantity.absoluteName : quantity.relativeName);
  }
  fcurveexport::WriteRawData(file, {NumSimulations(), numFLevels_, startF_, stepF_}, names,
                             absolute ? " " : "Number", absolute ? FileNum() : ZeroFileNum(),
                             progress);
}
