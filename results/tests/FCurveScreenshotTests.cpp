#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "platform/GraphControl.h"
#include "results/tests/FCurveTestSupport.h"
#include "results/tests/ResultsTestSupport.h"
#include "testsupport/Seams.h"

namespace {

using namespace resultstests;

// The series the graph's chart draws.
int ChartSeries(platform::GraphControl& graph) {
  return static_cast<int>(graph.findChild<QChartView*>()->chart()->series().size());
}

// A yield curve over F with a spread between simulations; recruitment falls with F.
double Curve(long s, int q, long i, double scale) {
  const double f = (i - 1) * 0.1;
  const double spread = 1 + 0.1 * std::sin(static_cast<double>(s) * 1.7);
  const double shape = q == 1 ? f * std::exp(-f) : std::exp(-f * q / 3.0);
  return scale * spread * shape;
}

TEST(FCurveScreenshot, RendersBothWindowsInEveryState) {
  testsupport::DriveC drive;
  const auto absolute = [](long s, int q, long i) { return Curve(s, q, i, 400); };
  const auto relative = [](long s, int q, long i) { return Curve(s, q, i, 0.8); };
  {
    FCurveRun run(true, 50, 21, 0, 0.1, absolute, relative);
    auto form = run.Form();
    Activate(*form);
    Shoot(*form, "frmFCurveResults-frmYieldvFResults.png");
    form->optFractionUnexploited->click();
    Shoot(*form, "frmFCurveResults-frmYieldvFResults-relative.png");
  }
  {
    // Catches in millions of tonnes and recruitment in thousands: rescaled titles.
    FCurveRun run(
        true, 50, 21, 0, 0.1,
        [](long s, int q, long i) { return Curve(s, q, i, q == 2 ? 0.05 : 3e6); }, nullptr);
    auto form = run.Form();
    Activate(*form);
    Shoot(*form, "frmFCurveResults-frmYieldvFResults-rescaled.png");
  }
  {
    // One F level: its label shows however narrow the graph, and only its interval is drawn.
    FCurveRun run(true, 50, 1, 0.3, 0.1, absolute, nullptr);
    auto form = run.Form();
    Activate(*form);
    Shoot(*form, "frmFCurveResults-frmYieldvFResults-oneF.png");
    form->show();
    QApplication::processEvents();
    for (platform::GraphControl* graph : form->gphOutput) {
      std::vector<std::string> shown;
      for (const auto& label : graph->BottomLabels()) shown.push_back(label.text);
      EXPECT_NE(std::find(shown.begin(), shown.end(), "0.300"), shown.end()) << shown.size();
      const auto strokes = ChartSeries(*graph);
      EXPECT_EQ(strokes, 2) << graph->LeftTitle();  // high to low, and the close
    }
    form->hide();
  }
  {
    FCurveRun run(false, 50, 31, 0, 0.1, absolute, relative);
    auto form = run.Form();
    Activate(*form);
    Shoot(*form, "frmFCurveResults-frmYPRvFResults.png");
    form->optFractionUnexploited->click();
    Shoot(*form, "frmFCurveResults-frmYPRvFResults-relative.png");
  }
  {
    // No solution at a few levels of every simulation: gaps in the lines.
    FCurveRun run(
        false, 20, 31, 0, 0.1,
        [](long s, int q, long i) {
          return i >= 12 && i <= 15 ? -1.0 : Curve(s, q, i, q == 1 ? 0.04 : 5000);
        },
        nullptr);
    auto form = run.Form();
    Activate(*form);
    Shoot(*form, "frmFCurveResults-frmYPRvFResults-gap.png");
  }
}

}  // namespace
