/*
 * Builds and shows the results table of a reference-point window. ShowTableResults fills a
 * clsArrayOutput through FillTableResults and shows it only when filling returns true; otherwise a
 * message box reports a programmer error. Every table call runs inside Trapped, so a failing
 * heading or cell is left empty and filling carries on. The selected option sets the layout: the
 * unexploited option gets a run column and the window's unexploited columns. Any other option gets
 * run, fishing mortality, then the absolute or fraction columns that Display() picks.
 */
#include "parameters/clsArrayOutput.h"
#include "platform/MessageBox.h"
#include "results/NumberText.h"
#include "results/frmReferencePointResults.h"
#include "results/modGraphs.h"

namespace {

constexpr const char* kNoSolution = "No solution";
constexpr const char* kFractionPattern = "0.0000";
constexpr const char* kFPattern = "0.0000";

}  // namespace

void frmReferencePointResults::ShowTableResults() {
  clsArrayOutput table;
  bool canShow = false;
  // canShow is only assigned when FillTableResults returns, so a throw while filling leaves it
  // false and leads to the message instead of a half-built table.
  Trapped("SUB", "ShowTableResults", [&] { canShow = FillTableResults(table); });
  if (canShow) {
    Trapped("SUB", "ShowTableResults", [&] { table.ShowResults(); });
  } else {
    platform::MsgBox("Problem displaying results (programmer error)", platform::box::OkOnly,
                     table_.tableBoxTitle);
  }
}

bool frmReferencePointResults::FillTableResults(clsArrayOutput& table) {
  const char* procedure = "ShowTableResults";
  const auto user = numbertext::NumberLocale::User();
  const int option = SelectedOption();
  // One table row per simulation, numbered from 1 in both the table and Shown.
  const long rows = numSimulations_;
  Trapped("SUB", procedure, [&] { table.Rows(rows); });
  Trapped("SUB", procedure, [&] { table.Caption(GetReferencePointCaption()); });

  // Each cell is its own step: one that cannot be read stays empty and the table still shows.
  const auto fill = [&](long i, long column, const std::function<std::string()>& text) {
    Trapped("SUB", procedure, [&] { table.Data(i, column, text()); });
  };
  const auto fillColumns = [&](const std::vector<refpoints::Shown>& columns, long first,
                               const char* pattern) {
    for (long i = 1; i <= rows; ++i) {
      // Column 1 of every row holds the simulation run number.
      fill(i, 1, [&] { return numbertext::Whole(i, user); });
      for (std::size_t c = 0; c < columns.size(); ++c) {
        // Entry c of the list lands in table column first + c; with first 3, the second entry (c =
        // 1) goes to column 4.
        fill(i, first + static_cast<long>(c), [&] {
          return modGraphs::ValueText(Shown(option, columns[c], i), pattern, kNoSolution, user);
        });
      }
    }
  };
  const auto heading = [&](short column, const char* text) {
    Trapped("SUB", procedure, [&] { table.Headings(column, text); });
  };
  const auto headings = [&](const std::vector<refpoints::Shown>& columns, short first) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      heading(static_cast<short>(first + static_cast<short>(c)), columns[c].title);
    }
  };

  // The unexploited option is always the last option, its count: 5 in the yield window, 7 in the
  // per-recruit window.
  if (option == table_.UnexploitedOption()) {
    const auto& columns = table_.unexploitedColumns;
    // One column more than the list for "Simulation run"; the yield window's four unexploited
    // columns give 5.
    Trapped("SUB", procedure, [&] { table.Cols(static_cast<short>(columns.size() + 1)); });
    heading(1, "Simulation run");
    Trapped("SUB", procedure, [&] { table.ColAlignment(1, aoAlignCentre); });
    headings(columns, 2);
    fillColumns(columns, 2, table_.unexploitedPattern);
    return true;
  }

  const auto& absolute = table_.absoluteColumns;
  // Two columns more than the absolute list, for the run and the fishing mortality columns; the
  // fraction list is the same length in both windows.
  Trapped("SUB", procedure, [&] { table.Cols(static_cast<short>(absolute.size() + 2)); });
  Trapped("SUB", procedure, [&] { table.ColAlignment(1, aoAlignCentre); });
  // Option 0 (nothing selected) and options past the unexploited one fail here, so no data is
  // written.
  bool canShow = option >= 1 && option < table_.UnexploitedOption();
  heading(1, "Simulation run");
  heading(2, "Fishing mortality");
  const std::vector<refpoints::Shown>* columns = nullptr;
  const char* pattern = nullptr;
  if (Display() == 1) {
    columns = &absolute;
    pattern = table_.absolutePattern;
  } else if (Display() == 2) {
    columns = &table_.fractionColumns;
    pattern = kFractionPattern;
  } else {
    canShow = false;
  }
  // Returning false before the data is filled makes ShowTableResults show its message instead of
  // the table.
  if (!canShow) return false;
  headings(*columns, 3);
  // A negative F at a maximum means that none was found in the range of F searched.
  const char* negativeF = option == 1 ? "Infinite" : kNoSolution;
  // The column lists leave out F, so its column is described here; the empty graph name is unused
  // in tables.
  const refpoints::Shown f{"", "Fishing mortality", refpoints::Quantity::F};
  fillColumns(*columns, 3, pattern);
  // Column 2 is filled after the others, with negativeF as the text for a value that has no
  // solution.
  for (long i = 1; i <= rows; ++i) {
    fill(i, 2,
         [&] { return modGraphs::ValueText(Shown(option, f, i), kFPattern, negativeF, user); });
  }
  return true;
}
