/*
 * Tests frmTransientResults as a user sees it: first activation, the six year graphs, the interval
 * combo and Apply, the absolute and relative tables, missing files, input checks and the
 * collection's Show result. Absolute gives values that are easy to trace (100 v + 10 y + s), so
 * medians and bounds can be worked by hand. Relative divides them by 1000. Bounds follow linear
 * interpolation over the sorted simulations: with 4 simulations, the 2.5% bound of 101 to 104 is
 * 101 + 0.025 × 3 = 101.075. The last tests check the linegraph year-axis spacing directly.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "parameters/clsArrayOutput.h"
#include "parameters/frmArrayOutput.h"
#include "platform/GraphControl.h"
#include "platform/clsSharedSettings.h"
#include "results/LineGraph.h"
#include "results/tests/ResultsTestSupport.h"
#include "results/tests/TransientTestSupport.h"

namespace {

using namespace resultstests;

// Simulation s of quantity v in year y: 100 v + 10 y + s; relative values a thousandth of that.
double Absolute(long s, int v, long y) { return 100.0 * v + 10.0 * y + static_cast<double>(s); }
double Relative(long s, int v, long y) { return Absolute(s, v, y) / 1000; }

class TransientWindow : public ::testing::Test {
 protected:
  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
};

// setCurrentIndex alone does not emit activated, which Qt sends only on user choice, so the signal
// is emitted by hand.
void Pick(frmTransientResults& form, const char* entry) {
  const int index = form.cboProbabilityInterval->findText(QString::fromLatin1(entry));
  form.cboProbabilityInterval->setCurrentIndex(index);
  Q_EMIT form.cboProbabilityInterval->activated(index);
}

std::vector<std::string> Headings(const clsArrayOutput& table) {
  std::vector<std::string> headings;
  // Table headings are numbered from 1.
  for (short c = 1; c <= table.Cols(); ++c) headings.push_back(table.Headings(c));
  return headings;
}

TEST_F(TransientWindow, FirstActivationAddsTheSuffixOnceAndDrawsAllSixGraphs) {
  // The suffix is cleared right after activation so later tests do not inherit it. The title must
  // show it exactly once.
  clsSharedSettings().CaptionSuffix(" - cod.txt");
  TransientRun run(4, 3, Absolute, Relative);
  auto form = run.Form();
  EXPECT_EQ(form->fraGraphs->title().toStdString(),
            "Yield and biomasses in each year (absolute biomass)");
  Activate(*form);
  clsSharedSettings().CaptionSuffix("");
  EXPECT_EQ(form->windowTitle().toStdString(),
            "Yield and biomasses in each fishing year - cod.txt");
  EXPECT_EQ(form->cboProbabilityInterval->count(), 21);
  EXPECT_EQ(form->cboProbabilityInterval->currentText(), QStringLiteral("95"));
  EXPECT_TRUE(form->optMassInTonnes->isChecked());
  EXPECT_EQ(form->fraGraphs->title().toStdString(), "Yield and biomasses (absolute biomass)");
  const std::vector<std::string> titles = {"Fishing mortality", "Yield (tonnes)",
                                           "R (millions)",      "SSB (tonnes)",
                                           "Fish B (tonnes)",   "Total B (tonnes)"};
  for (std::size_t g = 0; g < 6; ++g) {
    EXPECT_TRUE(form->gphOutput[g]->Visible()) << g;
    EXPECT_EQ(form->gphOutput[g]->LeftTitle(), titles[g]);
    EXPECT_EQ(form->gphOutput[g]->BottomTitle(), "Year");
  }
  const platform::GraphData& f = form->gphOutput[0]->Drawn();
  // Year 0 is labelled "Eqm" and the later years by number.
  EXPECT_EQ(f.labels, (std::vector<std::string>{"Eqm", "1", "2", "3"}));
  EXPECT_FLOAT_EQ(f.sets[0].values[3], 0.3F);
  EXPECT_EQ(f.kind, platform::GraphKind::Step);  // F set from a year on, never sloping
  const platform::GraphData& yield = form->gphOutput[1]->Drawn();
  EXPECT_EQ(yield.labels.front(), "Eqm");
  // Year 3 yields 131 to 134; at 97.5% the upper bound is 131 + 0.975 × 3 = 133.925.
  EXPECT_FLOAT_EQ(yield.sets[1].values[0], 102.5F);  // the median of 101 to 104
  EXPECT_FLOAT_EQ(yield.sets[2].values[3], 133.925F);

  // Coming back from a table window or a box neither extends the caption nor redraws.
  const int draws = form->gphOutput[1]->DrawCount();
  // The table window is rejected at once, so activation follows straight after a dialog closes.
  testsupport::OnNextDialog([](QDialog& dialog) { dialog.reject(); });
  form->cmdTableResults->click();
  Activate(*form);
  EXPECT_EQ(form->windowTitle().toStdString(),
            "Yield and biomasses in each fishing year - cod.txt");
  EXPECT_EQ(form->gphOutput[1]->DrawCount(), draws);
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(TransientWindow, TablesHeadTheirBoundsWithTheInterval) {
  // A negative F (year 1 here) is shown as "No solution" in the table.
  TransientRun run(4, 2, Absolute, Relative, [](long y) { return y == 1 ? -1.0 : 0.25 * y; });
  auto form = run.Form();
  Activate(*form);
  const clsArrayOutput& table = *form->TableAbsolute();
  EXPECT_EQ(table.Caption(), "Yield and biomasses (absolute biomass)");
  // One row per year from 0 to 2. Data(1, 4) is the year-0 yield median, written with four
  // decimals.
  EXPECT_EQ(table.Rows(), 3);
  EXPECT_EQ(table.ColWidth(1), 10);
  EXPECT_EQ(Headings(table),
            (std::vector<std::string>{
                "Year ", "Fishing mortality", "Yield 2.5% (tonnes)", "Yield med (tonnes)",
                "Yield 97.5% (tonnes)", "R 2.5% (millions)", "R med (millions)",
                "R 97.5% (millions)", "SSB 2.5% (tonnes)", "SSB med (tonnes)", "SSB 97.5% (tonnes)",
                "FishableB 2.5% (tonnes)", "FishableB med (tonnes)", "FishableB 97.5% (tonnes)",
                "TotalB 2.5% (tonnes)", "TotalB med (tonnes)", "TotalB 97.5% (tonnes)"}));
  EXPECT_EQ(table.Data(3, 1), "2");
  EXPECT_EQ(table.Data(2, 2), "No solution");
  EXPECT_EQ(table.Data(3, 2), "0.5000");
  EXPECT_EQ(table.Data(1, 4), "102.5000");

  // A new interval rewrites columns 3 to 17 only.
  const std::vector<std::string> before = Headings(table);
  const std::string year = table.Data(3, 1), f = table.Data(3, 2);
  Pick(*form, "90");
  form->cmdApply->click();
  const std::vector<std::string> after = Headings(table);
  EXPECT_EQ(after[2], "Yield 5% (tonnes)");
  // Columns 1 and 2 (year, F) and every median column, which sits at a 0-based index divisible by
  // 3, keep their headings. Only the bound columns are rewritten.
  for (std::size_t c = 0; c < 17; ++c) EXPECT_EQ(before[c] == after[c], c < 2 || c % 3 == 0) << c;
  EXPECT_EQ(table.Data(3, 1), year);
  EXPECT_EQ(table.Data(3, 2), f);
  EXPECT_EQ(table.Caption(), "Yield and biomasses (absolute biomass)");

  // The relative table is first built after "0" is picked, without Apply, so both its bounds are
  // the 50% point and equal the median.
  Pick(*form, "0");
  form->optFractionUnexploited->click();
  const clsArrayOutput& relative = *form->TableRelative();
  EXPECT_EQ(relative.Caption(), "Yield and biomasses (fraction of unexploited biomass)");
  const std::vector<std::string> medians = {"Yield/FB0 med  ", "R/R0 med       ", "SSB/SSB0 med   ",
                                            "FishableB/FB0 med ", "TotalB/TB0 med "};
  for (short v = 1; v <= 5; ++v) EXPECT_EQ(relative.Headings(3 * v + 1), medians[v - 1u]);
  EXPECT_EQ(relative.Headings(3), "Yield/FB0 50%");
  EXPECT_EQ(relative.Data(1, 3), relative.Data(1, 5));
  EXPECT_EQ(form->gphOutput[1]->LeftTitle(), "Yield / FB0");
  EXPECT_EQ(form->gphOutput[5]->LeftTitle(), "Total B / TotB0");
  Pick(*form, "100");
  form->cmdApply->click();
  // Interval 100 gives the 0% and 100% bounds, which are the smallest and largest simulations.
  EXPECT_EQ(relative.Headings(3), "Yield/FB0 0%");
  EXPECT_EQ(relative.Headings(5), "Yield/FB0 100%");
  EXPECT_EQ(relative.Data(1, 3), "0.1010");  // the smallest and the largest simulation
  EXPECT_EQ(relative.Data(1, 5), "0.1040");
}

TEST_F(TransientWindow, OneSimulationAndNoYearsGiveOneValueAndOneRow) {
  TransientRun run(1, 0, Absolute, nullptr);
  auto form = run.Form();
  // Without a relative file the fraction option cannot be chosen.
  EXPECT_FALSE(form->optFractionUnexploited->isEnabled());
  Activate(*form);
  const clsArrayOutput& table = *form->TableAbsolute();
  EXPECT_EQ(table.Rows(), 1);
  EXPECT_EQ(table.Data(1, 1), "0");
  EXPECT_EQ(table.Data(1, 3), "101.0000");
  // With one simulation, both bounds equal the single value.
  EXPECT_EQ(table.Data(1, 3), table.Data(1, 5));
  for (std::size_t g = 0; g < 6; ++g) {
    EXPECT_TRUE(form->gphOutput[g]->Visible()) << g;
    EXPECT_EQ(form->gphOutput[g]->Drawn().labels, (std::vector<std::string>{"Eqm"})) << g;
  }
}

TEST_F(TransientWindow, TheChosenIntervalReachesTheGraphsOnlyThroughApply) {
  TransientRun run(4, 2, Absolute, Relative);
  auto form = run.Form();
  int rows = 0;
  form->WhileBusy = [&] { ++rows; };
  Activate(*form);
  // WhileBusy runs once per table row, three rows here.
  EXPECT_EQ(rows, 3);
  Pick(*form, "50");
  EXPECT_FALSE(form->TableMade(true));
  EXPECT_FLOAT_EQ(form->gphOutput[1]->Drawn().sets[0].values[0], 101.075F);
  testsupport::OnNextDialog([](QDialog& dialog) {
    EXPECT_EQ(dynamic_cast<frmArrayOutput&>(dialog).windowTitle().toStdString(),
              "Yield and biomasses (absolute biomass)");
    dialog.reject();
  });
  form->cmdTableResults->click();
  // Opening the table builds it with the picked interval (rows reach 6), while the graphs keep the
  // 95% bound until Apply.
  EXPECT_EQ(form->TableAbsolute()->Headings(3), "Yield 25% (tonnes)");
  EXPECT_FLOAT_EQ(form->gphOutput[1]->Drawn().sets[0].values[0], 101.075F);
  form->cmdApply->click();  // the table is made for 50 already
  // Apply redraws the graphs but does not rebuild the table, so rows stay at 6. The new lower
  // bound is 101 + 0.25 × 3 = 101.75.
  EXPECT_EQ(rows, 6);
  EXPECT_FLOAT_EQ(form->gphOutput[1]->Drawn().sets[0].values[0], 101.75F);

  form->optFractionUnexploited->click();
  EXPECT_EQ(rows, 9);
  form->optMassInTonnes->click();
  form->optFractionUnexploited->click();
  EXPECT_EQ(rows, 9);  // both tables kept
  EXPECT_FLOAT_EQ(form->gphOutput[1]->Drawn().sets[1].values[0], 0.1025F);
}

TEST_F(TransientWindow, MissingFilesLeaveTheirDisplaysOut) {
  TransientRun run(2, 2, Absolute, nullptr);
  // The form is given counts but no file numbers, so only the F graph can be drawn, and no table
  // exists.
  frmTransientResults form;
  form.NumSimulations(2);
  form.NumYears(2);
  Activate(form);
  EXPECT_TRUE(form.optMassInTonnes->isChecked());
  EXPECT_FALSE(form.optMassInTonnes->isEnabled());
  EXPECT_FALSE(form.cmdTableResults->isEnabled());
  EXPECT_TRUE(form.gphOutput[0]->Visible());
  for (std::size_t g = 1; g < 6; ++g) EXPECT_FALSE(form.gphOutput[g]->Visible()) << g;
  EXPECT_EQ(form.TableAbsolute(), nullptr);
}

TEST_F(TransientWindow, InputsRefuseWhatComesTooEarlyOrOutOfRange) {
  frmTransientResults form;
  // F needs the number of years first, and Parameters needs the number of simulations; each raises
  // error 100.
  ExpectRaised([&] { form.F(0, 0.1); }, 100,
               "You must enter the number of years before entering F");
  ExpectRaised([&] { form.Parameters(nullptr); }, 100,
               "Number of simulations has not been entered yet.");
  ExpectRaised([&] { (void)form.Parameters(); }, 100,
               "Number of simulations has not been entered yet.");
  form.NumYears(2);
  form.F(2, 0.3);
  EXPECT_DOUBLE_EQ(form.F(2), 0.3);
  // F is indexed from 0 to NumYears, so 3 and -1 raise error 9 with 2 years.
  ExpectRaised([&] { form.F(3, 0.1); }, 9, "Subscript out of range");
  ExpectRaised([&] { (void)form.F(-1); }, 9, "Subscript out of range");
  form.NumYears(1);  // years made anew
  // Resetting the years rebuilds the F values, so the earlier entry reads back as 0.
  EXPECT_EQ(form.F(1), 0.0);
  form.NumSimulations(1);
  form.Parameters(nullptr);
  EXPECT_TRUE(form.cmdTableParameters->isEnabled());
}

TEST_F(TransientWindow, AnUnreadableRecordStopsTheBuildWithAMessage) {
  TransientRun run(2, 1, Absolute, nullptr);
  auto form = run.Form();
  // The form now expects 3 simulations while the file holds 2. Reading the third fails, the build
  // stops with a message box, and only the F graph remains visible.
  form->NumSimulations(3);
  Activate(*form);
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().title, "Table of results");
  EXPECT_NE(boxes_.Last().prompt.find("Input past end of file"), std::string::npos);
  EXPECT_FALSE(form->TableMade(true));
  EXPECT_TRUE(form->gphOutput[0]->Visible());
  EXPECT_FALSE(form->gphOutput[1]->Visible());
}

TEST_F(TransientWindow, ResultsByYearReadsOneYearOfEverySimulation) {
  TransientRun run(2, 2, Absolute, nullptr);
  auto form = run.Form();
  std::vector<double> values(3, -1.0);
  // 421 = 100 × 4 + 10 × 2 + 1, so the first argument 3 selects year 2 and the second selects
  // quantity 4. Simulations fill entries 1 and up, leaving entry 0 untouched.
  form->ResultsByYear(3, 4, values, form->YieldFileNum());
  EXPECT_EQ(values, (std::vector<double>{-1.0, 421.0, 422.0}));
  // Two simulations need three entries, so a vector of two raises error 9.
  std::vector<double> tooShort(2);
  ExpectRaised([&] { form->ResultsByYear(1, 1, tooShort, form->YieldFileNum()); }, 9,
               "Subscript out of range");
}

// The largest upper bound of a quantity and the title and first value it is drawn with.
struct Rescaled {
  int graph;
  double value;
  std::string title;
  float drawn;
};

TEST_F(TransientWindow, LargeAndSmallValuesChangeTheUnitOfTheirTitle) {
  // Each case shows the title a graph's largest value picks and the value drawn in that unit. For
  // example, yield 2.5e6 is drawn as 2.5 million t, yield 0.05 as 50 kg, and R 0.0005 as 500 with
  // a bare "R".
  const std::vector<Rescaled> cases = {
      {1, 999.9, "Yield (tonnes)", 999.9F}, {1, 1000, "Yield ('000 t)", 1.0F},
      {1, 5000, "Yield ('000 t)", 5.0F},    {1, 2.5e6, "Yield (million t)", 2.5F},
      {1, 0.05, "Yield (kg)", 50.0F},       {1, 0.1, "Yield (tonnes)", 0.1F},
      {1, 0, "Yield (kg)", 0.0F},           {2, 0.5, "R (millions)", 0.5F},
      {2, 0.05, "R (thousands)", 50.0F},    {2, 0.0005, "R", 500.0F},
      {2, 1500, "R (billions)", 1.5F},      {3, 2000, "SSB ('000 t)", 2.0F}};
  for (const Rescaled& c : cases) {
    TransientRun run(
        1, 0, [&](long, int v, long) { return v == c.graph ? c.value : 1.0; }, nullptr);
    auto form = run.Form();
    Activate(*form);
    // gphOutput[0] is the F graph, so quantity v is drawn on graph v.
    const platform::GraphControl& graph = *form->gphOutput[static_cast<std::size_t>(c.graph)];
    EXPECT_EQ(graph.LeftTitle(), c.title) << c.value;
    EXPECT_FLOAT_EQ(graph.Drawn().sets[2].values[0], c.drawn) << c.value;
  }
}

// The F graph and the graphs of the projected quantities share one year axis: the same points,
// labels and ticks, so that a step in F stands over the change it causes.
TEST(TransientGraphs, YearsAreLabelledAndSpacedByTheNumberOfYears) {
  struct Spacing {
    long years;
    int labels, ticks;
  };
  // Each case gives the label and tick steps a number of years should give. The F plot and the
  // quantity plot must agree on these, on the point count and on the end labels.
  for (const Spacing& c : std::vector<Spacing>{
           {12, 2, 0}, {47, 8, 0}, {48, 8, 1}, {60, 10, 2}, {2000, 334, 42}, {0, 1, 0}}) {
    const std::vector<double> f(static_cast<std::size_t>(c.years) + 1, 0.2);
    linegraph::LineGraphData series;
    for (auto* values : {&series.Lower, &series.Median, &series.Upper}) {
      // Series get years + 2 entries while F gets years + 1, yet both plots must have years + 1
      // points.
      values->assign(static_cast<std::size_t>(c.years) + 2, 1.0);
    }
    const linegraph::Plot fPlot = linegraph::YearFPlot(f, c.years);
    const linegraph::Plot line = linegraph::YearPlot(series, c.years, 0);
    for (const linegraph::Plot* plot : {&fPlot, &line}) {
      EXPECT_EQ(plot->labelStep, c.labels) << c.years;
      EXPECT_EQ(plot->tickStep, c.ticks) << c.years;
      EXPECT_EQ(plot->points, c.years + 1);
      EXPECT_EQ(plot->labels.front(), "Eqm");
      EXPECT_EQ(plot->labels.back(), c.years == 0 ? "Eqm" : std::to_string(c.years));
    }
  }
}

TEST_F(TransientWindow, TheCollectionsShowReturnsOneOnlyForOK) {
  TransientRun run(2, 1, Absolute, Relative);
  // Show needs DoResults and the simulation count set before it is called.
  run.Results().DoResults(false);
  run.Results().NumSimulations(2);
  const std::vector<std::function<void(QDialog&)>> closes = {
      [](QDialog& d) { testsupport::Click(d, "cmdOK"); },
      [](QDialog& d) { testsupport::Click(d, "cmdCancel"); }, [](QDialog& d) { d.close(); }};
  // Show returns 1 only when OK closes the window; Cancel and the close box both give 0.
  const std::vector<short> expected = {1, 0, 0};
  for (std::size_t k = 0; k < closes.size(); ++k) {
    // Each Show opens the window modally. The responder checks what Show passed in, then closes
    // the window in the way under test.
    testsupport::OnNextDialog([&](QDialog& dialog) {
      auto& form = dynamic_cast<frmTransientResults&>(dialog);
      EXPECT_EQ(form.NumYears(), 1);
      EXPECT_DOUBLE_EQ(form.F(1), 0.1);
      EXPECT_TRUE(form.optFractionUnexploited->isEnabled());
      EXPECT_FALSE(form.cmdTableParameters->isEnabled());
      closes[k](dialog);
    });
    EXPECT_EQ(run.Results().Show(), expected[k]) << k;
  }
}

}  // namespace
