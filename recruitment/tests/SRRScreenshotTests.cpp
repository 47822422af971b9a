/*
 * Drives each stock-recruitment dialog into a chosen state and saves a PNG of it in the screenshot
 * folder. Shoot registers a handler for the next dialog before calling show, so the handler
 * catches the dialog that show opens. The handler applies the change, grabs the image and clicks
 * Cancel to close the dialog. The same relationship objects are reused from shot to shot, with
 * values set in between, and one legacy form is shown directly without the handler. Drive access
 * and message boxes go through test seams for the whole run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <functional>

#include "parameters/clsDualval.h"
#include "platform/GraphControl.h"
#include "recruitment/clsBevHoltStandard.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsBevHoltd.h"
#include "recruitment/clsConstant.h"
#include "recruitment/clsConstantStandard.h"
#include "recruitment/clsRicker.h"
#include "recruitment/clsRickerMaximum.h"
#include "recruitment/clsRickerStandard.h"
#include "recruitment/clsSRR.h"
#include "recruitment/frmConstant.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Screenshot.h"
#include "testsupport/Seams.h"

namespace {

// The folder comes from a compile-time macro, so every shot lands in the same place.
QString Folder() { return QStringLiteral(VARNIK_SCREENSHOT_DIR); }

// Shows a dialog through `show`, lets `change` put it in the state wanted, saves what it looks
// like and cancels it.
void Shoot(const char* file, const std::function<void()>& show,
           const std::function<void(QDialog&)>& change = nullptr) {
  // mkpath creates any missing parents and also succeeds when the folder already exists. If it
  // fails, the shot stops before any dialog is shown.
  ASSERT_TRUE(QDir().mkpath(Folder()));
  QImage shot;
  // The handler is registered before show is called, so it is in place for the dialog that show
  // opens.
  testsupport::OnNextDialog([&](QDialog& dialog) {
    if (change) change(dialog);
    shot = testsupport::Grab(dialog);
    testsupport::Click(dialog, "cmdCancel");
  });
  show();
  // A null image means the handler never ran, which means show opened no dialog.
  ASSERT_FALSE(shot.isNull()) << file;
  EXPECT_TRUE(shot.save(Folder() + "/" + QString::fromLatin1(file))) << file;
}

// The preview's last label, under the right end of the curve, reads whole inside the graph.
std::function<void(QDialog&)> LastLabelWhole(const char* graphName, const char* text) {
  // processEvents lets pending layout and paint run, so the graph has placed its labels before
  // they are read.
  return [graphName, text](QDialog& dialog) {
    QApplication::processEvents();
    auto* graph = dialog.findChild<platform::GraphControl*>(QString::fromLatin1(graphName));
    ASSERT_NE(graph, nullptr) << graphName;
    const auto& shown = graph->BottomLabels();
    ASSERT_FALSE(shown.empty()) << graphName;
    EXPECT_EQ(shown.back().text, text) << graphName;
    // The last label's right edge must not pass the graph's width. For example, "12345" sits at
    // the right end of the SSB0 axis.
    EXPECT_LE(shown.back().box.right(), graph->width()) << graphName;
  };
}

// Types into the txtExact box inside the named child control, which is where a parameter control
// takes its exact value.
void TypeText(QDialog& dialog, const char* control, const char* text) {
  testsupport::TypeInto(*testsupport::Child(dialog, control), "txtExact", text);
}

// Renders every stock-recruitment dialog, ordinary and odd, so that a reviewer can look at them.
TEST(SRRScreenshot, RendersEveryDialogToPng) {
  // Both seams live for the whole test, so every dialog shown below uses them.
  testsupport::DriveC drive;
  testsupport::MessageBoxes boxes;

  clsSRR srr;
  Shoot("frmSRRInput-new.png", [&] { srr.Show(); });
  // Setting the type and CV before the second shot makes the dialog open with a relationship
  // already chosen rather than blank.
  srr.SRRType(srrConstantStandard);
  srr.RecruitmentCV(0.4);
  Shoot("frmSRRInput-constant.png", [&] { srr.Show(); });
  // The negative CV is typed but never confirmed, so the image shows the dialog holding a value it
  // would refuse.
  Shoot(
      "frmSRRInput-badcv.png", [&] { srr.Show(); },
      [](QDialog& f) { testsupport::TypeInto(f, "txtRecruitmentCV", "-1"); });

  clsBevHoltStandard bh;
  Shoot("frmBevHoltStandard-empty.png", [&] { bh.Show(); });
  bh.Alpha()->Value(2000);
  bh.Beta()->Value(1000);
  Shoot("frmBevHoltStandard.png", [&] { bh.Show(); });
  // Beta -3 cannot be used, so the preview is drawn in its greyed state.
  Shoot(
      "frmBevHoltStandard-greyed.png", [&] { bh.Show(); },
      [](QDialog& f) { TypeText(f, "ctrBeta", "-3"); });
  clsRickerStandard ricker;
  ricker.Alpha()->Value(5);
  ricker.Beta()->Value(0.001);
  Shoot("frmRickerStandard.png", [&] { ricker.Show(); });

  clsRickerMaximum maximum;
  maximum.Maximum()->Value(0.4);
  maximum.SSB0()->Value(12345);
  Shoot(
      "frmRickerMaximum-ssb0.png", [&] { maximum.Show(); },
      LastLabelWhole("gphRickerMaximumSSB0", "12345"));
  // Switching to R0 entry changes which of SSB0 or R0 the Ricker maximum dialog asks for, so the
  // next shot shows the R0 layout.
  maximum.SSB0orR0(srEnterR0);
  maximum.R0()->Value(3e6);
  Shoot("frmRickerMaximum-r0.png", [&] { maximum.Show(); });
  Shoot(
      "frmRickerMaximum-greyed.png", [&] { maximum.Show(); },
      [](QDialog& f) { TypeText(f, "ctrMaximum", "2"); });
  clsBevHoltSteepness steepness;
  Shoot("frmBevHoltSteepness-empty.png", [&] { steepness.Show(); });
  steepness.Steepness()->Value(0.75);
  steepness.SSB0()->Value(500);
  Shoot("frmBevHoltSteepness.png", [&] { steepness.Show(); });
  clsConstantStandard constant;
  constant.SSB0()->Value(1234);
  Shoot(
      "frmConstantStandard-ssb0.png", [&] { constant.Show(); },
      LastLabelWhole("gphGraphSSB0", "1234"));
  // cmdSSB0orR0 flips the dialog to R0 entry before 5 is typed, so the shot shows the R0 form of
  // the preview.
  Shoot(
      "frmConstantStandard-r0.png", [&] { constant.Show(); },
      [](QDialog& f) {
        testsupport::Click(f, "cmdSSB0orR0");
        TypeText(f, "ctrR0", "5");
      });

  // clsBevHoltd, clsRicker and clsConstant each open their own input dialog, and those dialogs are
  // shot the same way.
  clsBevHoltd bevHoltd;
  Shoot("frmBevHoltdInput.png", [&] { bevHoltd.Show(); });
  clsRicker older;
  older.R0(1e6);
  older.BMaxR(0.5);
  Shoot("frmRickerInput.png", [&] { older.Show(); });
  clsConstant constantOld;
  Shoot("frmConstantInput.png", [&] { constantOld.Show(); });

  // frmConstant is built and shown directly, so no handler is involved and each image is grabbed
  // from the live window. Typing "none" afterwards shows the form with an R0 it cannot use.
  frmConstant legacy;
  clsDualval r0;
  r0.Value(5);
  legacy.ctrR0->CopyFrom(r0);
  legacy.SSB0orR0(srEnterR0);
  legacy.DrawGraph();
  legacy.show();
  EXPECT_TRUE(testsupport::Grab(legacy).save(Folder() + "/frmConstant.png"));
  testsupport::Type(legacy.ctrR0, "none");
  EXPECT_TRUE(testsupport::Grab(legacy).save(Folder() + "/frmConstant-empty.png"));
}

}  // namespace
