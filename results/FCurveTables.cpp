#include <QProgressBar>
#include <QRadioButton>

#include "errors/RaisedError.h"
#include "errors/TrappedError.h"
#include "parameters/clsArrayOutput.h"
#include "platform/MessageBox.h"
#include "results/BusyGuard.h"
#include "results/ProbabilityIntervals.h"
#include "results/ResultFiles.h"
#include "results/frmFCurveResults.h"
#include "results/modGraphs.h"

namespace {

constexpr const char* kNoSolution = "No solution";
constexpr const char* kFPattern = "0.0000";

}  // namespace

void frmFCurveResults::ResultsByF(long i, int q, std::vector<double>& Values, short FileNum) const {
  const long n = numSimulations_;
  if (static_cast<long>(Values.size()) < n + 1) throw RaisedError(9, "Subscript out of range");
  for (long s = 1; s <= n; ++s) {
    Values[static_cast<std::size_t>(s)] =
        intervals::ReadResult(FileNum, resultfiles::FCurveRecord(s, table_.Q(), q, numFLevels_, i));
  }
}

void frmFCurveResults::LayOutTable(clsArrayOutput& table, bool absolute) {
  const char* procedure = table_.tableBuilders[absolute ? 0 : 1];
  const auto user = numbertext::NumberLocale::User();
  Trapped("SUB", procedure, [&] { table.Rows(numFLevels_); });
  Trapped("SUB", procedure, [&] { table.Caption(GetCaption()); });
  Trapped("SUB", procedure, [&] {
    table.Cols(static_cast<short>(3 * table_.Q() + 1));
    table.Headings(1, "F      ");
    table.FixedCols(1);
    table.ColAlignment(1, aoAlignCentre);
    table.ColWidth(1, absolute ? table_.absoluteColWidth : table_.relativeColWidth);
  });
  // Repeated addition, as the F levels of the run were made.
  double f = startF_;
  for (long i = 1; i <= table.Rows(); ++i) {
    Trapped("SUB", procedure,
            [&] { table.Data(i, 1, modGraphs::ValueText(f, kFPattern, kNoSolution, user)); });
    f += stepF_;
  }
}

bool frmFCurveResults::CreateTable(bool absolute) {
  if (busy_) return false;
  const char* procedure = table_.tableBuilders[absolute ? 0 : 1];
  auto& slot = absolute ? mobjTableAbsolute : mobjTableRelative;
  if (!slot) slot = std::make_unique<clsArrayOutput>();
  clsArrayOutput& table = *slot;
  bool& laidOut = absolute ? absoluteLaidOut_ : relativeLaidOut_;
  if (!laidOut) {
    laidOut = true;
    LayOutTable(table, absolute);
  }
  const int percent = Percent();
  const std::string lower = intervals::LowerLabel(percent);
  const std::string upper = intervals::UpperLabel(percent);
  for (int q = 1; q <= table_.Q(); ++q) {
    const fcurve::Quantity& quantity = table_.quantities[static_cast<std::size_t>(q - 1)];
    const std::string label = absolute ? quantity.absoluteLabel : quantity.relativeLabel;
    const std::string unit = absolute ? quantity.absoluteUnit : "";
    Trapped("SUB", procedure, [&] {
      table.Headings(static_cast<short>(3 * q - 1), label + lower + unit);
      table.Headings(static_cast<short>(3 * q),
                     absolute ? quantity.absoluteMedian : quantity.relativeMedian);
      table.Headings(static_cast<short>(3 * q + 1), label + upper + unit);
    });
  }

  const short file = absolute ? fileNum_ : zeroFileNum_;
  const auto user = numbertext::NumberLocale::User();
  const long rows = table.Rows();
  StartProgress(rows);
  bool built = false;
  {
    BusyGuard guard(busy_, Commands());
    try {
      intervals::Summarise(
          rows, table_.Q(), numSimulations_, percent,
          [&](long s, int q, long i) {
            return intervals::ReadResult(
                file, resultfiles::FCurveRecord(s, table_.Q(), q, numFLevels_, i));
          },
          [&](long i, int q, const intervals::Bounds& b) {
            table.Data(i, 3 * q - 1,
                       modGraphs::ValueText(b.Lower, table_.pattern, kNoSolution, user));
            table.Data(i, 3 * q, modGraphs::ValueText(b.Median, table_.pattern, kNoSolution, user));
            table.Data(i, 3 * q + 1,
                       modGraphs::ValueText(b.Upper, table_.pattern, kNoSolution, user));
          },
          [&](long i) { StepProgress(i); });
      built = true;
    } catch (...) {
      // A table missing some of its cells would be shown and drawn as if whole: it stays unmade.
      prgProgressBar->setVisible(false);
      platform::MsgBox(TrappedError::FromCurrentException().Description,
                       platform::box::OkOnly + platform::box::Exclamation, "Table of results");
    }
  }
  prgProgressBar->setVisible(false);
  if (built) (absolute ? mblnTableAbsoluteMade : mblnTableRelativeMade) = true;
  return built;
}

void frmFCurveResults::ShowTableResults() {
  if (busy_) return;
  const int display = Display();
  if (display == 0) {
    platform::MsgBox("Problem displaying results (programmer error)", platform::box::OkOnly,
                     "Table of results");
    return;
  }
  const bool absolute = display == 1;
  if (!TableMade(absolute) && !CreateTable(absolute)) return;
  Trapped("SUB", "ShowTableResults",
          [&] { (absolute ? mobjTableAbsolute : mobjTableRelative)->ShowResults(); });
}
