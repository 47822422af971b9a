/*
 * Renders the two reference-point result windows, yield and yield per recruit, to image files and
 * checks the layout of their histograms. Each case fills a window with targets, the number of runs
 * and per-run states built from Spread, then calls DrawGraph. It then clicks reference-point and
 * display options, calling Shoot after each. Two tests also read the drawn label boxes and note
 * boxes back from each GraphControl. They check that labels fit, differ and share their decimals,
 * and that notes keep off the plot area.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <cmath>
#include <functional>

#include "platform/GraphControl.h"
#include "results/tests/ReferencePointTestSupport.h"
#include "results/tests/ResultsTestSupport.h"

namespace {

using namespace resultstests;

// Every state in these tests has this many runs, matching NumSimulations.
constexpr long kRuns = 200;

// Spread-out values around 1 that look like a run's: deterministic, no two alike.
std::vector<double> Spread(double scale, long negatives = 0) {
  // u and v are fractional parts, so u + v - 1 lies in [-1, 1) and each value in [0.75, 1.25)
  // times scale; run 1 gives about 1.008 times scale. The first negatives runs get -1, which the
  // tables show as a run without a solution.
  std::vector<double> values;
  for (long i = 1; i <= kRuns; ++i) {
    const double u = std::fmod(i * 0.618033988749895, 1.0);
    const double v = std::fmod(i * 0.414213562373095, 1.0);
    values.push_back(i <= negatives ? -1 : scale * (1 + 0.25 * (u + v - 1)));
  }
  return values;
}

// Renders both reference-point windows in each of their states for a reviewer to look at.
TEST(ReferencePointScreenshot, RendersBothWindowsInEveryState) {
  testsupport::DriveC drive;
  {
    frmReferencePointResults form(refpoints::YieldWindow());
    form.mobjTargets = Targets();
    form.NumSimulations(kRuns);
    // The first 12 runs carry -1, so this histogram is drawn with values missing.
    form.MSY(YieldState(Spread(0.3, 12)));
    form.SSBTarget(YieldState(Spread(0.2)));
    form.FishableBiomassTarget(YieldState(Spread(40)));  // catches of 400 tonnes and more
    form.AbsenceFishing(YieldZero(kRuns));
    form.DrawGraph();
    // The first picture is taken straight after DrawGraph, before any option is clicked.
    Shoot(form, "frmReferencePointResults-frmYieldResults-infiniteF.png");
    form.optReferencePoints[2]->click();
    Shoot(form, "frmReferencePointResults-frmYieldResults.png");
    form.optFractionUnexploited->click();
    Shoot(form, "frmReferencePointResults-frmYieldResults-fraction.png");
    form.optReferencePoints[3]->click();
    form.optMassInTonnes->click();
    Shoot(form, "frmReferencePointResults-frmYieldResults-rescaled.png");
    form.optReferencePoints[5]->click();
    Shoot(form, "frmReferencePointResults-frmYieldResults-unexploited.png");
  }
  {
    // With no state set at all, the window still draws and is pictured.
    frmReferencePointResults form(refpoints::YieldWindow());
    form.NumSimulations(kRuns);
    form.DrawGraph();
    Shoot(form, "frmReferencePointResults-frmYieldResults-nostate.png");
  }
  {
    frmReferencePointResults form(refpoints::YPRWindow());
    form.mobjTargets = Targets();
    form.NumSimulations(kRuns);
    // This window gets thirty runs at -1, against twelve in the yield window.
    form.MaxYPR(YPRState(Spread(0.4, 30)));
    form.F01(YPRState(Spread(0.25)));
    form.F0x(YPRState(Spread(0.2)));
    form.SSBTarget(YPRState(Spread(5000)));  // yields per recruit of 500 kg and more
    form.AbsenceFishing(YPRZero(kRuns));
    form.DrawGraph();
    Shoot(form, "frmReferencePointResults-frmYPRResults-infiniteF.png");
    form.optReferencePoints[3]->click();
    Shoot(form, "frmReferencePointResults-frmYPRResults.png");
    form.optFractionUnexploited->click();
    Shoot(form, "frmReferencePointResults-frmYPRResults-fraction.png");
    form.optReferencePoints[4]->click();
    form.optMassInTonnes->click();
    Shoot(form, "frmReferencePointResults-frmYPRResults-rescaled.png");
    form.optReferencePoints[7]->click();
    Shoot(form, "frmReferencePointResults-frmYPRResults-unexploited.png");
  }
  {
    frmReferencePointResults form(refpoints::YPRWindow());
    form.NumSimulations(kRuns);
    form.DrawGraph();
    Shoot(form, "frmReferencePointResults-frmYPRResults-nostate.png");
  }
}

// Results that hardly differ between simulations: the F histogram's labels show whole, apart, and
// each one different from its neighbours; the counts are whole numbers.
TEST(ReferencePointScreenshot, NearlyEqualValuesReadCleanly) {
  testsupport::DriveC drive;
  for (const double spread : {2e-5, 0.0}) {
    std::vector<double> values = Spread(1);
    // With spread 2e-5 the values stay within about 5e-6 of 2.27, and with 0 they are all exactly
    // 2.27; in both cases the axis labels must still come out distinct.
    for (double& v : values) v = 2.27 + spread * (v - 1);
    frmReferencePointResults form(refpoints::YieldWindow());
    form.mobjTargets = Targets();
    form.NumSimulations(kRuns);
    form.MSY(YieldState(values));
    form.AbsenceFishing(YieldZero(kRuns));
    form.DrawGraph();
    Shoot(form, spread > 0 ? "frmReferencePointResults-nearlyEqual.png"
                           : "frmReferencePointResults-allEqual.png");
    // The label boxes are read only after the form is shown and pending events have run.
    form.show();
    QApplication::processEvents();
    const platform::GraphControl& graph = *form.gphOutput.front();
    const auto& shown = graph.BottomLabels();
    ASSERT_GE(shown.size(), 2u) << spread;
    // Each label must lie inside the graph's width, differ in text from its left neighbour and
    // start to the right of where that neighbour ends.
    for (std::size_t k = 0; k < shown.size(); ++k) {
      EXPECT_GE(shown[k].box.left(), 0) << shown[k].text;
      EXPECT_LE(shown[k].box.right(), graph.width()) << shown[k].text;
      if (k == 0) continue;
      EXPECT_NE(shown[k].text, shown[k - 1].text);
      EXPECT_GT(shown[k].box.left(), shown[k - 1].box.right()) << shown[k].text;
    }
    form.hide();
  }
}

// The decimals of a label: the digits after its separator.
std::size_t Decimals(const std::string& label) {
  // Counts the characters after the first period or comma: "12.50" gives 2, "1,5" gives 1 and
  // "400" gives 0.
  const std::size_t separator = label.find_first_of(".,");
  return separator == std::string::npos ? 0 : label.size() - separator - 1;
}

// A note on a histogram stands clear of its bars, and the labels of an axis share their decimals,
// even for huge numbers of fish.
TEST(ReferencePointScreenshot, NotesStandClearAndLabelsShareTheirDecimals) {
  testsupport::DriveC drive;
  frmReferencePointResults form(refpoints::YieldWindow());
  form.mobjTargets = Targets();
  form.NumSimulations(kRuns);
  form.MSY(YieldState(Spread(0.3, 12)));
  // The spawning-biomass target gets 40 runs at -1, more than the 12 of the maximum sustainable
  // yield.
  form.SSBTarget(YieldState(Spread(0.2, 40)));
  auto zero = YieldZero(kRuns);
  const std::vector<double> spread = Spread(1);
  // Simulations count from 1 while the vector counts from 0; each R0 is 1e9 times a spread value,
  // so between 0.75e9 and 1.25e9.
  for (long i = 1; i <= kRuns; ++i) zero->R0(i, 1e9 * spread[static_cast<std::size_t>(i - 1)]);
  form.AbsenceFishing(zero);
  form.DrawGraph();
  form.optReferencePoints[2]->click();
  form.show();
  QApplication::processEvents();
  Shoot(form, "frmReferencePointResults-notPossible.png");
  // Checks every visible graph: no note box may touch the plot area, and each bottom label has the
  // first label's number of decimals and at most seven characters.
  const auto check = [&form](const char* state) {
    for (platform::GraphControl* graph : form.gphOutput) {
      if (!graph->Visible()) continue;
      SCOPED_TRACE(std::string(state) + " " + graph->BottomTitle());
      for (const QRectF& note : graph->NoteBoxes()) {
        EXPECT_FALSE(note.intersects(graph->PlotArea()));
      }
      const auto& shown = graph->BottomLabels();
      ASSERT_FALSE(shown.empty());
      for (const auto& label : shown) {
        EXPECT_EQ(Decimals(label.text), Decimals(shown.front().text)) << label.text;
        EXPECT_LE(label.text.size(), 7u) << label.text;
      }
    }
  };
  std::size_t notes = 0;
  for (platform::GraphControl* graph : form.gphOutput) notes += graph->NoteBoxes().size();
  EXPECT_GE(notes, 6u);  // every quantity of the 40 simulations without a target
  check("target");
  form.optReferencePoints[5]->click();  // R0 of about a thousand million million
  QApplication::processEvents();
  Shoot(form, "frmReferencePointResults-hugeR0.png");
  check("unexploited");
  form.hide();
}

}  // namespace
