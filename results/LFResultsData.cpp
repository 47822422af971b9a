/*
 * Builds, shows and exports the length- or age-frequency tables of the results window. CreateTable
 * reads the sample file once per quantity and fills that quantity's state with the table text, bin
 * count and largest count. It sets the state's made flag even when building fails.
 * ShowTableResults builds the table on demand before showing it. BinsCommand changes the bin
 * settings, clears the made flag and redraws, so the next drawing rebuilds. SaveAllFish writes the
 * raw records through the exporter.
 */
#include <QCoreApplication>

#include "errors/RaisedError.h"
#include "errors/Trap.h"
#include "parameters/CsvFile.h"
#include "parameters/NumberBox.h"
#include "parameters/clsArrayOutput.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "results/Kestova.h"
#include "results/LFExport.h"
#include "results/NumberText.h"
#include "results/SampleFile.h"
#include "results/frmHistBins.h"
#include "results/frmLFResults.h"

namespace {

// The form name placed in every error site that this file reports.
constexpr const char* kForm = "frmLFResults";

// Per quantity: the procedure name given in error sites when the table is built, the first
// column's heading, and the procedure name of the bins dialog.
struct QuantityNames {
  const char* builder;
  const char* heading;
  const char* binsCommand;
};

// Any quantity other than Lengths takes the age names.
QuantityNames NamesOf(lftables::Quantity quantity) {
  if (quantity == lftables::Quantity::Lengths)
    return {"CreateLFTable", "Length (cm)", "ShowLFBins"};
  return {"CreateAgeFTable", "Age (yr)", "ShowAgeFBins"};
}

// A missing sample file counts as empty: it is never created, only noted in the log.
void NoteMissing(const SampleFile& file, const std::string& path, const char* procedure) {
  if (file.Exists()) return;
  // Error 53 is only reported; the caller goes on and reads the missing file as empty.
  errors::ReportRaised({"SUB", procedure, kForm, kestova::kDeliverable}, 53,
                       "File not found: " + path);
}

// The table's text: centres and counts in the user's number format.
std::unique_ptr<clsArrayOutput> TableOf(const lftables::FrequencyTable& made, long NumYears,
                                        const char* heading) {
  // Unlike the exported file, which uses the C locale, the shown table follows the user's number
  // format.
  const auto user = numbertext::NumberLocale::User();
  auto table = std::make_unique<clsArrayOutput>();
  // One column for the centres, one for equilibrium and one per year. For example, NumYears 3
  // gives 5 columns.
  table->Cols(static_cast<short>(NumYears + 2));
  table->FixedCols(1);
  table->Headings(1, heading);
  table->Headings(2, "Equilibrium");
  for (long k = 1; k <= NumYears; ++k) {
    table->Headings(static_cast<short>(k + 2), "Year " + numbertext::Whole(k, user));
  }
  table->Rows(made.Bins());
  for (long r = 1; r <= made.Bins(); ++r) {
    const auto bin = static_cast<std::size_t>(r - 1);
    table->Data(r, 1, numbertext::General(made.Centres[bin], user));
    for (long Year = 0; Year <= NumYears; ++Year) {
      // Year 0, the equilibrium, goes to column 2 and year k to column k + 2.
      table->Data(r, Year + 2,
                  numbertext::Whole(made.Counts[static_cast<std::size_t>(Year)][bin], user));
    }
  }
  return table;
}

}  // namespace

