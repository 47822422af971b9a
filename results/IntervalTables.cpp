/*
 * Builds a window's results tables from its open temporary files. For each table row and quantity,
 * intervals::Summarise finds the lower bound, median and upper bound for the chosen interval, and
 * these are written as text cells. A build runs under a BusyGuard, with the progress bar showing
 * and events processed between rows. If the window is closed during a build, it stops with Closed.
 * A table counts as made only when the build finishes. Graphs read a made table back through
 * MadeTable and ReadSeries, and the raw-data export runs the derived WriteRawData into a CSV file.
 */
#include <QCoreApplication>
#include <QProgressBar>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "errors/TrappedError.h"
#include "parameters/CsvFile.h"
#include "parameters/clsArrayOutput.h"
#include "platform/MessageBox.h"
#include "results/BusyGuard.h"
#include "results/IntervalWindow.h"
#include "results/Kestova.h"
#include "results/ProbabilityIntervals.h"
#include "results/modGraphs.h"

namespace {

// The text put into a cell whose bound has no value.
constexpr const char* kNoSolution = "No solution";
// The lower bound, the median and the upper bound.
constexpr int kColumnsPerQuantity = 3;

// A cell that holds no number ("No solution") is a gap, never the point before it again.
double CellNumber(const clsArrayOutput& table, long row, long col) {
  return numbertext::Read(table.Data(row, col), numbertext::NumberLocale::User())
      .value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace

bool IntervalWindow::CreateTable(bool absolute) {
  // Events processed while a build runs could trigger this method again, so a second build is
  // refused while the window is busy.
  if (busy_) return false;
  const char* procedure = table_.tableBuilders[absolute ? 0 : 1];
  auto& slot = absolute ? mobjTableAbsolute : mobjTableRelative;
  // The table object is created once and kept. Only its first build lays it out, but every build
  // writes the headings again, because they include the chosen percentage.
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
  const int Q = table_.Q();
  for (int q = 1; q <= Q; ++q) {
    const fcurve::Quantity& quantity = table_.quantities[static_cast<std::size_t>(q - 1)];
    const std::string label = absolute ? quantity.absoluteLabel : quantity.relativeLabel;
    const std::string unit = absolute ? quantity.absoluteUnit : "";
    // With one leading column and three quantities, the table has 10 columns, so quantity 2 fills
    // columns 5, 6 and 7.
    const auto c = static_cast<short>(LowerColumn(table, q));
    Trapped("SUB", procedure, [&] {
      table.Headings(c, label + lower + unit);
      table.Headings(static_cast<short>(c + 1),
                     absolute ? quantity.absoluteMedian : quantity.relativeMedian);
      table.Headings(static_cast<short>(c + 2), label + upper + unit);
    });
  }

  // The absolute table reads the absolute file, and the fractions table reads the zero file.
  const short file = absolute ? fileNum_ : zeroFileNum_;
  const auto user = numbertext::NumberLocale::User();
  const long rows = table.Rows();
  StartProgress(rows);
  bool built = false;
  {
    BusyGuard guard(busy_, Commands());
    // Clearing the mark first keeps a close from an earlier run from stopping this one.
    closedWhileBusy_ = false;
    try {
      // The sizes given must match the record layout that Record uses: each simulation holds
      // TableRows() levels of each of the Q quantities.
      intervals::Summarise(
          file, {numSimulations_, Q, TableRows()}, rows, percent,
          [&](long row, int q, const intervals::Bounds& b) {
            const long c = LowerColumn(table, q);
            table.Data(row, c, modGraphs::ValueText(b.Lower, table_.pattern, kNoSolution, user));
            table.Data(row, c + 1,
                       modGraphs::ValueText(b.Median, table_.pattern, kNoSolution, user));
            table.Data(row, c + 2,
                       modGraphs::ValueText(b.Upper, table_.pattern, kNoSolution, user));
          },
          [&] { KeepResponsive(); }, [&](long row) { StepProgress(row); });
      // A close while the rows of the last band were summarised let them finish: it is whole.
      built = true;
    } catch (const Closed&) {
    } catch (...) {
      // A table missing some of its cells would be shown and drawn as if whole: it stays unmade.
      prgProgressBar->setVisible(false);
      platform::MsgBox(TrappedError::FromCurrentException().Description,
                       platform::box::OkOnly + platform::box::Exclamation, "Table of results");
    }
  }
  // The bar is hidden on every path, including after a close.
  prgProgressBar->setVisible(false);
  // The made flag is set only after a complete build, and picking an interval clears it again.
  if (built) (absolute ? mblnTableAbsoluteMade : mblnTableRelativeMade) = true;
  return built;
}

// For example, one leading column and three quantities give 1 + 3 * 3 = 10 columns.
short IntervalWindow::TableCols(int leading) const {
  return static_cast<short>(leading + kColumnsPerQuantity * table_.Q());
}

long IntervalWindow::LowerColumn(const clsArrayOutput& table, int q) const {
  // The table's own columns stand before those of the first quantity.
  const long before = table.Cols() - kColumnsPerQuantity * table_.Q();
  return before + kColumnsPerQuantity * (q - 1) + 1;
}

resultfiles::RecordNumber IntervalWindow::Record(long s, int q, long row) const {
  return resultfiles::FCurveRecord(s, table_.Q(), q, TableRows(), row);
}

void IntervalWindow::ReadValues(long row, int q, std::vector<double>& Values,
                                short fileNumber) const {
  const long n = numSimulations_;
  // Index 0 of Values is unused, so holding n simulations needs n + 1 slots.
  if (static_cast<long>(Values.size()) < n + 1) throw RaisedError(9, "Subscript out of range");
  for (long s = 1; s <= n; ++s) {
    Values[static_cast<std::size_t>(s)] = intervals::ReadResult(fileNumber, Record(s, q, row));
  }
}

const clsArrayOutput* IntervalWindow::MadeTable(bool absolute) {
  // This returns null when the window is busy or when the build failed or was cut short.
  if (!TableMade(absolute) && !CreateTable(absolute)) return nullptr;
  return absolute ? mobjTableAbsolute.get() : mobjTableRelative.get();
}

void IntervalWindow::ReadSeries(const clsArrayOutput& table, int q,
                                linegraph::LineGraphData& series) const {
  const long n = table.Rows();
  // The median's column.
  const long c = LowerColumn(table, q) + 1;
  for (auto* values : {&series.Lower, &series.Median, &series.Upper}) {
    // Slot 0 of each series is unused, so row i is stored at index i.
    values->assign(static_cast<std::size_t>(n) + 1, 0.0);
  }
  // MaxUpper starts at 0 and compares false against a NaN gap, so a series of gaps or negative
  // values leaves it at 0.
  series.MaxUpper = 0;
  for (long i = 1; i <= n; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    series.Lower[slot] = CellNumber(table, i, c - 1);
    series.Median[slot] = CellNumber(table, i, c);
    series.Upper[slot] = CellNumber(table, i, c + 1);
    if (series.Upper[slot] > series.MaxUpper) series.MaxUpper = series.Upper[slot];
  }
}

void IntervalWindow::ShowTableResults() {
  if (busy_) return;
  const int display = Display();
  // Display is 0 only when neither option is checked.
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

void IntervalWindow::SaveRawDataToFile() {
  if (busy_) return;
  if (Display() == 1) {
    SaveAll(true);
  } else if (Display() == 2) {
    SaveAll(false);
  } else {
    platform::MsgBox("Unable to save (programming error)", platform::box::OkOnly, "Save all data");
  }
}

void IntervalWindow::SaveAll(bool absolute) {
  const std::string path = csv::ChooseFile();
  // Repainting and processing events here redraw the area the file dialog covered before the busy
  // work begins.
  repaint();
  QCoreApplication::processEvents();
  // An empty path means the dialog was cancelled.
  if (path.empty()) return;
  StartProgress(numSimulations_ + 2);
  {
    BusyGuard guard(busy_, Commands());
    closedWhileBusy_ = false;
    try {
      csv::CsvFile file(path);
      WriteRawData(file, absolute, [&](long value) {
        StepProgress(value);
        if (closedWhileBusy_) throw Closed{};
      });
      // The file is committed only after every line is written. A close or an error skips this
      // step.
      file.Commit();
    } catch (const Closed&) {
      // The working file is discarded: no half-written export.
    } catch (...) {
      prgProgressBar->setVisible(false);
      csv::ShowFailure("Save all data", {"SUB", "SaveAll", table_.form, kestova::kDeliverable});
    }
  }
  prgProgressBar->setVisible(false);
}
