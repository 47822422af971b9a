/*
 * Tests frmLFResults as a whole window. It covers the F graph and the four year graphs, scrolling,
 * switching between lengths and ages, an absent or missing sample file, runs of few years,
 * settings that give no bins, the checks on F, the table button, and the value clsLFResults.Show
 * returns. The fixture writes an 11-year sample (years 0 to 10) in which year 8 has F of 0 and so
 * no catch. Tests build the form through LFRun and call DrawGraph. SampleReads shows that each
 * quantity's table reads the file only once.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <filesystem>

#include "parameters/clsArrayOutput.h"
#include "parameters/frmArrayOutput.h"
#include "platform/GraphControl.h"
#include "platform/clsSharedSettings.h"
#include "results/clsLFResults.h"
#include "results/clsSimulationParameters.h"
#include "results/tests/LFTestSupport.h"
#include "results/tests/ResultsTestSupport.h"
#include "testsupport/DialogDriver.h"

namespace {

using namespace resultstests;
using lftables::Quantity;
using platform::GraphControl;

// Gathers the texts of a graph's notes in order.
std::vector<std::string> NoteTexts(const GraphControl& graph) {
  std::vector<std::string> texts;
  for (const platform::GraphNote& note : graph.Notes()) texts.push_back(note.text);
  return texts;
}

class LFWindow : public ::testing::Test {
 protected:
  LFWindow() {
    run_.LFFileName = sample_;
    // Year 8 gets F of 0, so Catch leaves all its slots empty.
    run_.F = [](long Year) { return Year == 8 ? 0.0 : 0.1 + 0.01 * Year; };
    WriteSample(sample_, run_.NumYears, run_.SampleSize, Catch(run_));
  }

  testsupport::DriveC drive_;
  testsupport::TempDir dir_;
  testsupport::MessageBoxes boxes_;
  const std::string sample_ = dir_.File("LFSample.tmp");
  LFRun run_;
};

TEST_F(LFWindow, FirstDrawingShowsTheFGraphAndFourLengthGraphs) {
  auto form = run_.Form();
  // The bins button stays off until DrawGraph has built the lengths table.
  EXPECT_FALSE(form->cmdLFBins->isEnabled());
  form->DrawGraph();
  EXPECT_TRUE(form->optLengths->isChecked());
  EXPECT_TRUE(form->cmdLFBins->isEnabled());
  EXPECT_FALSE(form->cmdAgeFBins->isEnabled());
  EXPECT_EQ(form->fraGraphs->title().toStdString(), "Length-frequency distributions for each year");
  EXPECT_EQ(form->SampleReads(), 1);
  EXPECT_FALSE(form->TableMade(Quantity::Ages));

  // Lengths 22 to 62 in bins 10, 15, ..., 75 (14 bins): labelled every third, round(14 / 5).
  const clsArrayOutput& table = *form->Table(Quantity::Lengths);
  EXPECT_EQ(form->NumBins(Quantity::Lengths), 14);
  // One column of bin centres plus 11 year columns: equilibrium and years 1 to 10.
  EXPECT_EQ(table.Cols(), 12);
  EXPECT_EQ(table.Headings(12), "Year 10");
  const long maxFrequency = form->MaxFrequency(Quantity::Lengths);
  EXPECT_GT(maxFrequency, 0);
  // The scale rounds the largest count up to a multiple of 10; for example a maximum of 17 gives
  // 10 * (26 / 10) = 20.
  EXPECT_EQ(form->GetScale(), 10 * ((maxFrequency + 9) / 10));
  for (int g = 0; g < 4; ++g) {
    const GraphControl& graph = *form->gphResults[static_cast<std::size_t>(g)];
    EXPECT_TRUE(graph.Visible()) << g;
    EXPECT_EQ(graph.Drawn().labelEvery, 3);
    EXPECT_EQ(graph.Drawn().labels.front(), "10");
    EXPECT_DOUBLE_EQ(graph.Drawn().valueAxis.maximum, static_cast<double>(form->GetScale()));
    // Only the bottom graph carries the axis title.
    EXPECT_EQ(graph.BottomTitle(), g == 3 ? "Length (cm)" : "");
    // Each graph's bars are its year's column of the table.
    for (int t = 1; t <= 14; ++t) {
      // Column 1 of the table holds the centres and column 2 the equilibrium, so graph g shows
      // column g + 2.
      EXPECT_EQ(std::to_string(static_cast<long>(graph.Drawn().sets[0].values[t - 1u])),
                table.Data(t, g + 2));
    }
  }
  EXPECT_EQ(NoteTexts(*form->gphResults[0]), std::vector<std::string>{"Equilibrium"});
  EXPECT_EQ(NoteTexts(*form->gphResults[3]), std::vector<std::string>{"Year = 3"});
  EXPECT_EQ(form->gphResults[3]->Notes()[0].place, platform::NotePlace::FarCorner);

  const GraphControl& f = *form->gphFishingMortality;
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(f.Drawn().labels.front(), "Eqm");
  EXPECT_EQ(f.Drawn().labels.back(), "10");
  EXPECT_EQ(f.Drawn().labelEvery, 2);
  // Year 2's F is 0.1 + 0.01 * 2 = 0.12.
  EXPECT_FLOAT_EQ(f.Drawn().sets[0].values[2], 0.12F);
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_EQ(Log(), "");
}

TEST_F(LFWindow, ScrollingRedrawsFromTheTablesAndMarksYearsWithoutCatch) {
  auto form = run_.Form();
  form->DrawGraph();
  // With 11 years and 4 graphs the last scroll position is 11 - 4 = 7.
  EXPECT_EQ(form->vsbScrollBar->maximum(), 7);
  EXPECT_EQ(form->vsbScrollBar->pageStep(), 4);
  const int fDraws = form->gphFishingMortality->DrawCount();
  // Scrolling redraws from the stored table: the file is not read again and the F graph is not
  // redrawn.
  form->vsbScrollBar->setValue(7);
  EXPECT_EQ(form->SampleReads(), 1);
  EXPECT_EQ(form->gphFishingMortality->DrawCount(), fDraws);
  EXPECT_EQ(NoteTexts(*form->gphResults[0]), std::vector<std::string>{"Year = 7"});
  EXPECT_EQ(NoteTexts(*form->gphResults[1]),
            (std::vector<std::string>{"Year = 8", "Could not sample: no catches"}));
  EXPECT_EQ(form->gphResults[1]->Notes()[1].place, platform::NotePlace::Centre);
  // The year without catch shows all-zero bars with a centred note, on the scale shared by all
  // years.
  EXPECT_EQ(form->gphResults[1]->Drawn().sets[0].values, std::vector<float>(14, 0.0F));
  EXPECT_EQ(NoteTexts(*form->gphResults[3]), std::vector<std::string>{"Year = 10"});
  // The scale stays the one of all years.
  EXPECT_DOUBLE_EQ(form->gphResults[1]->Drawn().valueAxis.maximum,
                   static_cast<double>(form->GetScale()));

  // Ages: their own table, built once; back to lengths reads nothing.
  form->optAges->click();
  EXPECT_FALSE(form->cmdLFBins->isEnabled());
  EXPECT_TRUE(form->cmdAgeFBins->isEnabled());
  EXPECT_EQ(form->SampleReads(), 2);
  EXPECT_EQ(form->fraGraphs->title().toStdString(), "Age-frequency distributions for each year");
  EXPECT_EQ(form->gphResults[3]->BottomTitle(), "Age (yr)");
  EXPECT_EQ(form->Table(Quantity::Ages)->Headings(1), "Age (yr)");
  // Ages 0 to 12 in steps of 1 give 12 bins.
  EXPECT_EQ(form->NumBins(Quantity::Ages), 12);
  form->optLengths->click();
  form->vsbScrollBar->setValue(0);
  EXPECT_EQ(form->SampleReads(), 2);
  EXPECT_TRUE(form->cmdLFBins->isEnabled());
  EXPECT_EQ(form->gphResults[3]->BottomTitle(), "Length (cm)");
  EXPECT_EQ(Log(), "");
}

// Without a file name only the F graph is drawn. The controls that need a sample are disabled,
// while the parameters table button works once parameters are given.
TEST_F(LFWindow, WithoutASampleFileOnlyTheFGraphIsDrawn) {
  run_.LFFileName.clear();
  auto form = run_.Form();
  form->Parameters(std::make_shared<clsSimulationParameters>());
  form->DrawGraph();
  EXPECT_TRUE(form->gphFishingMortality->Visible());
  for (QWidget* control :
       std::initializer_list<QWidget*>{form->optLengths, form->optAges, form->cmdLFTable,
                                       form->cmdSaveData, form->cmdAgeFBins, form->cmdHelp}) {
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  }
  EXPECT_TRUE(form->cmdPopParsTable->isEnabled());
  form->vsbScrollBar->setValue(3);
  // Scrolling must not bring up any year graph either.
  for (GraphControl* graph : form->gphResults) EXPECT_FALSE(graph->Visible());
  EXPECT_FALSE(form->TableMade(Quantity::Lengths));
  EXPECT_EQ(form->SampleReads(), 0);
  EXPECT_EQ(boxes_.Count(), 0u);
}

// A missing file still shows every graph, with zero bars and a scale of 0. It logs error 53 once,
// naming CreateLFTable, and the file is not created.
TEST_F(LFWindow, AMissingFileCountsAsEmptyAndIsNeverCreated) {
  run_.LFFileName = dir_.File("gone.tmp");
  auto form = run_.Form();
  form->DrawGraph();
  EXPECT_FALSE(std::filesystem::exists(run_.LFFileName));
  EXPECT_EQ(form->MaxFrequency(Quantity::Lengths), 0);
  EXPECT_EQ(form->GetScale(), 0);
  for (GraphControl* graph : form->gphResults) {
    EXPECT_TRUE(graph->Visible());
    EXPECT_EQ(graph->Drawn().sets[0].values, std::vector<float>(14, 0.0F));
  }
  EXPECT_EQ(Count(Log(), "53 File not found: " + run_.LFFileName +
                             " in SUB CreateLFTable of frmLFResults (Kestova.dll)"),
            1u);
  EXPECT_EQ(Count(Log(), " of frmLFResults"), 1u);
}

TEST_F(LFWindow, FewYearsHideTheGraphsBeyondTheLast) {
  // Graph g shows year g, so with Y years the graphs from Y + 1 on are hidden. The scroll bar's
  // maximum is max(0, Y - 3), and the F graph gets Eqm plus one label per year.
  for (long years : {0L, 1L, 2L, 3L}) {
    run_.NumYears = years;
    WriteSample(sample_, years, run_.SampleSize, Catch(run_));
    auto form = run_.Form();
    form->DrawGraph();
    EXPECT_EQ(form->vsbScrollBar->maximum(), std::max(0L, years - 3));
    for (int g = 0; g < 4; ++g) EXPECT_EQ(form->gphResults[g]->Visible(), g <= years) << years;
    EXPECT_EQ(form->gphFishingMortality->Drawn().labels.size(),
              static_cast<std::size_t>(years + 1));
  }
  EXPECT_EQ(Log(), "");
}

TEST_F(LFWindow, SettingsWithoutBinsLeaveNoTableAndHiddenGraphs) {
  // Worked case: 10 to 80 in steps of 0.001 is 70,000 bins, over the 32767 limit.
  run_.LFStep = 1e-3;  // 70,000 bins
  auto form = run_.Form();
  form->DrawGraph();
  // The failed attempt still counts as made while the table stays null, so scrolling does not try
  // again or log again.
  EXPECT_TRUE(form->TableMade(Quantity::Lengths));
  EXPECT_EQ(form->Table(Quantity::Lengths), nullptr);
  for (GraphControl* graph : form->gphResults) EXPECT_FALSE(graph->Visible());
  EXPECT_EQ(Count(Log(), " in SUB CreateLFTable of frmLFResults (Kestova.dll)"), 1u);
  // Scrolling neither rebuilds nor logs again.
  form->vsbScrollBar->setValue(1);
  EXPECT_EQ(form->SampleReads(), 1);
  EXPECT_EQ(Count(Log(), " of frmLFResults"), 1u);
}

TEST_F(LFWindow, FNeedsItsYearsAndLabelsNeverVanish) {
  frmLFResults form;
  // F can only be set once the year count is known; any year outside 0 to NumYears then raises
  // error 9.
  ExpectRaised([&] { form.F(0, 0.2); }, 100,
               "You must enter the number of years before entering F");
  form.NumYears(2);
  for (long year : {-1L, 3L}) {
    EXPECT_EQ(testsupport::RaisedBy([&] { form.F(year, 0.1); }).number, 9);
  }
  // Fewer than three bins would round to no labels: every bin carries one.
  const std::vector<std::pair<long, int>> cases = {{1, 1}, {2, 1},  {3, 1},  {7, 1},
                                                   {8, 2}, {13, 3}, {90, 18}};
  for (const auto& [bins, interval] : cases) {
    EXPECT_EQ(frmLFResults::LabelInterval(bins), interval) << bins;
  }
}

TEST_F(LFWindow, TheTableButtonShowsTheChosenQuantity) {
  auto form = run_.Form();
  form->DrawGraph();
  std::string caption;
  testsupport::OnDialog<frmArrayOutput>([&](frmArrayOutput& table) {
    caption = table.windowTitle().toStdString();
    table.reject();
  });
  form->cmdLFTable->click();
  EXPECT_EQ(caption, "Output results");
  EXPECT_EQ(form->SampleReads(), 1);
  // Turning off auto-exclusion is what lets the only checked option be unchecked, leaving neither
  // quantity chosen.
  form->optLengths->setAutoExclusive(false);
  form->optLengths->setChecked(false);
  form->ShowTableResults();
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt, "Problem displaying results (programmer error)");
  EXPECT_EQ(boxes_.Last().title, "Table of results");
  form->DrawGraph();
  ASSERT_EQ(boxes_.Count(), 2u);
  EXPECT_EQ(boxes_.Last().prompt, "No options have been chosen");
  EXPECT_EQ(boxes_.Last().title, "Display error");
}

// Show returns 1 when the window is left with OK and 0 when it is left with Cancel or the close
// box. The value of how is not used in the OK case.
TEST_F(LFWindow, ShowGivesOneForOkAndZeroOtherwise) {
  // The caption suffix set here shows up in the window's title below; the last line clears it
  // again.
  clsSharedSettings().CaptionSuffix(" - hake.txt");
  clsLFResults results;
  results.SampleSize(run_.SampleSize);
  results.NumYears(run_.NumYears);
  for (long y = 0; y <= run_.NumYears; ++y) results.F(y, run_.F(y));
  results.LFMin(run_.LFMin);
  results.LFStep(run_.LFStep);
  results.LFMax(run_.LFMax);
  results.AgeFMax(12);
  results.LFFileName(sample_);
  struct Case {
    testsupport::Leave how;
    bool ok;
  };
  for (const Case& c :
       {Case{testsupport::Leave::Cancel, false}, Case{testsupport::Leave::Cancel, true},
        Case{testsupport::Leave::CloseBox, false}}) {
    testsupport::OnDialog<frmLFResults>([&](frmLFResults& form) {
      EXPECT_EQ(form.windowTitle().toStdString(), "Length-frequency results - hake.txt");
      EXPECT_TRUE(form.gphResults[0]->Visible());
      EXPECT_TRUE(form.cmdPopParsTable->isEnabled());
      EXPECT_EQ(form.LFMax(), 80);
      // AgeFStep is never set on results, and the window shows AgeFMax / 40, so 12 / 40 = 0.3.
      EXPECT_DOUBLE_EQ(form.AgeFStep(), 0.3);  // 12 / 40
      if (c.ok) {
        testsupport::Click(form, "cmdOK");
      } else {
        testsupport::LeaveWithout(form, c.how);
      }
    });
    EXPECT_EQ(results.Show(), c.ok ? 1 : 0);
  }
  clsSharedSettings().CaptionSuffix("");
}

}  // namespace
