/*
 * Saves PNG images of each equilibrium dialog as it looks filled in, empty and just after OK
 * refused its input. The images go to a folder set at build time. Each dialog is driven through
 * OnDialog and then left with Cancel, so the objects behind it keep their values.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

#include "equilibrium/clsEquilibrium.h"
#include "equilibrium/clsFishery.h"
#include "equilibrium/clsYPRReferencePoints.h"
#include "equilibrium/clsYieldReferencePoints.h"
#include "equilibrium/frmEquilibrium.h"
#include "equilibrium/frmFishery.h"
#include "equilibrium/frmYPRReferencePoints.h"
#include "equilibrium/frmYieldReferencePoints.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Screenshot.h"
#include "testsupport/Seams.h"

namespace {

// Renders each dialog offscreen, in its ordinary state and its odd ones, for a reviewer to look at.
class EquilibriumScreenshots : public ::testing::Test {
 protected:
  // The folder is created, if it is missing, before any image is saved.
  EquilibriumScreenshots() { EXPECT_TRUE(QDir().mkpath(folder_)); }

  // The grabbed image must not be null before it is written as name.png in the screenshot folder.
  void Save(QDialog& dialog, const char* name) {
    const QImage shot = testsupport::Grab(dialog);
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(folder_ + QLatin1Char('/') + QLatin1String(name) + ".png"));
  }

  const QString folder_ = QStringLiteral(HOVRIT_SCREENSHOT_DIR);
  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
};

TEST_F(EquilibriumScreenshots, FishingMortalityRange) {
  clsEquilibrium range;
  testsupport::OnDialog<frmEquilibrium>([this](frmEquilibrium& f) {
    Save(f, "frmEquilibrium_empty");
    testsupport::TypeInto(f, "txtStartF", "0");
    testsupport::TypeInto(f, "txtEndF", "2.5");
    testsupport::TypeInto(f, "txtStepF", "0.05");
    Save(f, "frmEquilibrium");
    testsupport::TypeInto(f, "txtEndF", "-1");
    testsupport::Click(f, "cmdOK");  // refused: the end box keeps its text selected
    Save(f, "frmEquilibrium_invalid");
    testsupport::Click(f, "cmdCancel");
  });
  // The lambda queued above runs inside this Show call, which also takes the number passed here.
  range.Show(12249);
}

TEST_F(EquilibriumScreenshots, PerRecruitReferencePoints) {
  clsYPRReferencePoints ypr;
  ypr.DoF0pt1(true);
  ypr.DoF0ptX(true);
  ypr.Value0ptX(0.2);
  ypr.DoSSBTarget(true);
  ypr.SSBTarget(0.35);
  testsupport::OnDialog<frmYPRReferencePoints>([this](frmYPRReferencePoints& f) {
    Save(f, "frmYPRReferencePoints");
    testsupport::Click(f, "cmdCancel");
  });
  // The first dialog shows the per-recruit choices set on ypr. The second, from a new object,
  // shows the state with nothing chosen.
  ypr.Show();
  clsYPRReferencePoints fresh;
  testsupport::OnDialog<frmYPRReferencePoints>([this](frmYPRReferencePoints& f) {
    Save(f, "frmYPRReferencePoints_nothing");
    testsupport::Click(f, "cmdCancel");
  });
  fresh.Show();
}

TEST_F(EquilibriumScreenshots, YieldReferencePoints) {
  clsYieldReferencePoints yield;
  yield.DoMSY(true);
  yield.DoTotalBiomassTarget(true);
  yield.TotalBiomassTarget(0.5);
  testsupport::OnDialog<frmYieldReferencePoints>([this](frmYieldReferencePoints& f) {
    Save(f, "frmYieldReferencePoints");
    // Checking the SSB target and entering 1.5, which is above the range, makes OK refuse. The
    // image captures that state.
    f.chkDoSSBTarget->click();
    testsupport::TypeInto(f, "txtSSBTarget", "1.5");
    testsupport::Click(f, "cmdOK");
    Save(f, "frmYieldReferencePoints_invalid");
    testsupport::Click(f, "cmdCancel");
  });
  yield.Show();
}

TEST_F(EquilibriumScreenshots, FisheryDescription) {
  clsFishery fishery;
  fishery.Species("Merluccius capensis");
  fishery.Description(
      "Deep-sea trawl fishery off the west coast, 2001 to 2005.\r\nSurvey and commercial "
      "samples combined; the last line runs past the box to show the scroll bar.\r\nThird "
      "line\r\nFourth line\r\nFifth line");
  testsupport::OnDialog<frmFishery>([this](frmFishery& f) {
    Save(f, "frmFishery");
    // Emptying both texts makes OK refuse both, so the second image shows the empty, refused
    // dialog.
    f.txtSpecies->clear();
    f.txtDescription->clear();
    testsupport::Click(f, "cmdOK");
    Save(f, "frmFishery_empty");
    testsupport::Click(f, "cmdCancel");
  });
  fishery.Show();
}

}  // namespace
