
/*
 * Draws the F-curve graphs for the absolute or relative display. It takes the table MadeTable
 * returns, sets each graph's left title, and reads the F column into one shared point set. It then
 * fills the series for each quantity in turn and draws it. Every read and draw runs in its own
 * Trapped call under the procedure name of the chosen set.
 */
#include "parameters/clsArrayOutput.h"
#include "platform/GraphControl.h"
#include "results/Kestova.h"
#include "results/NumberText.h"
#include "results/frmFCurveResults.h"

void frmFCurveResults::DrawDisplay(bool absolute) {
  // Index 0 names the absolute set and index 1 the relative set, the same order as tableBuilders.
  const char* procedure = Table().graphSets[absolute ? 0 : 1];
  const clsArrayOutput* made = MadeTable(absolute);
  if (made == nullptr) return;
  const clsArrayOutput& table = *made;
  for (int q = 1; q <= Table().Q(); ++q) {
    const fcurve::Quantity& quantity = Table().quantities[static_cast<std::size_t>(q - 1)];
    gphOutput[static_cast<std::size_t>(q - 1)]->LeftTitle(absolute ? quantity.absoluteTitle
                                                                   : quantity.relativeTitle);
  }
  const long n = table.Rows();
  linegraph::LineGraphData points;
  // FValue is indexed from 1 to match the table rows, so slot 0 is unused. F text that cannot be
  // read becomes NaN.
  points.FValue.assign(static_cast<std::size_t>(n) + 1, 0.0);
  for (long i = 1; i <= n; ++i) {
    Trapped("SUB", procedure, [&] {
      points.FValue[static_cast<std::size_t>(i)] =
          numbertext::Read(table.Data(i, 1), numbertext::NumberLocale::User())
              .value_or(std::numeric_limits<double>::quiet_NaN());
    });
  }
  for (int q = 1; q <= Table().Q(); ++q) {
    Trapped("SUB", procedure, [&] { ReadSeries(table, q, points); });
    Trapped("SUB", procedure,
            [&] { DrawLineGraph(*gphOutput[static_cast<std::size_t>(q - 1)], points); });
  }
}

void frmFCurveResults::DrawLineGraph(platform::GraphControl& graph,
                                     const linegraph::LineGraphData& points) {
  const errors::TrapSite site{"SUB", "DrawLineGraph", Table().form, kestova::kDeliverable};
  // The scale RescaleTitle picks from the largest upper bound is passed on to LayOut, so the
  // points match the rescaled title.
  const int scale = RescaleTitle(graph, points.MaxUpper);
  Put(graph, linegraph::LayOut(points, numFLevels_, scale, site), site);
}
