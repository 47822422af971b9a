/*
 * Tests the dialog that asks for the method and the F choice missing from an input file: its two
 * lists, how OK reads the editable combo texts into Method and EstimateF, and the box for an
 * unknown method. Dialogs shown through RunModal are driven by handlers queued with OnDialog,
 * which set the texts and click the buttons.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "main/window/frmMissingParams.h"
#include "platform/Modal.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Screenshot.h"
#include "testsupport/Seams.h"

namespace {

using testsupport::Click;

// The edit text is set rather than the current index, so OK sees exactly the text given, including
// ones not in the list.
void Choose(QComboBox* box, const char* text) { box->setEditText(QString::fromLatin1(text)); }

TEST(MissingParamsDialog, StartsWithItsChoicesAndNothingChosen) {
  frmMissingParams form;
  EXPECT_EQ(form.windowTitle(), "Parameters missing from input file");
  ASSERT_EQ(form.cboMethod->count(), 2);
  EXPECT_EQ(form.cboMethod->itemText(0), "Age based");
  EXPECT_EQ(form.cboMethod->itemText(1), "Length based");
  ASSERT_EQ(form.cboTrueOrEstimatedF->count(), 2);
  EXPECT_EQ(form.cboTrueOrEstimatedF->itemText(0), "Use Estimated F");
  EXPECT_EQ(form.cboTrueOrEstimatedF->itemText(1), "Use TRUE F");
  EXPECT_TRUE(form.cboMethod->isEditable());
  EXPECT_TRUE(form.cboTrueOrEstimatedF->isEditable());
  EXPECT_EQ(form.Method(), 0);
  EXPECT_FALSE(form.EstimateF());
}

TEST(MissingParamsDialog, OkTakesTheChoicesAndStaysOpen) {
  struct Case {
    const char* method;
    const char* f;
    short expectedMethod;
    bool expectedF;
  };
  // Each case starts from Method 2 and EstimateF True, so an unchanged value shows.
  const Case cases[] = {
      {"Length based", "Use TRUE F", 1, true},
      {"Age based", "Use Estimated F", 2, false},
      {"Age based", "", 2, true},
      {"Length based", "use true f", 1, true},  // texts match exactly
  };
  for (const Case& c : cases) {
    testsupport::OnDialog<frmMissingParams>([&c](frmMissingParams& form) {
      form.Method(2);
      form.EstimateF(true);
      Choose(form.cboMethod, c.method);
      Choose(form.cboTrueOrEstimatedF, c.f);
      Click(form, "cmdOK");
      // OK stores the choices without closing, and only Cancel closes, so RunModal returns
      // Rejected.
      EXPECT_TRUE(form.isVisible());
      EXPECT_EQ(form.Method(), c.expectedMethod) << c.method;
      EXPECT_EQ(form.EstimateF(), c.expectedF) << c.f;
      Click(form, "cmdCancel");
      EXPECT_FALSE(form.isVisible());
    });
    frmMissingParams form;
    EXPECT_EQ(platform::RunModal(form), QDialog::Rejected);
  }
}

TEST(MissingParamsDialog, AnUnknownMethodIsReportedAndTheDialogStaysOpen) {
  testsupport::MessageBoxes boxes;
  testsupport::OnDialog<frmMissingParams>([&boxes](frmMissingParams& form) {
    // An empty method matches neither list text, so OK shows the error box with button code 0 and
    // reads neither choice.
    Choose(form.cboMethod, "");
    Choose(form.cboTrueOrEstimatedF, "Use TRUE F");
    Click(form, "cmdOK");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().prompt, "Fatal error: Method selection");
    EXPECT_EQ(boxes.Last().buttons, 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Method(), 0);
    EXPECT_FALSE(form.EstimateF());  // the second choice waits for a proper method
    Choose(form.cboMethod, "Age based");
    Click(form, "cmdOK");
    // With a proper method, the same OK now reads both choices: 2 for age based and true for the F
    // text.
    EXPECT_EQ(form.Method(), 2);
    EXPECT_TRUE(form.EstimateF());
    Click(form, "cmdCancel");
  });
  frmMissingParams form;
  platform::RunModal(form);
  EXPECT_EQ(boxes.Count(), 1u);
}

// Saves an image of the dialog with its initial choices to the screenshot folder.
TEST(MissingParamsDialog, Screenshot) {
  const QString folder = QStringLiteral(ORVANTA_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  frmMissingParams form;
  form.show();
  EXPECT_TRUE(testsupport::Grab(form).save(folder + QStringLiteral("/frmMissingParams.png")));
}

}  // namespace
