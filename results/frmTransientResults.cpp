/*
 * Specializes IntervalWindow for the year-by-year projection. It lays out six year graphs, keeps
 * each year's F in f_, and draws the F graph plus one line graph per quantity from the table made
 * for the absolute or fraction display. Fill loads what the collection hands over, and
 * ShowTransientResults runs the window modally.
 */
#include "results/frmTransientResults.h"

#include "parameters/DialogSupport.h"
#include "parameters/clsArrayOutput.h"
#include "platform/GraphControl.h"
#include "platform/GraphPalette.h"
#include "results/Kestova.h"
#include "results/ResultWindows.h"
#include "results/ResultsFGraph.h"
#include "results/TransientWindow.h"

frmTransientResults::frmTransientResults(QWidget* parent)
    : IntervalWindow(transient::TransientWindow(), parent) {
  // Graph 0 shows F, and graphs 1 to Q show the quantities.
  Lay(6, "Year");
  gphOutput.front()->LeftTitle("Fishing mortality");
}

frmTransientResults::~frmTransientResults() = default;

void frmTransientResults::DrawFGraph() {
  yearfgraph::Draw(*gphOutput.front(), f_.All(), f_.NumYears(),
                   {"SUB", "DrawFGraph", Table().form, kestova::kDeliverable});
}

void frmTransientResults::DrawDisplay(bool absolute) {
  // Entry 0 names the absolute display and entry 1 the fractions; the name is the procedure
  // reported if reading or drawing fails.
  const char* procedure = Table().graphSets[absolute ? 0 : 1];
  const clsArrayOutput* made = MadeTable(absolute);
  // When no table is available for this display, every graph is left as it is.
  if (made == nullptr) return;
  gphOutput.front()->LeftTitle("Fishing mortality");
  for (int q = 1; q <= Table().Q(); ++q) {
    const fcurve::Quantity& quantity = Table().quantities[static_cast<std::size_t>(q - 1)];
    gphOutput[static_cast<std::size_t>(q)]->LeftTitle(absolute ? quantity.absoluteTitle
                                                               : quantity.relativeTitle);
  }
  linegraph::LineGraphData series;
  // A single series is reused; ReadSeries refills it for each quantity q before drawing.
  for (int q = 1; q <= Table().Q(); ++q) {
    Trapped("SUB", procedure, [&] { ReadSeries(*made, q, series); });
    Trapped("SUB", procedure,
            [&] { DrawLineGraph(*gphOutput[static_cast<std::size_t>(q)], series); });
  }
}

void frmTransientResults::DrawLineGraph(platform::GraphControl& graph,
                                        const linegraph::LineGraphData& series) {
  const errors::TrapSite site{"SUB", "DrawLineGraph", Table().form, kestova::kDeliverable};
  // The scale comes from the largest upper bound and retitles the axis before the plot is built.
  const int scale = RescaleTitle(graph, series.MaxUpper);
  linegraph::Plot plot;
  errors::RunTrapped(site, [&] { plot = linegraph::YearPlot(series, f_.NumYears(), scale); });
  Put(graph, plot, site);
}

void frmTransientResults::Fill(const resultwindows::TransientWindowData& given) {
  NumSimulations(given.NumSimulations);
  if (given.NumYears) {
    NumYears(*given.NumYears);
    // Years 0 to NumYears inclusive need NumYears + 1 values: NumYears 10 reads F[0] to F[10].
    // at() throws if fewer are given.
    for (long y = 0; y <= *given.NumYears; ++y) F(y, given.F.at(static_cast<std::size_t>(y)));
  }
  if (given.Parameters) Parameters(given.Parameters);
  // A file that was never opened leaves its display disabled.
  if (given.YieldFileNum != 0) YieldFileNum(given.YieldFileNum);
  if (given.YieldZeroFileNum != 0) YieldZeroFileNum(given.YieldZeroFileNum);
}

namespace resultwindows {

bool ShowTransientResults(const TransientWindowData& data) {
  frmTransientResults form(dialogs::DialogOwner());
  form.Fill(data);
  return form.ShowModal();
}

}  // namespace resultwindows
