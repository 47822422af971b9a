/*
 * Renders the transient results window and both SSB windows to images through Shoot. The data are
 * synthetic projections that vary between simulations and recover over the years. Runs cover the
 * absolute and relative views, no projected years, a 60-year run, and values large or small enough
 * to change the units in the titles. The 60-year run also checks that all six graphs share the
 * same year labels and place the last label at the same distance from the plot edge.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <cmath>
#include <string>
#include <vector>

#include "platform/GraphControl.h"
#include "results/frmSSBRefPt.h"
#include "results/frmTransientSSB.h"
#include "results/tests/ResultsTestSupport.h"
#include "results/tests/TransientTestSupport.h"

namespace {

using namespace resultstests;

// A stock rebuilding under a falling F, with a spread between simulations.
double Projection(long s, int v, long y, double scale) {
  // Gives each simulation and year a factor between 0.85 and 1.15.
  const double spread = 1 + 0.15 * std::sin(static_cast<double>(s) * 1.7 + y * 0.3);
  // Recovery is 0.5 in year 0 and rises toward 1. Its time constant is 5 + v years, so later
  // quantities recover more slowly.
  const double recovery = 1 - 0.5 * std::exp(-y / (5.0 + v));
  return scale * spread * recovery;
}

TEST(TransientScreenshot, RendersTheProjectionWindowInEveryState) {
  testsupport::DriveC drive;
  const auto absolute = [](long s, int v, long y) { return Projection(s, v, y, 400); };
  const auto relative = [](long s, int v, long y) { return Projection(s, v, y, 0.8); };
  const auto falling = [](long y) { return 0.4 - 0.01 * y; };
  {
    TransientRun run(50, 20, absolute, relative, falling);
    auto form = run.Form();
    Activate(*form);
    Shoot(*form, "frmTransientResults.png");
    form->optFractionUnexploited->click();
    Shoot(*form, "frmTransientResults-relative.png");
  }
  {
    TransientRun run(20, 0, absolute, relative, falling);
    auto form = run.Form();
    Activate(*form);
    Shoot(*form, "frmTransientResults-NY0.png");
  }
  {
    // A rising F, so the F graph slopes the other way from the runs above.
    TransientRun run(20, 60, absolute, relative, [](long y) { return 0.2 + 0.002 * y; });
    auto form = run.Form();
    Activate(*form);
    Shoot(*form, "frmTransientResults-NY60.png");
    // One year axis for all six graphs: the F graph's years stand over those of the others.
    form->show();
    QApplication::processEvents();
    std::vector<std::vector<std::string>> axes;
    for (platform::GraphControl* graph : form->gphOutput) {
      std::vector<std::string> texts;
      for (const auto& label : graph->BottomLabels()) texts.push_back(label.text);
      axes.push_back(texts);
    }
    ASSERT_EQ(axes.size(), 6u);
    // With 60 years, every tenth year is labelled, so the second label is "10".
    EXPECT_EQ(axes.front().at(1), "10");
    for (const auto& texts : axes) EXPECT_EQ(texts, axes.front());
    const double end = form->gphOutput.front()->PlotArea().right();
    for (platform::GraphControl* graph : form->gphOutput) {
      // The last year's label stands at the end of every axis.
      EXPECT_NEAR(graph->BottomLabels().back().box.right() - graph->PlotArea().right(),
                  form->gphOutput.front()->BottomLabels().back().box.right() - end, 0.5);
    }
    form->hide();
  }
  {
    // Catches in millions of tonnes and recruitment in thousands: rescaled titles.
    TransientRun run(
        30, 20, [](long s, int v, long y) { return Projection(s, v, y, v == 2 ? 0.05 : 3e6); },
        nullptr, falling);
    auto form = run.Form();
    Activate(*form);
    Shoot(*form, "frmTransientResults-rescaled.png");
  }
}

TEST(TransientScreenshot, RendersBothSSBWindows) {
  {
    frmTransientSSB box;
    box.lblResult->setText(QStringLiteral(
        "An F of 0.31 gives a 10% probability that SSB falls below 20% of SSB0 in the last "
        "year of the projection."));
    Shoot(box, "frmTransientSSB.png");
    box.lblResult->clear();
    Shoot(box, "frmTransientSSB-empty.png");
  }
  frmSSBRefPt window;
  platform::GraphControl& graph = *window.GraphSSBRefPt;
  // The points are given out of order to show the graph as drawn from unsorted search steps.
  const std::vector<float> x = {0.1F, 0.5F, 0.3F, 0.25F, 0.31F};
  const std::vector<float> y = {0.0F, 0.4F, 0.12F, 0.07F, 0.1F};
  graph.NumPoints(5);
  // GraphControl points are numbered from 1, hence the offset into the vectors.
  for (int i = 1; i <= 5; ++i) graph.XValue(i, x[i - 1u]);
  for (int i = 1; i <= 5; ++i) graph.Value(1, i, y[i - 1u]);
  graph.LeftTitle("Probability");
  graph.BottomTitle("Fishing mortality");
  graph.Draw();
  window.lblZBrentResult->setText(QStringLiteral("ZBrent used 5 iterations"));
  window.lblMortRefPt->setText(
      QStringLiteral("estimate of F to produce 10% of sims with SSB < 20% SSBo = 0.31"));
  Shoot(window, "frmSSBRefPt.png");
}

}  // namespace
