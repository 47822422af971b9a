/*
 * Drives the annual fishing mortality dialog that clsTransientFishing::Show opens. Each test hands
 * OnDialog a body that works the form through its named boxes, buttons and grid, and then calls
 * Show. The tests read Show's result as 0 when the dialog is left without OK, 2 when OK stores a
 * change and 3 when OK changes nothing. Message boxes go to a recorder, so a refused entry is
 * checked by the box count and the last prompt and title. The graph is checked through the data it
 * was last given, and some tests save screenshots to the screenshot folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "fishing/YearFGrid.h"
#include "fishing/clsTransientFishing.h"
#include "fishing/frmTransient.h"
#include "fishing/tests/FishingTestSupport.h"
#include "fishing/tests/GridDriver.h"
#include "platform/GraphControl.h"
#include "platform/GraphData.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Screenshot.h"

namespace {

using testsupport::Click;
using testsupport::OnDialog;
using testsupport::TypeInto;

using fishingtest::DeleteRowAt;
using fishingtest::TypeCell;

class TransientDialog : public ::testing::Test {
 protected:
  // Rows are (year, F) pairs, with the year in column 0 and F in column 1. F is 0.4 before year 3,
  // 0.2 from year 3 and 0.1 from year 7, which gives the eleven values the opening test expects
  // for years 0 to 10.
  TransientDialog() {
    schedule_.StartF(0.4);
    schedule_.NumYears(10);
    schedule_.NumPairs(2);
    schedule_.FData(0, 0, 3);
    schedule_.FData(1, 0, 0.2);
    schedule_.FData(0, 1, 7);
    schedule_.FData(1, 1, 0.1);
  }

  fishingtest::Files files_;
  // Records the message boxes raised while the fixture lives, so tests can count them and read the
  // last prompt and title.
  testsupport::MessageBoxes boxes_;
  clsTransientFishing schedule_;
};

TEST_F(TransientDialog, OpensWithTheScheduleAndItsGraph) {
  OnDialog<frmTransient>([](frmTransient& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Annual fishing mortality");
    EXPECT_EQ(f.txtStartF->text().toStdString(), "0.4");
    EXPECT_EQ(f.txtNumYears->text().toStdString(), "10");
    EXPECT_EQ(f.grdTransientFishing->rowCount(), 3);  // two rows and the line for a new one
    const platform::GraphControl& graph = *f.gphFishingMortality;
    EXPECT_TRUE(graph.Visible());
    // Ten years give eleven points: the starting equilibrium at index 0, labelled Eqm, then one
    // point per year.
    ASSERT_EQ(graph.Drawn().NumPoints(), 11);
    EXPECT_EQ(graph.Drawn().labelEvery, 2);
    EXPECT_EQ(graph.Drawn().labels[0], "Eqm");
    EXPECT_EQ(graph.Drawn().labels[10], "10");
    const float expected[] = {0.4f, 0.4f, 0.4f, 0.2f, 0.2f, 0.2f, 0.2f, 0.1f, 0.1f, 0.1f, 0.1f};
    for (int p = 0; p < 11; ++p) EXPECT_EQ(testsupport::DrawnValues(graph)[p], expected[p]) << p;
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(schedule_.Show(), 0);
}

// The years are labelled as on the projection's result graphs: every sixth of the years, rounded
// up, from the starting equilibrium; a tick every 48th beyond 48 years.
TEST_F(TransientDialog, TheYearAxisIsThatOfTheProjection) {
  // Labels fall every years / 6, rounded up: 10 gives 2, 60 gives 10 and 100 gives 17, so 85 is
  // the last label up to 100. Ticks are 0 up to 48 years, then 2 for 60 and 3 for 100.
  struct Case {
    const char* years;
    std::vector<std::string> labelled;
    int tickEvery;
  } cases[] = {
      {"10", {"Eqm", "2", "4", "6", "8", "10"}, 0},
      {"60", {"Eqm", "10", "20", "30", "40", "50", "60"}, 2},
      {"100", {"Eqm", "17", "34", "51", "68", "85"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.years);
    OnDialog<frmTransient>([&c](frmTransient& f) {
      TypeInto(f, "txtNumYears", c.years);
      Click(f, "cmdApply");
      const platform::GraphData& drawn = f.gphFishingMortality->Drawn();
      std::vector<std::string> labelled;
      // LabelledPoints counts points from 1, so point p carries labels[p - 1], and the first
      // labelled point is the Eqm one.
      for (int p : platform::LabelledPoints(drawn)) {
        labelled.push_back(drawn.labels[static_cast<std::size_t>(p - 1)]);
      }
      EXPECT_EQ(labelled, c.labelled);
      EXPECT_EQ(drawn.tickEvery, c.tickEvery);
      Click(f, "cmdCancel");
    });
    EXPECT_EQ(schedule_.Show(), 0);
  }
}

TEST_F(TransientDialog, ResultsOfShow) {
  OnDialog<frmTransient>([](frmTransient& f) { Click(f, "cmdOK"); });
  // OK on the schedule as loaded changes nothing and yields 3, while the edited runs below yield
  // 2.
  EXPECT_EQ(schedule_.Show(), 3);

  OnDialog<frmTransient>([](frmTransient& f) {
    TypeCell(*f.grdTransientFishing, 1, 1, "0.15");
    TypeInto(f, "txtNumYears", "10.5");  // used as 10
    Click(f, "cmdOK");
  });
  EXPECT_EQ(schedule_.Show(), 2);
  EXPECT_EQ(schedule_.FData(1, 1), 0.15);
  EXPECT_EQ(schedule_.NumYears(), 10);

  OnDialog<frmTransient>([](frmTransient& f) {
    TypeCell(*f.grdTransientFishing, 2, 1, "0.05");  // a row added at the end, the rest as held
    Click(f, "cmdOK");
  });
  EXPECT_EQ(schedule_.Show(), 2);
  // The grid's new-row line became a third pair.
  ASSERT_EQ(schedule_.NumPairs(), 3);
  EXPECT_EQ(schedule_.FData(1, 2), 0.05);

  // Each way out without OK discards the typed 0.9, so Show yields 0 and StartF stays 0.4.
  for (auto how :
       {testsupport::Leave::Cancel, testsupport::Leave::CloseBox, testsupport::Leave::Escape}) {
    OnDialog<frmTransient>([how](frmTransient& f) {
      TypeInto(f, "txtStartF", "0.9");
      testsupport::LeaveWithout(f, how);
    });
    EXPECT_EQ(schedule_.Show(), 0);
    EXPECT_EQ(schedule_.StartF(), 0.4);
  }
  // Enter in a box presses OK.
  OnDialog<frmTransient>([](frmTransient& f) {
    // The ampersand makes Alt+O the accelerator of OK.
    EXPECT_EQ(f.cmdOK->text().toStdString(), "&OK");
    QTest::keyClick(f.txtStartF, Qt::Key_Return);
  });
  // Nothing was typed, so this OK changes nothing and yields 3.
  EXPECT_EQ(schedule_.Show(), 3);
  schedule_.StartF(0.1 + 0.2);  // no exact 15-digit form
  OnDialog<frmTransient>([](frmTransient& f) { Click(f, "cmdOK"); });
  // 0.1 + 0.2 is 0.30000000000000004, which the box shows as 0.3. OK reads 0.3 back, which differs
  // from the held value, so Show yields 2 and StartF becomes 0.3.
  EXPECT_EQ(schedule_.Show(), 2);
  EXPECT_EQ(schedule_.StartF(), 0.3);
}

TEST_F(TransientDialog, RowsAreAddedWithDefaultsAndDeletedButNeverTheLast) {
  OnDialog<frmTransient>([this](frmTransient& f) {
    YearFGrid& grid = *f.grdTransientFishing;
    TypeCell(grid, 2, 1, "0.05");  // F only: the year above plus 1
    ASSERT_EQ(f.NumRows(), 3);
    // The row above holds year 7, so the new row's year is 8.
    EXPECT_EQ(f.UserData(0, 2), 8);
    EXPECT_EQ(f.UserData(1, 2), 0.05);
    TypeCell(grid, 3, 0, "9");  // year only: the F above
    ASSERT_EQ(f.NumRows(), 4);
    EXPECT_EQ(f.UserData(1, 3), 0.05);
    // Four rows plus the line for a new one.
    EXPECT_EQ(grid.rowCount(), 5);

    // Deleting row 1 drops year 7, so year 8 moves up to row 1.
    DeleteRowAt(grid, 1);
    ASSERT_EQ(f.NumRows(), 3);
    EXPECT_EQ(f.UserData(0, 1), 8);
    // Two more deletes leave only the year 9 row. The next delete is refused with a box, and that
    // row stays.
    DeleteRowAt(grid, 0);
    DeleteRowAt(grid, 0);
    EXPECT_EQ(boxes_.Count(), 0u);
    DeleteRowAt(grid, 0);
    ASSERT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(boxes_.Last().prompt, "Not allowed to delete last row");
    EXPECT_EQ(boxes_.Last().title, "Interaction error");
    EXPECT_EQ(f.NumRows(), 1);
    Click(f, "cmdOK");
  });
  // OK after these edits yields 2 and stores the single remaining row.
  EXPECT_EQ(schedule_.Show(), 2);
  ASSERT_EQ(schedule_.NumPairs(), 1);
  EXPECT_EQ(schedule_.FData(0, 0), 9);
}

TEST_F(TransientDialog, OkAndApplyReportTheFirstProblemOnly) {
  // The cases show the order of the checks: the F box before the years (the first case has both
  // wrong), then the row count against the years, then each row's year limit, order, sign and
  // wholeness, then its F. 2000.5 is refused, although 10.5 was taken as 10 in ResultsOfShow.
  const struct {
    const char* startF;
    const char* years;
    std::vector<std::pair<const char*, const char*>> rows;
    std::string prompt;
    // The grid row expected to be current after the refusal, or -1 where the problem is in a box
    // above the table.
    long row;
  } cases[] = {
      {"abc",
       "x",
       {{"1", "0.2"}},
       "Must be a valid number:  0 <= Initial equilibrium F <= 100",
       -1},
      {"100.0001",
       "10",
       {{"1", "0.2"}},
       "Must be a valid number:  0 <= Initial equilibrium F <= 100",
       -1},
      {"0", "2000.5", {{"1", "0.2"}}, "Must be a valid number \r1 <= Number of years <= 2000", -1},
      {"0.3",
       "1",
       {{"1", "0.2"}, {"2", "0.1"}},
       "The number of rows is greater than the number of years\rSome rows must be deleted",
       1},
      {"0.3", "10", {{"1", "0.2"}, {"12", "0.3"}}, "Year must be <= 10", 1},
      {"0.3", "10", {{"3", "0.2"}, {"3", "0.3"}}, "Year must be greater than year in row above", 1},
      {"0.3", "10", {{"0", "0.2"}}, "Year must be greater than zero", 0},
      {"0.3", "10", {{"2.5", "0.2"}}, "Year must be an integer value", 0},
      {"0.3", "10", {{"1", "-0.1"}}, "Error in table: a non-negative number was expected", 0},
      {"0.3", "10", {{"1", "x"}}, "Error in table: a non-negative number was expected", 0},
  };
  for (const auto& c : cases) {
    OnDialog<frmTransient>([&](frmTransient& f) {
      TypeInto(f, "txtStartF", c.startF);
      TypeInto(f, "txtNumYears", c.years);
      // The rows go into the form's row store as typed text, including text that is not a number,
      // and are then reloaded into the grid.
      f.NumRows(static_cast<long>(c.rows.size()));
      for (std::size_t r = 0; r < c.rows.size(); ++r) {
        f.Rows().StoreCell(0, static_cast<long>(r), std::string(c.rows[r].first));
        f.Rows().StoreCell(1, static_cast<long>(r), std::string(c.rows[r].second));
      }
      f.grdTransientFishing->ReloadRows();
      // Draw and box counts are taken first. Apply must refuse without redrawing, and Apply and OK
      // then each add one box.
      const int drawn = f.gphFishingMortality->DrawCount();
      const std::size_t before = boxes_.Count();
      Click(f, "cmdApply");
      EXPECT_EQ(f.gphFishingMortality->DrawCount(), drawn);
      Click(f, "cmdOK");
      ASSERT_EQ(boxes_.Count(), before + 2) << c.prompt;
      EXPECT_EQ(boxes_.Last().prompt, c.prompt);
      EXPECT_EQ(boxes_.Last().title, "Input entry error");
      if (c.row >= 0) {
        EXPECT_EQ(f.grdTransientFishing->currentRow(), c.row) << c.prompt;
      }
      // A refused OK leaves the dialog open, so Cancel is still needed to close it.
      EXPECT_TRUE(f.isVisible());
      Click(f, "cmdCancel");
    });
    EXPECT_EQ(schedule_.Show(), 0);
  }
}

TEST_F(TransientDialog, ApplyRedrawsAndATableWithoutRowsClearsTheGraph) {
  OnDialog<frmTransient>([](frmTransient& f) {
    TypeInto(f, "txtNumYears", "8");
    Click(f, "cmdApply");
    EXPECT_EQ(f.gphFishingMortality->Drawn().NumPoints(), 9);
    // Emptying the rows and redrawing directly, without Apply, leaves the graph with no points.
    f.NumRows(0);
    f.DrawGraph();
    EXPECT_EQ(f.gphFishingMortality->Drawn().NumPoints(), 0);
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(schedule_.Show(), 0);
}

// Apply redraws the graph over the new number of years: its year axis ends at the last year.
TEST_F(TransientDialog, ApplyFollowsAChangedNumberOfYears) {
  schedule_.NumYears(20);
  const QString folder = QStringLiteral(TOLVANE_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  OnDialog<frmTransient>([&](frmTransient& f) {
    platform::GraphControl& graph = *f.gphFishingMortality;
    // Events are processed first so that pending updates reach the chart before its horizontal
    // category axis is read.
    const auto axisEnd = [&graph] {
      QApplication::processEvents();
      const auto* bottom = graph.findChild<QChartView*>()->chart()->axes(Qt::Horizontal).first();
      return qobject_cast<const QCategoryAxis*>(bottom)->max();
    };
    EXPECT_DOUBLE_EQ(axisEnd(), 20.0);
    TypeInto(f, "txtNumYears", "60");
    Click(f, "cmdApply");
    EXPECT_EQ(graph.Drawn().NumPoints(), 61);
    EXPECT_DOUBLE_EQ(axisEnd(), 60.0);
    EXPECT_TRUE(testsupport::Grab(f).save(folder + QStringLiteral("/frmTransient-apply60.png")));
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(schedule_.Show(), 0);
}

// The longest schedule the dialog takes is drawn and kept whole.
TEST_F(TransientDialog, TwoThousandYearsAreDrawnAndAccepted) {
  OnDialog<frmTransient>([](frmTransient& f) {
    TypeInto(f, "txtNumYears", "2000");
    Click(f, "cmdApply");
    // 2000 years, the upper limit of the years box, give 2001 points.
    EXPECT_EQ(f.gphFishingMortality->Drawn().NumPoints(), 2001);
    Click(f, "cmdOK");
  });
  EXPECT_EQ(schedule_.Show(), 2);
  EXPECT_EQ(schedule_.NumYears(), 2000);
}

// An initial F of 15 significant digits reads whole and from its start; F is drawn in steps.
TEST_F(TransientDialog, ALongInitialFShowsWholeAndFIsDrawnAsSteps) {
  schedule_.StartF(0.123456789012345);
  OnDialog<frmTransient>([&](frmTransient& f) {
    EXPECT_EQ(f.txtStartF->text().toStdString(), "0.123456789012345");
    fishingtest::ExpectWholeNumberShown(*f.txtStartF);
    EXPECT_EQ(f.gphFishingMortality->Drawn().kind, platform::GraphKind::Step);
    EXPECT_TRUE(testsupport::SaveScreenshot(f.grab().toImage(), "frmTransient-longF.png"));
    Click(f, "cmdCancel");
  });
  // The result is not checked here; Show only has to run the body and return.
  schedule_.Show();
}

TEST_F(TransientDialog, RendersToPng) {
  const QString folder = QStringLiteral(TOLVANE_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  QImage ordinary, invalid;
  OnDialog<frmTransient>([&](frmTransient& f) {
    ordinary = testsupport::Grab(f);
    // Year 12 is beyond the 10 years, so OK is refused and the dialog stays open for the second
    // grab.
    TypeCell(*f.grdTransientFishing, 2, 0, "12");
    Click(f, "cmdOK");
    invalid = testsupport::Grab(f);
    Click(f, "cmdCancel");
  });
  schedule_.Show();
  EXPECT_TRUE(ordinary.save(folder + QStringLiteral("/frmTransient.png")));
  EXPECT_TRUE(invalid.save(folder + QStringLiteral("/frmTransientInvalidTable.png")));
  // A second schedule in the nothing-entered state opens its own dialog for the third picture.
  clsTransientFishing fresh;
  fresh.SetNothingEntered();
  OnDialog<frmTransient>([&](frmTransient& f) {
    testsupport::Grab(f).save(folder + QStringLiteral("/frmTransientNothingEntered.png"));
    Click(f, "cmdCancel");
  });
  fresh.Show();
}

}  // namespace