void frmLFResults::CreateTable(Quantity quantity) {
  // Without a sample file there is nothing to count.
  if (!lfFileName_.entered) return;
  const QuantityNames names = NamesOf(quantity);
  QuantityState& state = State(quantity);
  // The state is reset first, so a build that fails leaves a null table, 0 bins and 0 as the
  // largest count.
  state = QuantityState{};
  SampleFile file(lfFileName_.value);
  ++sampleReads_;
  NoteMissing(file, lfFileName_.value, names.builder);
  // Settings that give no bins, or a file that cannot be read, leave no table: the year graphs
  // stay hidden rather than show a part of the counts.
  Trapped("SUB", names.builder, [&] {
    const lftables::FrequencyTable made =
        lftables::Build(file, {f_.NumYears(), sampleSize_.value}, quantity, BinSettings(quantity));
    state.table = TableOf(made, f_.NumYears(), names.heading);
    state.bins = made.Bins();
    // The largest count is capped at INT32_MAX so that it fits a 32-bit long.
    state.maxFrequency = static_cast<long>(std::min<std::int64_t>(made.MaxFrequency, INT32_MAX));
  });
  // The state is marked as made even after a trapped failure, so the same settings are not tried
  // again until BinsCommand clears the flag.
  state.made = true;
}

void frmLFResults::ShowTableResults() {
  const std::optional<Quantity> chosen = Chosen();
  if (!chosen) {
    platform::MsgBox("Problem displaying results (programmer error)", platform::box::OkOnly,
                     "Table of results");
    return;
  }
  // The table is built on first use of the chosen quantity.
  if (!State(*chosen).made) CreateTable(*chosen);
  Trapped("SUB", "ShowTableResults", [&] {
    // Raising error 91 inside the trap reports a table that failed to build instead of
    // dereferencing a null pointer.
    if (State(*chosen).table == nullptr) throw RaisedError(91, "No table of frequencies was made");
    State(*chosen).table->ShowResults();
  });
}

void frmLFResults::SaveAllFish() {
  const std::string path = csv::ChooseFile();
  // The window is repainted after the file dialog closes and before the possibly long write.
  repaint();
  QCoreApplication::processEvents();
  // An empty path means the dialog was cancelled.
  if (path.empty()) return;
  // Whole or not at all: the file appears only once every line is written.
  try {
    SampleFile sample(lfFileName_.value);
    ++sampleReads_;
    NoteMissing(sample, lfFileName_.value, "SaveAllFish");
    csv::CsvFile file(path);
    lfexport::WriteAllFish(file, sample, {f_.NumYears(), sampleSize_.value});
    file.Commit();
  } catch (...) {
    // Any exception from opening, writing or committing ends in this one failure message.
    csv::ShowFailure("Save all sampled fish", {"SUB", "SaveAllFish", kForm, kestova::kDeliverable});
  }
}

void frmLFResults::BinsCommand(Quantity quantity) {
  Trapped("SUB", NamesOf(quantity).binsCommand, [&] {
    frmHistBins dialog(this);
    BinEntries& entries = Bins(quantity);
    // A setting never given leaves its box empty.
    if (entries.Min.entered) numberbox::ShowNumber(dialog.txtMinimum, entries.Min.value);
    if (entries.Step.entered) numberbox::ShowNumber(dialog.txtStepSize, entries.Step.value);
    if (entries.Max.entered) numberbox::ShowNumber(dialog.txtMaximum, entries.Max.value);
    platform::RunModal(dialog);
    // A cancelled dialog leaves the settings as they were.
    if (!dialog.mblnOK) return;
    const std::optional<double> min = numberbox::NumberIn(dialog.txtMinimum);
    const std::optional<double> step = numberbox::NumberIn(dialog.txtStepSize);
    const std::optional<double> max = numberbox::NumberIn(dialog.txtMaximum);
    // If any box does not hold a number, none of the three settings changes.
    if (!min || !step || !max) return;
    // Unchanged settings keep the existing table and drawing.
    if (*min == entries.Min.value && *step == entries.Step.value && *max == entries.Max.value) {
      return;
    }
    Enter(entries.Min, *min);
    Enter(entries.Step, *step);
    Enter(entries.Max, *max);
    // The stale table is marked as not made, so DrawGraph rebuilds it for the chosen quantity.
    State(quantity).made = false;
    DrawGraph();
  });
}
