/*
 * Builds a 21-row yield-per-recruit table, opens it in the modal results window, and has a
 * responder select a block, capture the window as an image and close it. It then starts a progress
 * run on a second table and captures the progress window. Both images are saved as PNG files in a
 * folder fixed at build time.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTableWidget>
#include <cstdio>

#include "parameters/clsArrayOutput.h"
#include "parameters/frmArrayOutput.h"
#include "parameters/frmProgress.h"
#include "platform/Modal.h"
#include "testsupport/Screenshot.h"
#include "testsupport/Seams.h"

namespace {

// Renders the windows offscreen so that a reviewer can look at them.
TEST(ResultsWindowScreenshot, RendersTableAndProgressWindowsToPng) {
  const QString folder = QStringLiteral(QUENDRY_SCREENSHOT_DIR);
  // mkpath also succeeds when the folder already exists, so a second run still passes this check.
  ASSERT_TRUE(QDir().mkpath(folder));
  testsupport::MessageBoxes boxes;

  clsArrayOutput table;
  table.Caption("Yield per recruit v F");
  table.Cols(5);
  table.Rows(21);
  table.FixedCols(1);
  const char* headings[] = {"F", "Yield/R (g)", "SSB/R (g)", "Fishable/R (g)", "Total/R (g)"};
  for (short c = 1; c <= 5; ++c) {
    table.Headings(c, headings[c - 1]);
    table.ColWidth(c, c == 1 ? 6 : 14);
  }
  table.ColAlignment(1, aoAlignLeft);
  char text[32];
  for (long r = 1; r <= 21; ++r) {
    // f runs from 0.00 in steps of 0.05, so row 21 holds 0.05 * 20 = 1.00.
    const double f = 0.05 * static_cast<double>(r - 1);
    std::snprintf(text, sizeof text, "%.2f", f);
    table.Data(r, 1, text);
    // For example, f = 0.2 gives a yield of 180 * 0.2 / 0.4 = 90.000 and an SSB of 950 / 1.8 =
    // 527.778.
    const double values[] = {180.0 * f / (0.2 + f), 950.0 / (1.0 + 4.0 * f),
                             700.0 / (1.0 + 3.0 * f), 1200.0 / (1.0 + 2.5 * f)};
    for (long c = 2; c <= 5; ++c) {
      std::snprintf(text, sizeof text, "%.3f", values[c - 2]);
      table.Data(r, c, text);
    }
  }

  QImage shot;
  // The responder runs while ShowResults holds its dialog open. It captures `shot` by reference so
  // the image outlives the dialog, and it must close the dialog itself. Clicking Close is what
  // makes ShowResults return 1.
  testsupport::OnNextDialog([&shot](QDialog& dialog) {
    auto& form = dynamic_cast<frmArrayOutput&>(dialog);
    form.msgData->clearSelection();
    // Selects grid rows 2 to 5 in columns 1 and 2, so the image shows a highlighted block next to
    // the label column.
    form.msgData->setRangeSelected(QTableWidgetSelectionRange(2, 1, 5, 2), true);
    shot = testsupport::Grab(form);
    testsupport::Click(form, "Close");
  });
  EXPECT_EQ(table.ShowResults(), 1);
  ASSERT_FALSE(shot.isNull());
  EXPECT_GE(shot.width(), 400);
  EXPECT_TRUE(shot.save(folder + QStringLiteral("/frmArrayOutput.png")));

  clsArrayOutput run;
  run.Cols(1);
  run.Rows(21);
  run.Caption("Yield per recruit v F");
  // ShowProgress opens the modeless progress window. Writing row 8 of the first column moves its
  // bar to 8 of 21 before the capture.
  run.ShowProgress();
  run.Data(8, 1, "0.35");
  frmProgress* progress = nullptr;
  // The class gives no handle to its progress window, so it is looked up among the top-level
  // widgets.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<frmProgress*>(widget)) progress = window;
  }
  ASSERT_NE(progress, nullptr);
  const QImage progressShot = testsupport::Grab(*progress);
  ASSERT_FALSE(progressShot.isNull());
  EXPECT_TRUE(progressShot.save(folder + QStringLiteral("/frmProgress.png")));
}

}  // namespace
