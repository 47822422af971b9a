/*
 * Draws the step graph of F by year. The points, labels and spacing come from linegraph::YearFPlot
 * and are loaded into the graph control, which is then drawn and made visible.
 */
#include "results/ResultsFGraph.h"

#include "platform/GraphControl.h"
#include "platform/GraphPalette.h"
#include "results/LineGraph.h"

namespace yearfgraph {

void Draw(platform::GraphControl& graph, const std::vector<double>& F, long numYears,
          const errors::TrapSite& site) {
  // Filling and drawing are trapped separately, so a failure while setting points still lets the
  // graph be drawn with whatever was set.
  errors::RunTrapped(site, [&] {
    const linegraph::Plot plot = linegraph::YearFPlot(F, numYears);
    graph.Kind(platform::GraphKind::Step);
    graph.NumSets(1);
    graph.NumPoints(plot.points);
    graph.LabelEvery(plot.labelStep);
    graph.TickEvery(plot.tickStep);
    graph.Color(1, platform::graphcolor::Blue);
    for (int p = 1; p <= plot.points; ++p) {
      graph.Label(p, plot.labels[static_cast<std::size_t>(p - 1)]);
      graph.Value(1, p, plot.sets[0][static_cast<std::size_t>(p - 1)]);
    }
  });
  errors::RunTrapped(site, [&] {
    graph.Draw();
    if (!graph.Visible()) graph.Visible(true);
  });
}

}  // namespace yearfgraph
