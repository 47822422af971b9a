/*
 * Drives the yearly fishing mortality dialog directly, with no model behind it. Run builds a form,
 * fills the F and years boxes and the rows, hands the test body to OnDialog and then runs the form
 * modally, so the body works the form while it is open. The tests cover the layout and the OK
 * flag, adding and deleting rows, how a refused entry is shown in its cell, keyboard movement out
 * of the table and to OK, and the graph drawn on Apply. Help is disabled, the graph is hidden
 * until Apply, and years are labelled from 0.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "fishing/YearFGrid.h"
#include "fishing/frmTransientFishing.h"
#include "fishing/tests/GridDriver.h"
#include "platform/GraphControl.h"
#include "platform/Modal.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Screenshot.h"

namespace {

using testsupport::Click;
using testsupport::TypeInto;

using fishingtest::DeleteRowAt;
using fishingtest::TypeCell;

class YearlyFishingDialog : public ::testing::Test {
 protected:
  // Opens the dialog with these entries and rows and lets `body` work it.
  void Run(const char* startF, const char* years,
           const std::vector<std::pair<const char*, const char*>>& rows,
           std::function<void(frmTransientFishing&)> body) {
    // Entries are set before the form is shown. ReloadRows brings the stored rows into the grid,
    // whose columns are year then F.
    frmTransientFishing form;
    form.txtStartF->setText(QString::fromLatin1(startF));
    form.txtNumYears->setText(QString::fromLatin1(years));
    form.NumRows(static_cast<long>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
      form.Rows().StoreCell(0, static_cast<long>(r), std::string(rows[r].first));
      form.Rows().StoreCell(1, static_cast<long>(r), std::string(rows[r].second));
    }
    form.grdTransientFishing->ReloadRows();
    testsupport::OnDialog<frmTransientFishing>(std::move(body));
    platform::RunModal(form);
  }

  testsupport::MessageBoxes boxes_;
};

TEST_F(YearlyFishingDialog, LayoutAndResult) {
  Run("0.4", "10", {{"3", "0.2"}}, [](frmTransientFishing& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Yearly fishing mortality");
    EXPECT_FALSE(f.cmdHelp->isEnabled());
    EXPECT_TRUE(f.fraFishingMortality->title().isEmpty());
    EXPECT_FALSE(f.gphFishingMortality->Visible());
    EXPECT_EQ(f.grdTransientFishing->rowCount(), 2);  // the row and the line for a new one
    Click(f, "cmdOK");
    EXPECT_TRUE(f.mblnOK);
  });
  for (auto how :
       {testsupport::Leave::Cancel, testsupport::Leave::CloseBox, testsupport::Leave::Escape}) {
    Run("0.4", "10", {{"3", "0.2"}}, [how](frmTransientFishing& f) {
      testsupport::LeaveWithout(f, how);
      EXPECT_FALSE(f.mblnOK);
      EXPECT_FALSE(f.isVisible());
    });
  }
}

TEST_F(YearlyFishingDialog, RowsAreAddedAtTheEndAndDeletedButNeverTheLast) {
  Run("0.4", "10", {{"1", "0.2"}, {"3", "0.4"}, {"6", "0.1"}}, [this](frmTransientFishing& f) {
    YearFGrid& grid = *f.grdTransientFishing;
    DeleteRowAt(grid, 1);
    ASSERT_EQ(f.NumRows(), 2);
    // Deleting row 1 drops year 3, so year 6 and its F move up in both the row store and the grid
    // text.
    EXPECT_EQ(f.UserData(0, 1), 6);
    EXPECT_EQ(f.UserData(1, 1), 0.1);
    EXPECT_EQ(grid.item(1, 0)->text().toStdString(), "6");

    TypeCell(grid, 2, 0, "8");  // a year only: the column's default F
    ASSERT_EQ(f.NumRows(), 3);
    EXPECT_EQ(f.UserData(0, 2), 8);
    EXPECT_EQ(f.UserData(1, 2), BareIndexRows::kDefaultF);
    // Three rows plus the new-row line.
    EXPECT_EQ(grid.rowCount(), 4);
    TypeCell(grid, 2, 1, "0.05");
    EXPECT_EQ(f.UserData(1, 2), 0.05);

    // The next two deletes leave one row. A third delete is refused with this dialog's own prompt
    // and title, and the grid keeps that row and the new-row line.
    DeleteRowAt(grid, 0);
    DeleteRowAt(grid, 0);
    EXPECT_EQ(boxes_.Count(), 0u);
    DeleteRowAt(grid, 0);
    ASSERT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(boxes_.Last().prompt, "The table must have at least one row");
    EXPECT_EQ(boxes_.Last().title, "Error");
    EXPECT_EQ(f.NumRows(), 1);
    EXPECT_EQ(grid.rowCount(), 2);
    Click(f, "cmdCancel");
  });
}

TEST_F(YearlyFishingDialog, TheFirstProblemIsShownInItsCellWithTheTextSelected) {
  // row and column name the cell expected to hold the focus, with its editor open and its text
  // selected. A row of -1 marks problems in the boxes above the table.
  const struct {
    const char* startF;
    const char* years;
    std::vector<std::pair<const char*, const char*>> rows;
    std::string prompt;
    int row;
    int column;
  } cases[] = {
      {"x",
       "10",
       {{"1", "0.2"}},
       "Must be a valid number:  0 <= Initial equilibrium F <= 100",
       -1,
       0},
      {"0.3", "0", {{"1", "0.2"}}, "Must be a valid number \r1 <= Number of years <= 2000", -1, 0},
      {"0.3", "10", {{"1", "0.2"}, {"12", "0.3"}}, "Year must be <= 10", 1, 0},
      // More rows than years fail on their years.
      {"0.3", "2", {{"1", "0.2"}, {"2", "0.3"}, {"3", "0.1"}}, "Year must be <= 2", 2, 0},
      {"0.3", "10", {{"1", "-0.2"}}, "Error in table: a non-negative number was expected", 0, 1},
      // Too large for a whole number: refused like any fraction, and the dialog stays open.
      {"0.3", "10", {{"1e12", "0.2"}}, "Year must be an integer value", 0, 0},
  };
  for (const auto& c : cases) {
    // Each case counts its own boxes: a recorder nested over the fixture's, gone with the case.
    testsupport::MessageBoxes boxes;
    Run(c.startF, c.years, c.rows, [&](frmTransientFishing& f) {
      const int drawn = f.gphFishingMortality->DrawCount();
      Click(f, "cmdApply");
      EXPECT_EQ(f.gphFishingMortality->DrawCount(), drawn);
      Click(f, "cmdOK");
      // Apply and OK each raise one box for the same first problem, and Apply leaves the draw
      // count unchanged.
      ASSERT_EQ(boxes.Count(), 2u) << c.prompt;
      EXPECT_EQ(boxes.Last().prompt, c.prompt);
      EXPECT_EQ(boxes.Last().title, "Input entry error");
      EXPECT_TRUE(f.isVisible());
      EXPECT_FALSE(f.mblnOK);
      if (c.row >= 0) {
        YearFGrid& grid = *f.grdTransientFishing;
        EXPECT_EQ(grid.currentRow(), c.row) << c.prompt;
        EXPECT_EQ(grid.currentColumn(), c.column) << c.prompt;
        // The open editor has the focus, and its selection covers the cell's whole text.
        auto* editor = qobject_cast<QLineEdit*>(grid.focusWidget());
        ASSERT_NE(editor, nullptr) << c.prompt;
        EXPECT_EQ(editor->selectedText(), grid.item(c.row, c.column)->text());
      }
      Click(f, "cmdCancel");
    });
  }
}

// The keyboard gets out of the table and to OK: Tab leaves after the last cell, Shift+Tab before
// the first, also from an open editor; Enter and Alt+O press OK.
TEST_F(YearlyFishingDialog, TabLeavesTheTableAndTheKeyboardReachesOk) {
  // GTEST_SKIP returns only from the function it is in. So a platform that will not activate the
  // window is noted here and skipped in the test body, after the dialog has been cancelled.
  bool focusWorks = true;
  Run("0.4", "10", {{"3", "0.2"}}, [&](frmTransientFishing& f) {
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f)) {
      focusWorks = false;
      Click(f, "cmdCancel");
      return;
    }
    YearFGrid& grid = *f.grdTransientFishing;
    const auto inGrid = [&] {
      QWidget* w = QApplication::focusWidget();
      return w == &grid || grid.isAncestorOf(w);
    };
    EXPECT_EQ(f.cmdOK->text().toStdString(), "&OK");
    grid.setFocus(Qt::TabFocusReason);
    grid.setCurrentCell(0, 0);
    // One row plus the new-row line make the grid two by two. Tab goes from (0,0) to (0,1), then
    // to (1,0), then to (1,1), and a fourth Tab leaves the table.
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(grid.currentColumn(), 1);
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(grid.currentRow(), 1);
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(grid.currentColumn(), 1);
    EXPECT_TRUE(inGrid());
    QTest::keyClick(&grid, Qt::Key_Tab);  // from the last cell
    EXPECT_FALSE(inGrid());

    grid.setFocus(Qt::BacktabFocusReason);
    grid.setCurrentCell(0, 0);
    QTest::keyClick(&grid, Qt::Key_Backtab, Qt::ShiftModifier);
    // txtNumYears is the widget before the table in the tab order.
    EXPECT_EQ(QApplication::focusWidget(), f.txtNumYears);

    // From an editor open in the first cell.
    grid.setFocus(Qt::OtherFocusReason);
    grid.setCurrentCell(0, 0);
    grid.editItem(grid.item(0, 0));
    ASSERT_TRUE(grid.isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.txtNumYears);

    // Enter in an editor only commits the cell; Enter again presses OK.
    grid.setFocus(Qt::OtherFocusReason);
    grid.setCurrentCell(0, 1);
    grid.editItem(grid.item(0, 1));
    QTest::keyClicks(QApplication::focusWidget(), "0.3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.UserData(1, 0), 0.3);
    // With the editor closed, Return on the grid presses OK and closes the form.
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_TRUE(f.mblnOK);
    EXPECT_FALSE(f.isVisible());
  });
  if (!focusWorks) GTEST_SKIP() << "the platform does not activate the window";
  Run("0.4", "10", {{"3", "0.2"}}, [](frmTransientFishing& f) {
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.txtStartF->setFocus();
    QTest::keyClick(f.txtStartF, Qt::Key_O, Qt::AltModifier);
    // The accelerator clicks as a button does, after a short animation; the limit only ends a
    // test whose click never comes, and is long enough for a busy machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.mblnOK; }, 30000));
  });
}

TEST_F(YearlyFishingDialog, ApplyDrawsYearsFromZero) {
  Run("0.4", "10", {{"3", "0.2"}, {"7", "0.1"}}, [](frmTransientFishing& f) {
    Click(f, "cmdApply");
    // Rows at years 3 and 7 give 0.4 for years 0 to 2, 0.2 for years 3 to 6 and 0.1 for years 7 to
    // 10. Labels run from 0 to 10, with every second one shown.
    const platform::GraphControl& graph = *f.gphFishingMortality;
    EXPECT_TRUE(graph.Visible());
    ASSERT_EQ(graph.Drawn().NumPoints(), 11);
    EXPECT_EQ(graph.Drawn().labelEvery, 2);
    for (int p = 0; p <= 10; ++p) EXPECT_EQ(graph.Drawn().labels[p], std::to_string(p));
    const float expected[] = {0.4f, 0.4f, 0.4f, 0.2f, 0.2f, 0.2f, 0.2f, 0.1f, 0.1f, 0.1f, 0.1f};
    for (int p = 0; p < 11; ++p) EXPECT_EQ(testsupport::DrawnValues(graph)[p], expected[p]) << p;
    // Year 5 falls under the year-3 row.
    EXPECT_EQ(f.FInYear(5), 0.2);
    Click(f, "cmdCancel");
  });
}

TEST_F(YearlyFishingDialog, RendersToPng) {
  const QString folder = QStringLiteral(TOLVANE_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  Run("0.4", "10", {{"3", "0.2"}, {"7", "0.1"}}, [&](frmTransientFishing& f) {
    Click(f, "cmdApply");
    EXPECT_TRUE(testsupport::Grab(f).save(folder + QStringLiteral("/frmTransientFishing.png")));
    // Year 12 exceeds the 10 years, so OK is refused and the second picture shows the refusal.
    TypeCell(*f.grdTransientFishing, 2, 0, "12");
    Click(f, "cmdOK");
    EXPECT_TRUE(
        testsupport::Grab(f).save(folder + QStringLiteral("/frmTransientFishingInvalid.png")));
    Click(f, "cmdCancel");
  });
  // Empty boxes and no rows give the picture of a blank form.
  Run("", "", {}, [&](frmTransientFishing& f) {
    EXPECT_TRUE(
        testsupport::Grab(f).save(folder + QStringLiteral("/frmTransientFishingEmpty.png")));
    Click(f, "cmdCancel");
  });
}

}  // namespace
