#include <QGroupBox>
#include <QRadioButton>
#include <cmath>
#include <limits>

#include "parameters/clsArrayOutput.h"
#include "platform/GraphControl.h"
#include "platform/GraphPalette.h"
#include "platform/MessageBox.h"
#include "results/Kestova.h"
#include "results/NumberText.h"
#include "results/frmFCurveResults.h"

namespace {

// A cell that holds no number ("No solution") is a gap, never the point before it again.
double CellNumber(const clsArrayOutput& table, long row, long col) {
  return numbertext::Read(table.Data(row, col), numbertext::NumberLocale::User())
      .value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace

void frmFCurveResults::DrawGraph() {
  if (busy_) return;
  if (!firstDrawingDone_) {
    firstDrawingDone_ = true;
    optMassInTonnes->setChecked(true);
  }
  Trapped("SUB", "DrawGraph", [&] { fraGraphs->setTitle(QString::fromStdString(GetCaption())); });
  if (isVisible()) repaint();
  HideGraphs();
  if (Display() == 1) {
    if (mblnFileNumEntered) DrawSet(true);
  } else if (Display() == 2) {
    if (mblnZeroFileNumEntered) DrawSet(false);
  } else {
    platform::MsgBox("No options have been chosen",
                     platform::box::OkOnly + platform::box::Exclamation, "Display error");
  }
}

void frmFCurveResults::HideGraphs() {
  for (platform::GraphControl* graph : gphOutput) graph->Visible(false);
}

void frmFCurveResults::DrawSet(bool absolute) {
  const char* procedure = table_.graphSets[absolute ? 0 : 1];
  if (!TableMade(absolute) && !CreateTable(absolute)) return;
  const clsArrayOutput& table = absolute ? *mobjTableAbsolute : *mobjTableRelative;
  for (int q = 1; q <= table_.Q(); ++q) {
    const fcurve::Quantity& quantity = table_.quantities[static_cast<std::size_t>(q - 1)];
    gphOutput[static_cast<std::size_t>(q - 1)]->LeftTitle(absolute ? quantity.absoluteTitle
                                                                   : quantity.relativeTitle);
  }
  const long n = table.Rows();
  linegraph::LineGraphData points;
  for (auto* values : {&points.FValue, &points.Lower, &points.Median, &points.Upper}) {
    values->assign(static_cast<std::size_t>(n) + 1, 0.0);
  }
  for (long i = 1; i <= n; ++i) {
    Trapped("SUB", procedure,
            [&] { points.FValue[static_cast<std::size_t>(i)] = CellNumber(table, i, 1); });
  }
  for (int q = 1; q <= table_.Q(); ++q) {
    points.MaxUpper = 0;
    Trapped("SUB", procedure, [&] {
      for (long i = 1; i <= n; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        points.Lower[slot] = CellNumber(table, i, 3 * q - 1);
        points.Median[slot] = CellNumber(table, i, 3 * q);
        points.Upper[slot] = CellNumber(table, i, 3 * q + 1);
        if (points.Upper[slot] > points.MaxUpper) points.MaxUpper = points.Upper[slot];
      }
    });
    Trapped("SUB", procedure,
            [&] { DrawLineGraph(*gphOutput[static_cast<std::size_t>(q - 1)], points); });
  }
}

void frmFCurveResults::DrawLineGraph(platform::GraphControl& graph,
                                     const linegraph::LineGraphData& points) {
  const errors::TrapSite site{"SUB", "DrawLineGraph", table_.form, kestova::kDeliverable};
  int scale = 0;
  // Only absolute values change their unit; fractions are plotted as they are.
  if (optMassInTonnes->isChecked()) {
    Trapped("SUB", table_.leftTitleProcedure, [&] {
      const lefttitle::Scaled scaled =
          lefttitle::ModifyLeftTitle(table_.units, graph.LeftTitle(), points.MaxUpper);
      graph.LeftTitle(scaled.title);
      scale = scaled.scale;
    });
  }
  const linegraph::Plot plot = linegraph::LayOut(points, numFLevels_, scale, site);
  errors::RunTrapped(site, [&] {
    graph.Kind(plot.highLowClose ? platform::GraphKind::HighLowClose : platform::GraphKind::Line);
    graph.NumSets(3);
    graph.NumPoints(plot.points);
    graph.LabelEvery(plot.labelStep);
    if (plot.tickStep > 0) graph.TickEvery(plot.tickStep);
    for (int set = 1; set <= 3; ++set) {
      // The bounds dashed around a solid median.
      graph.Color(set, set == 2 || plot.highLowClose ? platform::graphcolor::Blue
                                                     : platform::graphcolor::Red);
      graph.Pattern(set, set == 2 || plot.highLowClose ? platform::LinePattern::Solid
                                                       : platform::LinePattern::Dash);
      const auto& values = plot.sets[static_cast<std::size_t>(set - 1)];
      for (int p = 1; p <= plot.points; ++p) {
        graph.Value(set, p, values[static_cast<std::size_t>(p - 1)]);
      }
    }
    for (std::size_t p = 0; p < plot.labels.size(); ++p) {
      graph.Label(static_cast<int>(p) + 1, plot.labels[p]);
    }
  });
  graph.Draw();
  if (!graph.Visible()) graph.Visible(true);
}
