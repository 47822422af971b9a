/*
 * Drives the F-curve results window end to end through FCurveRun: a run writes known values, Form
 * opens the window on them, and Activate triggers the first build of graphs and tables. The tests
 * check the drawn and tabulated medians and bounds, and that a picked interval takes effect only
 * on Apply or the table button. They also cover the switch to fractions of unexploited biomass,
 * gaps for missing solutions, one-level interval graphs, F label decimals and unit rescaling. The
 * busy state during a build, read failures and refused calls are tested too, and each test counts
 * message boxes through its fixture.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "parameters/clsArrayOutput.h"
#include "parameters/frmArrayOutput.h"
#include "platform/GraphControl.h"
#include "platform/GraphData.h"
#include "results/tests/FCurveTestSupport.h"
#include "results/tests/ResultsTestSupport.h"

namespace {

using namespace resultstests;

// Simulation s of quantity q at level i: 100 q + 10 i + s; relative values a thousandth of that.
double Absolute(long s, int q, long i) { return 100.0 * q + 10.0 * i + static_cast<double>(s); }
// Relative values are a thousandth of the absolute ones, so a yield median of 112.5 becomes
// 0.1125.
double Relative(long s, int q, long i) { return Absolute(s, q, i) / 1000; }

class FCurveWindow : public ::testing::Test {
 protected:
  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
};

void Pick(frmFCurveResults& form, const char* entry) {
  const int index = form.cboProbabilityInterval->findText(QString::fromLatin1(entry));
  form.cboProbabilityInterval->setCurrentIndex(index);
  // Qt emits activated only on a user's choice, not on setCurrentIndex, so the signal is emitted
  // by hand to reach the window's handler.
  Q_EMIT form.cboProbabilityInterval->activated(index);
}

TEST_F(FCurveWindow, FirstActivationListsTheIntervalsAndDrawsTheAbsoluteMedians) {
  // Four simulations and three levels from F 0.1 in steps of 0.2, so yield at level 1 runs from
  // 111 to 114 across the simulations.
  FCurveRun run(true, 4, 3, 0.1, 0.2, Absolute, Relative);
  auto form = run.Form();
  EXPECT_EQ(form->fraGraphs->title().toStdString(),
            "Yield and biomasses v fishing mortality (absolute biomass)");
  for (auto* graph : form->gphOutput) EXPECT_FALSE(graph->Visible());
  Activate(*form);
  Activate(*form);  // only the first activation does anything
  EXPECT_EQ(form->cboProbabilityInterval->count(), 21);
  EXPECT_EQ(form->cboProbabilityInterval->currentText(), QStringLiteral("95"));
  EXPECT_EQ(form->fraGraphs->title().toStdString(), "Yield and biomasses (absolute biomass)");
  // Only the absolute table is built on activation. The relative one waits until that display is
  // chosen.
  EXPECT_TRUE(form->TableMade(true));
  EXPECT_FALSE(form->TableMade(false));
  const platform::GraphControl& yield = *form->gphOutput[0];
  EXPECT_TRUE(yield.Visible());
  EXPECT_EQ(yield.LeftTitle(), "Yield (tonnes)");
  EXPECT_EQ(yield.BottomTitle(), "Fishing mortality");
  EXPECT_EQ(yield.Drawn().labels, (std::vector<std::string>{"0.1", "0.3", "0.5"}));
  EXPECT_FLOAT_EQ(yield.Drawn().sets[1].values[0], 112.5F);  // the median of 111 to 114
  // Bounds interpolate between the sorted simulations. The 2.5% bound at level 1 is 111 + 0.025 ×
  // 3 = 111.075, and the 97.5% bound at level 3 is 131 + 0.975 × 3 = 133.925.
  EXPECT_FLOAT_EQ(yield.Drawn().sets[0].values[0], 111.075F);
  EXPECT_FLOAT_EQ(yield.Drawn().sets[2].values[2], 133.925F);
  EXPECT_EQ(form->gphOutput[4]->LeftTitle(), "Total B (tonnes)");
  EXPECT_EQ(boxes_.Count(), 0u);

  form->optFractionUnexploited->click();
  EXPECT_EQ(form->fraGraphs->title().toStdString(),
            "Yield and biomasses (fraction of unexploited biomass)");
  // Fractions are plotted as they are: 0.1125 would have been rescaled in the absolute display.
  EXPECT_EQ(yield.LeftTitle(), "Yield / FB0");
  EXPECT_FLOAT_EQ(yield.Drawn().sets[1].values[0], 0.1125F);
}

TEST_F(FCurveWindow, TablesCarryTheIntervalInTheirHeadingsAndRebuildWhenItIsPicked) {
  FCurveRun run(true, 4, 3, 0.1, 0.2, Absolute, Relative);
  auto form = run.Form();
  Activate(*form);
  const clsArrayOutput& table = *form->TableAbsolute();
  EXPECT_EQ(table.Caption(), "Yield and biomasses (absolute biomass)");
  // Sixteen columns hold F plus a lower, median and upper column for each of five quantities, with
  // one row per level.
  EXPECT_EQ(table.Cols(), 16);
  EXPECT_EQ(table.Rows(), 3);
  const std::vector<std::string> headings = {"F      ", "Yield 2.5% (tonnes)", "Yield med (tonnes)",
                                             "Yield 97.5% (tonnes)", "R 2.5% (millions)"};
  for (short c = 1; c <= 5; ++c) EXPECT_EQ(table.Headings(c), headings[c - 1u]);
  EXPECT_EQ(table.ColWidth(1), 15);
  // F by repeated addition: 0.1 + 0.2 + 0.2 is 0.5000000000000001, shown to four decimals.
  EXPECT_EQ(table.Data(3, 1), "0.5000");
  EXPECT_EQ(table.Data(1, 2), "111.0750");
  EXPECT_EQ(table.Data(1, 3), "112.5000");

  Pick(*form, "50");  // nothing changes on screen until Apply
  EXPECT_FALSE(form->TableMade(true));
  EXPECT_FLOAT_EQ(form->gphOutput[0]->Drawn().sets[0].values[0], 111.075F);
  form->cmdApply->click();
  EXPECT_EQ(table.Headings(2), "Yield 25% (tonnes)");
  // With the 50 interval the bounds are the 25% and 75% points: 111 + 0.25 × 3 = 111.75 and 111 +
  // 0.75 × 3 = 113.25.
  EXPECT_FLOAT_EQ(form->gphOutput[0]->Drawn().sets[0].values[0], 111.75F);
  EXPECT_FLOAT_EQ(form->gphOutput[0]->Drawn().sets[2].values[0], 113.25F);

  Pick(*form, "50");  // the same entry again still makes the table stale
  EXPECT_FALSE(form->TableMade(true));
  Pick(*form, "0");
  // Switching to fractions builds the relative table with the picked entry, 0, even without Apply,
  // so both bounds equal the median.
  form->optFractionUnexploited->click();
  const clsArrayOutput& relative = *form->TableRelative();
  EXPECT_EQ(relative.Headings(2), "Yield/FishB0 50%");
  EXPECT_EQ(relative.Headings(3), "Yield/FishB0 med  ");
  // The relative table's F column is 11 wide, against 15 in the absolute table.
  EXPECT_EQ(relative.ColWidth(1), 11);
  EXPECT_EQ(relative.Data(1, 2), relative.Data(1, 4));
  Pick(*form, "100");
  form->cmdApply->click();
  EXPECT_EQ(relative.Data(1, 2), "0.1110");  // the smallest and the largest simulation
  EXPECT_EQ(relative.Data(1, 4), "0.1140");

  // The table button builds a stale table at once and shows it.
  Pick(*form, "95");
  // The handler runs when the table window opens. It checks the title and rejects the window so
  // the test can go on.
  testsupport::OnNextDialog([](QDialog& dialog) {
    auto& window = dynamic_cast<frmArrayOutput&>(dialog);
    EXPECT_EQ(window.windowTitle().toStdString(),
              "Yield and biomasses (fraction of unexploited biomass)");
    dialog.reject();
  });
  form->cmdTableResults->click();
  EXPECT_EQ(relative.Headings(2), "Yield/FishB0 2.5%");
  EXPECT_TRUE(form->TableMade(false));
}

TEST_F(FCurveWindow, PerRecruitTablesUseSixDecimalsAndNegativeCellsAreGaps) {
  // One simulation; the median of yield per recruit at level 2 could not be had.
  FCurveRun run(
      false, 1, 3, 0, 0.5,
      [](long, int q, long i) { return q == 1 && i == 2 ? -1.0 : 0.25 * q + i; }, nullptr);
  auto form = run.Form();
  // No relative function was given, so the fraction display cannot be picked.
  EXPECT_FALSE(form->optFractionUnexploited->isEnabled());
  Activate(*form);
  const clsArrayOutput& table = *form->TableAbsolute();
  // Thirteen columns hold F plus three columns for each of four per-recruit quantities.
  EXPECT_EQ(table.Cols(), 13);
  EXPECT_EQ(table.ColWidth(1), 11);
  EXPECT_EQ(table.Headings(2), "Yield-per-R 2.5% (kg)");
  EXPECT_EQ(table.Data(1, 2), "1.250000");
  EXPECT_EQ(table.Data(1, 2), table.Data(1, 4));  // one simulation: bounds equal the median
  EXPECT_EQ(table.Data(2, 3), "No solution");
  const platform::GraphData& drawn = form->gphOutput[0]->Drawn();
  EXPECT_TRUE(std::isnan(drawn.sets[1].values[1]));  // a gap, not the point before
  EXPECT_FLOAT_EQ(drawn.sets[1].values[2], 3.25F);
}

TEST_F(FCurveWindow, OneLevelIsDrawnAsAnIntervalAtItsF) {
  // One level at F 0.2 with three simulations, so recruitment is 211, 212 and 213, with median
  // 212.
  FCurveRun run(true, 3, 1, 0.2, 0.1, Absolute, nullptr);
  auto form = run.Form();
  Activate(*form);
  const platform::GraphControl& graph = *form->gphOutput[1];
  EXPECT_EQ(graph.Kind(), platform::GraphKind::HighLowClose);
  // The single F is the fourth of the seven points, the middle one, as in the layout test.
  EXPECT_EQ(graph.Drawn().labels[3], "0.20");
  EXPECT_FLOAT_EQ(graph.Drawn().sets[2].values[3], 212.0F);  // close: the median
}

// Every labelled F of an axis is written with the same decimals, the fewest that write them all.
TEST_F(FCurveWindow, TheFAxisWritesEveryLabelWithTheSameDecimals) {
  struct Case {
    long levels;
    double start, step;
    std::vector<std::string> labelled;
  } cases[] = {
      {25, 0, 0.02, {"0.00", "0.08", "0.16", "0.24", "0.32", "0.40", "0.48"}},
      {3, 0.15, 0.15, {"0.15", "0.30", "0.45"}},
      {3, 0.1, 0.2, {"0.1", "0.3", "0.5"}},
      {1, 0.2, 0.1, {"0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35"}},
  };
  // With 25 levels of 0.02 every fourth level is labelled, and 0.08 needs two decimals. The levels
  // 0.1 to 0.5 by 0.2 need only one. A single level at 0.2 shows seven points in steps of 0.05, so
  // 0.05 forces two decimals.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levels);
    FCurveRun run(true, 2, c.levels, c.start, c.step, Absolute, nullptr);
    auto form = run.Form();
    Activate(*form);
    const platform::GraphData& drawn = form->gphOutput[0]->Drawn();
    std::vector<std::string> labelled;
    // LabelledPoints gives the 1-based points whose labels show, hence p - 1.
    for (int p : platform::LabelledPoints(drawn)) {
      labelled.push_back(drawn.labels[static_cast<std::size_t>(p - 1)]);
    }
    EXPECT_EQ(labelled, c.labelled);
  }
}

TEST_F(FCurveWindow, LargeValuesChangeTheUnitOfTheirTitle) {
  FCurveRun run(
      true, 2, 2, 0, 1, [](long s, int q, long) { return q == 1 ? 2.5e6 * s : 0.0; }, nullptr);
  auto form = run.Form();
  Activate(*form);
  EXPECT_EQ(form->gphOutput[0]->LeftTitle(), "Yield (million t)");
  // The 97.5% bound is 2.5e6 + 0.975 × 2.5e6 = 4,937,500 tonnes, drawn as 4.9375 at scale -6.
  EXPECT_FLOAT_EQ(form->gphOutput[0]->Drawn().sets[2].values[0], 4.9375F);  // 4,937,500 tonnes
  // A maximum of 0 drops SSB to kilograms and leaves R with a bare title, as in the title unit
  // test.
  EXPECT_EQ(form->gphOutput[2]->LeftTitle(), "SSB (kg)");
  EXPECT_EQ(form->gphOutput[1]->LeftTitle(), "R");
}

TEST_F(FCurveWindow, CommandsAreHeldOffWhileATableIsBuilt) {
  FCurveRun run(true, 2, 4, 0, 1, Absolute, Relative);
  auto form = run.Form();
  form->Parameters(nullptr);
  int levels = 0;
  // WhileBusy is called once per level during the build. Here it checks that the window reports
  // Busy, that the progress bar shows whenever the window does, and that every command is
  // disabled.
  form->WhileBusy = [&] {
    ++levels;
    EXPECT_TRUE(form->Busy());
    EXPECT_TRUE(form->prgProgressBar->isVisible() || !form->isVisible());
    for (QWidget* control : std::initializer_list<QWidget*>{
             form->optMassInTonnes, form->optFractionUnexploited, form->cboProbabilityInterval,
             form->cmdApply, form->cmdTableResults, form->cmdSaveData, form->cmdOK}) {
      EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    form->reject();  // Esc waits for the build
  };
  Activate(*form);
  // Four calls for four levels show that the reject did not cut the build short.
  EXPECT_EQ(levels, 4);
  EXPECT_FALSE(form->Busy());
  EXPECT_TRUE(form->cmdApply->isEnabled());
  // Parameters was set before activation here, and cmdTableParameters ends up enabled, unlike in
  // the Show test where nothing sets it.
  EXPECT_TRUE(form->cmdTableParameters->isEnabled());
  EXPECT_FALSE(form->prgProgressBar->isVisible());
}

TEST_F(FCurveWindow, AnUnreadableRecordStopsTheBuildNamingTheFile) {
  FCurveRun run(true, 2, 2, 0, 1, Absolute, nullptr);
  auto form = run.Form();
  // The window now expects three simulations while the file holds two, so the third read runs past
  // the end.
  form->NumSimulations(3);  // one more than the file holds
  Activate(*form);
  ASSERT_EQ(boxes_.Count(), 1u);
  // The message names the absolute file's path and the read error. Afterwards no graph is visible
  // and no table is marked made.
  EXPECT_EQ(boxes_.Last().prompt, "The results file " + run.Results().AbsoluteFile().Path() +
                                      " could not be read: Input past end of file");
  EXPECT_EQ(boxes_.Last().title, "Table of results");
  EXPECT_FALSE(form->TableMade(true));
  for (auto* graph : form->gphOutput) EXPECT_FALSE(graph->Visible());
}

TEST_F(FCurveWindow, ParametersBeforeTheNumberOfSimulationsAreRefused) {
  frmFCurveResults form(fcurve::YPRvFWindow());
  // Before NumSimulations is given, both the setter and the getter of Parameters raise error 100.
  ExpectRaised([&] { form.Parameters(nullptr); }, 100,
               "Number of simulations has not been entered yet.");
  ExpectRaised([&] { (void)form.Parameters(); }, 100,
               "Number of simulations has not been entered yet.");
  EXPECT_FALSE(form.cmdTableParameters->isEnabled());
  // autoExclusive must be switched off before the tonnes option can be unchecked, leaving neither
  // display option picked. Showing and saving then raise one message box each.
  form.optMassInTonnes->setAutoExclusive(false);
  form.optMassInTonnes->setChecked(false);
  form.ShowTableResults();
  form.SaveRawDataToFile();
  ASSERT_EQ(boxes_.Count(), 2u);
  EXPECT_EQ(boxes_.Shown()[0].prompt, "Problem displaying results (programmer error)");
  EXPECT_EQ(boxes_.Shown()[1].prompt, "Unable to save (programming error)");
  EXPECT_EQ(boxes_.Shown()[1].title, "Save all data");
}

TEST_F(FCurveWindow, TheCollectionsShowOpensTheWindowModally) {
  WindowsRestored windows;
  FCurveRun run(true, 2, 3, 0, 0.5, Absolute, Relative);
  // The collection itself is given the simulation count and F grid here, as Show fills the window
  // from it.
  run.Results().DoResults(false);
  run.Results().NumSimulations(2);
  run.Results().StartF(0);
  run.Results().StepF(0.5);
  bool shown = false;
  testsupport::OnNextDialog([&](QDialog& dialog) {
    shown = true;
    auto& form = dynamic_cast<frmFCurveResults&>(dialog);
    EXPECT_EQ(form.objectName(), QStringLiteral("frmYieldvFResults"));
    // Relative results exist, so fractions can be picked. Nothing has set Parameters, so the table
    // parameters button stays disabled.
    EXPECT_TRUE(form.optFractionUnexploited->isEnabled());
    EXPECT_FALSE(form.cmdTableParameters->isEnabled());
    form.cmdOK->click();
  });
  // OK closes the modal window, and Show then returns 1.
  EXPECT_EQ(run.Results().Show(), 1);
  EXPECT_TRUE(shown);
}

}  // namespace
