/*
 * Renders each growth dialog in several states and saves each picture as a PNG file in the folder
 * the build names. Shoot arms a one-shot hook for the next dialog and only then calls `show`, so
 * the hook runs while the modal dialog is open: it grabs the picture and presses Cancel, which
 * lets `show` return. The component states are changed between shots, so the order of the steps
 * decides what each picture holds.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QImage>
#include <functional>
#include <memory>

#include "growth/clsAgesAndLengths.h"
#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "growth/frmOptionsAgesLengths.h"
#include "parameters/clsDualval.h"
#include "platform/Modal.h"
#include "testsupport/Screenshot.h"
#include "testsupport/Seams.h"

namespace {

// Shows a component's dialog through `show`, saves what it looks like and cancels it.
void Shoot(const char* file, const std::function<void()>& show) {
  const QString folder = QStringLiteral(OMBRIN_SCREENSHOT_DIR);
  // mkpath also succeeds when the folder already exists, so repeated runs do not stop here.
  ASSERT_TRUE(QDir().mkpath(folder));
  QImage shot;
  // The hook has to be armed before show(), which blocks until the dialog closes; the Cancel click
  // inside it is what closes the dialog.
  testsupport::OnNextDialog([&shot](QDialog& dialog) {
    shot = testsupport::Grab(dialog);
    testsupport::Click(dialog, "cmdCancel");
  });
  show();
  // A null image means the hook never ran, so no dialog was shown.
  ASSERT_FALSE(shot.isNull()) << file;
  EXPECT_TRUE(shot.save(folder + QStringLiteral("/") + QString::fromLatin1(file))) << file;
}

// Renders every growth dialog, ordinary and odd, so that a reviewer can look at them.
TEST(GrowthScreenshot, RendersEveryDialogToPng) {
  testsupport::DriveC drive;
  testsupport::MessageBoxes boxes;
  auto growth = std::make_shared<clsVonBertalanffy>();
  Shoot("frmVonBertalanffy-empty.png", [&] { growth->Show(); });
  growth->Linfinity()->Value(50);
  growth->K()->Value(0.2);
  growth->T0()->Value(-0.5);
  Shoot("frmVonBertalanffy.png", [&] { growth->Show(); });
  // K is dimmed for the read-only picture and undimmed right after, because the later shots share
  // `growth`.
  growth->K()->Dimmed(true);
  Shoot("frmVonBertalanffy-readonly.png", [&] { growth->Show(); });
  growth->K()->Dimmed(false);

  clsAgesAndLengths linked;
  // `linked` shares `growth`, while `unlinked` below has none, so the two pictures can be
  // compared.
  linked.VonBert(growth);
  linked.Tm()->Value(2);
  linked.Lc()->Value(20);
  linked.MaturityAgeOrLength(alEnterAge);
  linked.CaptureAgeOrLength(alEnterLength);
  Shoot("frmAgesAndLengths.png", [&] { linked.Show(); });
  // A raw code of 5 in place of a named choice, for the odd case.
  linked.MaturityAgeOrLength(5);
  Shoot("frmAgesAndLengths-code5.png", [&] { linked.Show(); });
  clsAgesAndLengths unlinked;
  Shoot("frmAgesAndLengths-unlinked.png", [&] { unlinked.Show(); });

  clsLengthWeight weight;
  weight.Alpha()->Value(0.01);
  weight.Beta()->Value(3);
  // Shares the Linfinity object of `growth`, so the preview axis runs to 50.
  weight.Linfinity(growth->Linfinity());
  Shoot("frmLengthWeight.png", [&] { weight.Show(); });
  clsLengthWeight unusable;
  unusable.Alpha()->Value(-1);
  Shoot("frmLengthWeight-unusable.png", [&] { unusable.Show(); });

  frmOptionsAgesLengths options;
  // The options form is grabbed directly without being shown modally, so it goes through
  // SaveScreenshot rather than Shoot.
  const QImage shot = testsupport::Grab(options);
  EXPECT_TRUE(testsupport::SaveScreenshot(shot, "frmOptionsAgesLengths.png"));
}

}  // namespace
