/*
 * Drives the length-frequency window and the bins dialog into each visible state and saves a
 * picture of each through Shoot. The window is shown with a 12-year catch in which year 5 is
 * unfished, scrolled so that year is in view, then without a sample file, and then with a single
 * year. The dialog is shot empty and again after its step size is refused.
 */
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QScrollBar>

#include "results/frmHistBins.h"
#include "results/tests/LFTestSupport.h"
#include "results/tests/ResultsTestSupport.h"
#include "testsupport/DialogDriver.h"

namespace {

using namespace resultstests;

TEST(LFScreenshot, RendersTheLengthFrequencyWindowInEveryState) {
  testsupport::DriveC drive;
  testsupport::TempDir dir;
  testsupport::MessageBoxes boxes;
  LFRun run;
  run.NumYears = 12;
  run.SampleSize = 200;
  // A zero F for year 5 makes Catch leave that year's slots empty, which produces the no-catch
  // graph.
  run.F = [](long Year) { return Year == 5 ? 0.0 : 0.15 + 0.02 * Year; };
  run.LFFileName = dir.File("LFSample.tmp");
  WriteSample(run.LFFileName, run.NumYears, run.SampleSize, Catch(run));
  {
    auto form = run.Form();
    form->DrawGraph();
    Shoot(*form, "frmLFResults.png");
    form->optAges->click();
    Shoot(*form, "frmLFResults-ages.png");
    form->optLengths->click();
    // At scroll value 3 the four graphs show years 3 to 6, so year 5 is among them.
    form->vsbScrollBar->setValue(3);
    Shoot(*form, "frmLFResults-noCatch.png");
  }
  {
    LFRun none = run;
    none.LFFileName.clear();
    auto form = none.Form();
    form->DrawGraph();
    Shoot(*form, "frmLFResults-noSampleFile.png");
  }
  {
    LFRun one = run;
    // The sample file still holds 12 years, but the window is told there is only one.
    one.NumYears = 1;
    auto form = one.Form();
    form->DrawGraph();
    Shoot(*form, "frmLFResults-N1.png");
  }
}

TEST(LFScreenshot, RendersTheBinsDialogWithARefusal) {
  testsupport::MessageBoxes boxes;
  frmHistBins dialog;
  Shoot(dialog, "frmHistBins.png");
  dialog.show();
  testsupport::TypeInto(dialog, "txtMinimum", "0");
  testsupport::TypeInto(dialog, "txtMaximum", "100");
  // 100 in steps of 0.0001 is a million bins, well over the 32767 limit.
  testsupport::TypeInto(dialog, "txtStepSize", "0.0001");
  testsupport::Click(dialog, "cmdOK");
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Last().prompt, "Step size too small: more than 32767 bins");
  Shoot(dialog, "frmHistBins-refused.png");
}

}  // namespace
