/*
 * Drives the results window (frmArrayOutput) and the progress window (frmProgress) through
 * clsArrayOutput. ShowWith queues a responder that runs once ShowResults opens its modal dialog;
 * the responder inspects the grid, uses Copy, Save or a close action, and must close the dialog
 * itself. The ResultsWindow fixture builds a 3-row, 4-column table, and its tests cover grid
 * layout, return codes, clipboard text, the large-copy question, CSV output and failed saves. The
 * ProgressPolling tests open the progress window first and send clicks or keys through zero-delay
 * timers, so that they arrive while the table is polled.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "errors/ErrorLogging.h"
#include "parameters/clsArrayOutput.h"
#include "parameters/frmArrayOutput.h"
#include "parameters/frmProgress.h"
#include "platform/Clipboard.h"
#include "platform/Modal.h"
#include "testsupport/NamedPipe.h"
#include "testsupport/Seams.h"

namespace {

// Returns the first top-level frmProgress. Tests read nullptr as the window having been unloaded.
frmProgress* ProgressWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* progress = qobject_cast<frmProgress*>(widget)) return progress;
  }
  return nullptr;
}

// Clicks the button once the running poll processes window events, as a user would mid-run.
void ClickDuringNextPoll(QPushButton* button) {
  // A zero-delay timer fires only when events are processed, here inside CancelPressed or
  // ResultsSoFar, so the click arrives in the middle of the run. With the button as the timer's
  // context object, the click is dropped if the button is destroyed first.
  QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
}

// Selects grid rows top..bottom (0 is the heading row) and grid columns left..right.
void Select(frmArrayOutput& form, int top, int left, int bottom, int right) {
  // Grid row 0 of msgData is the first data row, because the headings sit in the header; hence top
  // - 1. The current cell moves to the first corner given, where a drag would start, without
  // changing the selection.
  form.msgData->setCurrentCell(top - 1, left, QItemSelectionModel::NoUpdate);
  form.msgData->clearSelection();
  // Reversed corners are passed on unchanged, as the "dragged up and left" copy case needs.
  form.msgData->setRangeSelected(QTableWidgetSelectionRange(top - 1, left, bottom - 1, right),
                                 true);
}

// Shows the table with the responder and returns ShowResults' result; fails if nothing showed.
short ShowWith(clsArrayOutput& table, std::function<void(frmArrayOutput&)> respond,
               std::optional<bool> completed = std::nullopt) {
  // Set only when the responder ran, so a ShowResults that returns without opening the dialog
  // fails the check below.
  bool shown = false;
  testsupport::OnNextDialog([&](QDialog& dialog) {
    shown = true;
    auto* form = qobject_cast<frmArrayOutput*>(&dialog);
    ASSERT_NE(form, nullptr);
    respond(*form);
  });
  // `completed` is passed through: false leaves the progress window visible, nullopt hides it and
  // true unloads it (see ShowResultsHidesUnloadsOrLeavesTheProgressWindow).
  const short result = table.ShowResults(completed);
  EXPECT_TRUE(shown);
  return result;
}

// A year label column, a padded right-aligned F, a centred yield and a hidden note column.
class ResultsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing the clipboard first makes each copy check depend only on this test's own clicks.
    platform::SetClipboardText("");
    table_.Caption("Yield per recruit");
    table_.Cols(4);
    table_.Rows(3);
    table_.FixedCols(1);
    const char* headings[] = {"Year", "F", "Yield", "Note"};
    // A width of -1 leaves the heading as it is, 6 pads "F" to six characters, and 0 shrinks the
    // Note column to a sliver.
    const long widths[] = {-1, 6, -1, 0};
    const AlignType alignments[] = {aoAlignLeft, aoAlignRight, aoAlignCentre, aoAlignLeft};
    for (short c = 1; c <= 4; ++c) {
      table_.Headings(c, headings[c - 1]);
      table_.ColWidth(c, widths[c - 1]);
      table_.ColAlignment(c, alignments[c - 1]);
    }
    for (long r = 1; r <= 3; ++r) {
      const std::string n = std::to_string(r);
      // For example, row 2 holds "2002", "0.2", "12.5" and "n 2".
      table_.Data(r, 1, "200" + n);
      table_.Data(r, 2, "0." + n);
      table_.Data(r, 3, "1" + n + ".5");
      table_.Data(r, 4, "n " + n);
    }
  }
  std::string Log() const { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  testsupport::TempDir dir_;
  clsArrayOutput table_;
};

TEST_F(ResultsWindow, GridHasHeadingRowLabelColumnsWidthsAndAlignments) {
  ShowWith(table_, [](frmArrayOutput& form) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Yield per recruit"));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Four grid rows are the heading row plus three data rows; row 0 of TextMatrix is the
    // headings.
    ASSERT_EQ(form.GridRows(), 4);
    ASSERT_EQ(form.GridCols(), 4);
    // "F" comes back with five blanks because width 6 padded it. "Yield" is centred by alignment
    // only, with no padding.
    const char* expected[4][4] = {{"Year", "F     ", "Yield", "Note"},
                                  {"2001", "0.1", "11.5", "n 1"},
                                  {"2002", "0.2", "12.5", "n 2"},
                                  {"2003", "0.3", "13.5", "n 3"}};
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) EXPECT_EQ(form.TextMatrix(r, c), expected[r][c]) << r << c;
    }
    QTableWidget& grid = *form.msgData;
    const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                        Qt::AlignLeft};
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(grid.horizontalHeaderItem(c)->textAlignment() & Qt::AlignHorizontal_Mask,
                horizontal[c]);
      // The header and the cells of a column share one alignment.
      EXPECT_EQ(grid.item(0, c)->textAlignment() & Qt::AlignHorizontal_Mask, horizontal[c]);
    }
    // The blanks appended to "F" widen its column; a width of 0 leaves a sliver.
    const QFontMetrics metrics(grid.horizontalHeader()->font());
    EXPECT_GE(grid.columnWidth(1), metrics.horizontalAdvance(QStringLiteral("F     ")));
    EXPECT_LE(grid.columnWidth(3), 2);
    // The label column is not selectable and stays put over the scrolling columns.
    EXPECT_EQ(form.GridFixedCols(), 1);
    EXPECT_FALSE(grid.item(0, 0)->flags() & Qt::ItemIsSelectable);
    // The fixed label column is a separate view over the grid. It shows only column 0 and matches
    // that column's width, so the labels stay in place while the other columns scroll.
    auto* labels = testsupport::ChildAs<QTableView>(form, "msgDataFixedCols");
    ASSERT_NE(labels, nullptr);
    EXPECT_TRUE(labels->isVisible());
    EXPECT_FALSE(labels->isColumnHidden(0));
    EXPECT_TRUE(labels->isColumnHidden(1));
    EXPECT_EQ(labels->width(), grid.columnWidth(0));
    // The current cell starts at the first data row, in column 1, the first column that scrolls.
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), 1);
    // A small table keeps the window at its size at load, which is also its least size.
    const QSize loaded = form.size();
    EXPECT_EQ(form.minimumSize(), loaded);
    // A resize below the minimum is refused, so the size stays as loaded.
    form.resize(100, 100);
    EXPECT_EQ(form.size(), loaded);
    testsupport::Click(form, "Close");
  });
}

// Each case closes the window another way. Only the toolbar's Close returns 1; Esc in the grid and
// the window's close box both return 0.
TEST_F(ResultsWindow, OnlyTheToolbarsCloseReturnsOne) {
  struct Case {
    const char* how;
    std::function<void(frmArrayOutput&)> close;
    short result;
  } cases[] = {
      {"Close", [](frmArrayOutput& form) { testsupport::Click(form, "Close"); }, 1},
      {"Esc", [](frmArrayOutput& form) { QTest::keyClick(form.msgData, Qt::Key_Escape); }, 0},
      {"close box", [](frmArrayOutput& form) { form.close(); }, 0},
  };
  for (const Case& c : cases) {
    bool hidden = false;
    const short result = ShowWith(table_, [&](frmArrayOutput& form) {
      ASSERT_TRUE(form.isVisible());
      c.close(form);
      // The check is recorded inside the responder, where the form still exists.
      hidden = !form.isVisible();
    });
    EXPECT_TRUE(hidden) << c.how;
    EXPECT_EQ(result, c.result) << c.how;
  }
}

// Headings are added when the selection starts at table row 1, and labels when it starts at column
// 1. So (1, 2, 1, 2) gives "Yield" with no label, while (2, 1, 3, 1) gives labels with no heading.
// Cells are joined by tabs and rows by \r, with nothing after the last cell.
TEST_F(ResultsWindow, CopyTakesHeadingsAndLabelsWhenTheSelectionStartsAtTheFirstDataCell) {
  struct Case {
    int top, left, bottom, right;
    const char* clip;
  } cases[] = {
      {1, 1, 3, 2, "Year\tF     \tYield\r2001\t0.1\t11.5\r2002\t0.2\t12.5\r2003\t0.3\t13.5"},
      {2, 2, 3, 3, "12.5\tn 2\r13.5\tn 3"},
      {1, 2, 1, 2, "Yield\r11.5"},
      {2, 1, 3, 1, "2002\t0.2\r2003\t0.3"},
      {3, 3, 2, 2, "12.5\tn 2\r13.5\tn 3"},  // dragged up and left
  };
  ShowWith(table_, [&](frmArrayOutput& form) {
    for (const Case& c : cases) {
      Select(form, c.top, c.left, c.bottom, c.right);
      testsupport::Click(form, "Copy");
      EXPECT_EQ(platform::ClipboardText(), c.clip) << c.top << c.left << c.bottom << c.right;
      // Copy must leave the form enabled with its updates switched back on.
      EXPECT_TRUE(form.isEnabled());
      EXPECT_TRUE(form.msgData->updatesEnabled());
    }
    // Ctrl+C in the grid copies the same way, with any other shift key held too.
    platform::SetClipboardText("");
    Select(form, 2, 2, 3, 3);
    // With Shift also held, Ctrl+C copies the same text.
    QTest::keyClick(form.msgData, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(platform::ClipboardText(), "12.5\tn 2\r13.5\tn 3");
    // Nothing selected: the current cell, here the first data cell, with its heading and label.
    form.msgData->setCurrentCell(0, 1, QItemSelectionModel::NoUpdate);
    form.msgData->clearSelection();
    testsupport::Click(form, "Copy");
    EXPECT_EQ(platform::ClipboardText(), "Year\tF     \r2001\t0.1");
    EXPECT_TRUE(form.isVisible());
    testsupport::Click(form, "Close");
  });
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(ResultsWindow, CopyOfMoreThanTenThousandCellsAsksFirst) {
  clsArrayOutput big;
  big.Cols(102);
  big.Rows(100);
  big.FixedCols(1);
  // Only the last cell holds text; all the others are empty strings.
  big.Data(100, 102, "last");
  ShowWith(big, [&](frmArrayOutput& form) {
    // Too big for the screen: the window stops short of its edges.
    const QSize room = form.screen()->availableGeometry().size();
    // The window stops 33 pixels short of the available screen area in each direction.
    EXPECT_EQ(form.height(), room.height() - 33);
    EXPECT_EQ(form.width(), room.width() - 33);
    // 100 rows by columns 1 to 100 is exactly 10,000 cells, at the limit and so asked about by no
    // question. With the heading row there are 101 lines, so 100 \r separators.
    Select(form, 1, 1, 100, 100);  // 10000 cells
    testsupport::Click(form, "Copy");
    EXPECT_EQ(boxes_.Count(), 0u);
    const std::string square = platform::ClipboardText();
    EXPECT_EQ(std::count(square.begin(), square.end(), '\r'), 100);

    platform::SetClipboardText("before");
    // 100 rows by 101 columns is 10,100 cells, over the limit. Answer 7 (No) leaves the clipboard
    // as it was.
    Select(form, 1, 1, 100, 101);  // 10100 cells
    boxes_.Answer(7);
    testsupport::Click(form, "Copy");
    ASSERT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(boxes_.Last().prompt,
              "Copying this selection may take more than a minute.\rIt would be quicker to save "
              "all output to file.\rContinue with Copy?");
    EXPECT_EQ(boxes_.Last().title, "Warning: large selection");
    // 4 + 48 + 256 is Yes/No buttons, the exclamation icon and No as the default button.
    EXPECT_EQ(boxes_.Last().buttons, 4 + 48 + 256);
    EXPECT_EQ(platform::ClipboardText(), "before");

    // Starting at row 2 and column 2, no heading or label is added: 99 by 100 is 9,900 cells, so
    // nothing is asked. Grid column 101 is table column 102, so the text ends with "\tlast".
    Select(form, 2, 2, 100, 101);  // 99 x 100 cells, none extended: no question
    testsupport::Click(form, "Copy");
    EXPECT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(platform::ClipboardText().substr(platform::ClipboardText().size() - 5), "\tlast");

    // Answer 6 (Yes) goes ahead with the copy. Each line has a label plus 101 cells, which is 101
    // tabs, and there are 101 lines, so 101 * 101 tabs and 100 \r.
    boxes_.Answer(6);
    Select(form, 1, 1, 100, 101);
    testsupport::Click(form, "Copy");
    EXPECT_EQ(boxes_.Count(), 2u);
    const std::string clip = platform::ClipboardText();
    EXPECT_EQ(std::count(clip.begin(), clip.end(), '\r'), 100);
    EXPECT_EQ(std::count(clip.begin(), clip.end(), '\t'), 101 * 101);
    testsupport::Click(form, "Close");
  });
}

// Every cell, the padded heading included, is written in double quotes with a comma after it,
// including after the last cell. Lines end in \r\n, and the older contents of the chosen file are
// gone.
TEST_F(ResultsWindow, SaveWritesEveryCellQuotedWithACommaAfterEach) {
  testsupport::FileDialogs files;
  const std::string path = dir_.File("results.csv");
  std::ofstream(path) << "an older file of that name\r\n";
  // Choose queues answers in order: the toolbar's Save gets `path`, and Ctrl+S gets `byKey`.
  files.Choose(path);
  // Ctrl+S saves as the toolbar's Save does: the toolbar is out of the Tab order.
  const std::string byKey = dir_.File("by key.csv");
  files.Choose(byKey);
  ShowWith(table_, [](frmArrayOutput& form) {
    testsupport::Click(form, "Save");
    form.activateWindow();
    // The shortcut is sent only once the form is the active window, so that Ctrl+S reaches it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.msgData->setFocus();
    QTest::keyClick(form.msgData, Qt::Key_S, Qt::ControlModifier);
    testsupport::Click(form, "Close");
  });
  ASSERT_EQ(files.Shown().size(), 2u);
  EXPECT_TRUE(files.Shown()[0].save);
  EXPECT_TRUE(files.Shown()[1].save);
  const std::string expected =
      "\"Year\",\"F     \",\"Yield\",\"Note\",\r\n"
      "\"2001\",\"0.1\",\"11.5\",\"n 1\",\r\n"
      "\"2002\",\"0.2\",\"12.5\",\"n 2\",\r\n"
      "\"2003\",\"0.3\",\"13.5\",\"n 3\",\r\n";
  EXPECT_EQ(testsupport::ReadAll(path), expected);
  EXPECT_EQ(testsupport::ReadAll(byKey), expected);
}

// A failed save is shown and logged once, and the window stays; a pipe chosen is left a pipe.
TEST_F(ResultsWindow, FailedSaveNamesTheFileAndTheWindowStaysOpen) {
  testsupport::FileDialogs files;
  // The queued answers are, in order: cancel, a file in a folder that does not exist, and a named
  // pipe.
  files.Cancel();
  const std::string path = dir_.File("no such folder/results.csv");
  files.Choose(path);
  const testsupport::NamedPipe pipe(dir_.File("pipe.csv"));
  files.Choose(pipe.Path());
  const short result = ShowWith(table_, [&](frmArrayOutput& form) {
    testsupport::Click(form, "Save");  // cancelled: nothing written, nothing shown
    EXPECT_EQ(boxes_.Count(), 0u);
    testsupport::Click(form, "Save");
    testsupport::Click(form, "Save");
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.isEnabled());
    testsupport::Click(form, "Close");
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(files.Shown().size(), 3u);
  const std::string failures[] = {
      "The file " + path + " could not be written: No such file or directory",
      "The file " + pipe.Path() + " could not be written. It is not a regular file but a named " +
          "pipe.",
  };
  ASSERT_EQ(boxes_.Count(), 2u);
  const std::string log = Log();
  // Two log lines, one for each failed save, show that no failure is logged twice.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(boxes_.Shown()[k].prompt, failures[k]);
    EXPECT_EQ(boxes_.Shown()[k].title, "Save Results");
    EXPECT_NE(log.find(failures[k] + " in SUB tblSave of frmArrayOutput (Quendry.dll)"),
              std::string::npos)
        << log;
  }
  // The save was refused without opening the pipe, which is still a FIFO.
  EXPECT_TRUE(std::filesystem::is_fifo(pipe.Path()));
  EXPECT_FALSE(pipe.Opened());
  // The temporary folder holds only the pipe, so neither failed save created a file or a folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 1);
}

TEST_F(ResultsWindow, SaveQuotesEveryCellAsShownWhateverItHolds) {
  clsArrayOutput table;
  table.Cols(2);
  table.Rows(1);
  table.Headings(1, "say \"hi\"");
  table.Headings(2, "F");
  table.Data(1, 1, "0,25");  // a number in a German user's format stays one field
  table.Data(1, 2, "a, b");
  testsupport::FileDialogs files;
  const std::string path = dir_.File("quoted.csv");
  files.Choose(path);
  ShowWith(table, [](frmArrayOutput& form) {
    testsupport::Click(form, "Save");
    testsupport::Click(form, "Close");
  });
  EXPECT_EQ(testsupport::ReadAll(path),
            "\"say \"\"hi\"\"\",\"F\",\r\n"
            "\"0,25\",\"a, b\",\r\n");
}

// A table with rows and columns set but no cell written opens no window. Instead it shows the box
// "Unable to set output. Sorry." with button code 0 and an empty title.
TEST_F(ResultsWindow, TableWithoutCellsIsNotShown) {
  clsArrayOutput empty;
  empty.Cols(2);
  empty.Rows(2);
  platform::PushModalResponder([](QDialog&) { ADD_FAILURE() << "window shown"; });
  EXPECT_EQ(empty.ShowResults(), 0);
  // The responder is still queued, which shows that no dialog asked for it.
  EXPECT_EQ(platform::PendingModalResponders(), 1u);
  platform::ClearModalResponders();  // left unused on purpose: the window must not open
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt, "Unable to set output. Sorry.");
  EXPECT_EQ(boxes_.Last().buttons, 0);
  EXPECT_EQ(boxes_.Last().title, "");
}

TEST_F(ResultsWindow, TableCanBeShownAgain) {
  EXPECT_EQ(ShowWith(table_, [](frmArrayOutput& form) { testsupport::Click(form, "Close"); }), 1);
  // Cells can still be written after a showing. Table cell (2, 3) is TextMatrix(2, 2), because
  // TextMatrix columns count from 0 and its row 0 is the headings.
  table_.Data(2, 3, "changed");
  EXPECT_EQ(ShowWith(table_,
                     [](frmArrayOutput& form) {
                       EXPECT_EQ(form.TextMatrix(2, 2), QStringLiteral("changed"));
                       // reject is the Esc path, so ShowResults returns 0.
                       form.reject();
                     }),
            0);
}

class ProgressPolling : public ::testing::Test {
 protected:
  void SetUp() override {
    table_.Cols(2);
    table_.Rows(10);
    table_.Caption("Projection");
    table_.ShowProgress();
    progress_ = ProgressWindow();
    ASSERT_NE(progress_, nullptr);
  }
  // Column 1 is written first, and it is the column the progress bar follows.
  void FillRow(long r) {
    table_.Data(r, 1, "row " + std::to_string(r));
    table_.Data(r, 2, std::to_string(r * r));
  }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  clsArrayOutput table_;
  frmProgress* progress_ = nullptr;
};

TEST_F(ProgressPolling, IsModelessAndItsBarFollowsTheFirstColumn) {
  EXPECT_TRUE(progress_->isVisible());
  EXPECT_FALSE(progress_->isModal());
  EXPECT_EQ(progress_->windowTitle(), QStringLiteral("Progress"));
  EXPECT_EQ(progress_->lblRunInfo->text(), QStringLiteral("Projection..."));
  EXPECT_EQ(progress_->prgProgress->minimum(), 0);
  // The bar's maximum is the row count, here 10.
  EXPECT_EQ(progress_->prgProgress->maximum(), 10);
  EXPECT_TRUE(progress_->cmdResultsSoFar->isDefault());
  table_.Data(5, 1, "x");
  // Writing column 1 of row 5 moves the bar to 5; a write to column 2 of row 6 leaves it there.
  EXPECT_EQ(progress_->prgProgress->value(), 5);
  table_.Data(6, 2, "x");
  EXPECT_EQ(progress_->prgProgress->value(), 5);
}

TEST_F(ProgressPolling, CancelClickedMidRunStopsThePollingLoop) {
  long stoppedAt = 0;
  for (long r = 1; r <= 10; ++r) {
    FillRow(r);
    // The click queued at row 4 is delivered inside the CancelPressed call just below, so the loop
    // stops at 4.
    if (r == 4) ClickDuringNextPoll(progress_->cmdCancel);
    if (table_.CancelPressed()) {
      stoppedAt = r;
      break;
    }
    table_.ResultsSoFar();
  }
  EXPECT_EQ(stoppedAt, 4);
  EXPECT_EQ(ProgressWindow(), nullptr);
  // Cancelling ends progress mode, so the next poll returns false again.
  EXPECT_FALSE(table_.CancelPressed());
}

TEST_F(ProgressPolling, EscOnTheProgressWindowCountsAsCancel) {
  EXPECT_FALSE(table_.CancelPressed());
  QTimer::singleShot(0, progress_, [this] { QTest::keyClick(progress_, Qt::Key_Escape); });
  // CancelPressed runs the event loop, so the Esc queued above is handled inside this call and
  // counts as a cancel.
  EXPECT_TRUE(table_.CancelPressed());
  EXPECT_EQ(ProgressWindow(), nullptr);
}

TEST_F(ProgressPolling, PartialResultsShowTheRowsSoFarAndTheRunGoesOn) {
  int partialShown = 0;
  for (long r = 1; r <= 10; ++r) {
    FillRow(r);
    if (r == 3) {
      // The click is delivered during the CancelPressed poll below, which still returns false. The
      // partial window then opens in ResultsSoFar with the caption plus "... partial results",
      // while the progress window is hidden.
      ClickDuringNextPoll(progress_->cmdResultsSoFar);
      testsupport::OnNextDialog([&](QDialog& dialog) {
        auto& form = dynamic_cast<frmArrayOutput&>(dialog);
        ++partialShown;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Projection... partial results"));
        EXPECT_EQ(form.TextMatrix(3, 0), QStringLiteral("row 3"));
        // Row 4 has not been filled yet, so it shows empty.
        EXPECT_EQ(form.TextMatrix(4, 0), QString());
        EXPECT_FALSE(progress_->isVisible());
        testsupport::Click(form, "Close");
      });
    }
    ASSERT_FALSE(table_.CancelPressed());
    table_.ResultsSoFar();
    if (r == 3) {
      EXPECT_EQ(partialShown, 1);
      EXPECT_TRUE(progress_->isVisible());
      // After the partial showing, the progress window is back, the pressed flag is cleared and
      // the caption no longer has its suffix.
      EXPECT_FALSE(progress_->blnResultsSoFarPressed);
      EXPECT_EQ(table_.Caption(), "Projection");
    }
  }
  EXPECT_EQ(partialShown, 1);
  // Passing true unloads the progress window before the results window opens, so none is found
  // inside the responder.
  const short result = ShowWith(
      table_,
      [](frmArrayOutput& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Projection"));
        EXPECT_EQ(form.TextMatrix(10, 1), QStringLiteral("100"));
        EXPECT_EQ(ProgressWindow(), nullptr);
        testsupport::Click(form, "Close");
      },
      true);
  EXPECT_EQ(result, 1);
}

TEST_F(ProgressPolling, ShowResultsHidesUnloadsOrLeavesTheProgressWindow) {
  FillRow(1);
  const auto escape = [](frmArrayOutput& form) { form.reject(); };
  // false leaves the progress window visible, the default hides it but keeps it, and true unloads
  // it.
  ShowWith(table_, escape, false);
  EXPECT_TRUE(progress_->isVisible());
  ShowWith(table_, escape);
  ASSERT_EQ(ProgressWindow(), progress_);
  EXPECT_FALSE(progress_->isVisible());
  ShowWith(table_, escape, true);
  EXPECT_EQ(ProgressWindow(), nullptr);
}

TEST_F(ProgressPolling, TableWithoutCellsUnloadsTheProgressWindow) {
  // With no cells written, ShowResults returns 0, unloads the progress window and shows one box.
  EXPECT_EQ(table_.ShowResults(), 0);
  EXPECT_EQ(ProgressWindow(), nullptr);
  EXPECT_EQ(boxes_.Count(), 1u);
}

}  // namespace
