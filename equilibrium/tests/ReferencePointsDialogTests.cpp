/*
 * Tests the yield-per-recruit and yield reference-point dialogs through their Show calls. Each
 * checkbox enables its value box. OK checks only the enabled boxes, in a fixed order, against the
 * range 0 to 1, and stops at the first failure with a message. That failed box gets the focus with
 * its text selected. Show returns 2 after an OK with changes, 3 after an unchanged OK and 0
 * otherwise. Some outcomes are also checked in today's error log.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "equilibrium/clsYPRReferencePoints.h"
#include "equilibrium/clsYieldReferencePoints.h"
#include "equilibrium/frmYPRReferencePoints.h"
#include "equilibrium/frmYieldReferencePoints.h"
#include "errors/ErrorLogging.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Seams.h"

namespace {

using testsupport::Click;
using testsupport::Leave;
using testsupport::OnDialog;
using testsupport::TypeInto;

class ReferencePointsDialog : public ::testing::Test {
 protected:
  // Reads today's error log file, where conversion errors from Show are written.
  std::string Log() const { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  clsYPRReferencePoints ypr_;
  clsYieldReferencePoints yield_;
};

// New objects open with every choice unchecked and every value box disabled and empty. OK with no
// change returns 3 and shows no message.
TEST_F(ReferencePointsDialog, NewChoicesOpenUncheckedWithDisabledBoxesAndOkIsNotAChange) {
  OnDialog<frmYPRReferencePoints>([](frmYPRReferencePoints& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Yield-per-recruit reference points");
    for (QCheckBox* box :
         {f.chkMSYPerRecruit, f.chkFNoughtPointOne, f.chkFNoughtPointX, f.chkDoSSBTarget,
          f.chkDoFishableBiomassTarget, f.chkDoTotalBiomassTarget}) {
      EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    }
    for (QLineEdit* box : {f.txtFNoughtPointX, f.txtSSBTarget, f.txtFishableBiomassTarget,
                           f.txtTotalBiomassTarget}) {
      EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
      EXPECT_TRUE(box->text().isEmpty());
    }
    Click(f, "cmdOK");
  });
  EXPECT_EQ(ypr_.Show(), 3);

  OnDialog<frmYieldReferencePoints>([](frmYieldReferencePoints& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Yield reference points");
    EXPECT_FALSE(f.chkDoMSY->isChecked());
    EXPECT_FALSE(f.txtSSBTarget->isEnabled());
    Click(f, "cmdOK");
  });
  EXPECT_EQ(yield_.Show(), 3);
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(ReferencePointsDialog, CheckingAChoiceEnablesItsBoxAndOkChecksOnlyEnabledBoxesInOrder) {
  // The checks use a shared prefix; each message ends with the range that failed.
  const std::string outside = "Outside range or not a number: 0";
  OnDialog<frmYPRReferencePoints>([&](frmYPRReferencePoints& f) {
    f.chkFNoughtPointX->click();
    EXPECT_TRUE(f.txtFNoughtPointX->isEnabled());
    f.chkDoTotalBiomassTarget->click();
    TypeInto(f, "txtTotalBiomassTarget", "1.5");
    // SSB target stays unchecked, so its bad text is never looked at by OK.
    TypeInto(f, "txtSSBTarget", "letters");  // disabled: never checked
    const struct {
      const char* f0x;
      std::string message;  // "" when this box passes
    } cases[] = {
        {"", outside + " <= F0.x <= 1"},
        {"-0.1", outside + " <= F0.x <= 1"},
        {"1.0001", outside + " <= F0.x <= 1"},
        {"abc", outside + " <= F0.x <= 1"},
        {"0", outside + " <= total biomass target <= 1"},
        {"1", outside + " <= total biomass target <= 1"},
    };
    for (const auto& c : cases) {
      const std::size_t before = boxes_.Count();
      TypeInto(f, "txtFNoughtPointX", c.f0x);
      Click(f, "cmdOK");
      ASSERT_EQ(boxes_.Count(), before + 1) << c.f0x;
      EXPECT_EQ(boxes_.Last().prompt, c.message) << c.f0x;
      EXPECT_TRUE(f.isVisible());
    }
    // The last failure was the total-biomass box, so it holds the focus with its text selected.
    EXPECT_EQ(f.focusWidget(), f.txtTotalBiomassTarget);
    EXPECT_EQ(f.txtTotalBiomassTarget->selectedText(), QStringLiteral("1.5"));
    TypeInto(f, "txtTotalBiomassTarget", "0.3");
    Click(f, "cmdOK");
    EXPECT_TRUE(f.mblnOK);
  });
  EXPECT_EQ(ypr_.Show(), 2);
  EXPECT_TRUE(ypr_.DoF0ptX());
  // The last row left "1" in the F0.x box, which passed and is what gets stored.
  EXPECT_EQ(ypr_.Value0ptX(), 1);
  EXPECT_TRUE(ypr_.DoTotalBiomassTarget());
  EXPECT_EQ(ypr_.TotalBiomassTarget(), 0.3);
  EXPECT_FALSE(ypr_.DoSSBTarget());
  EXPECT_TRUE(ypr_.AllPropertiesEntered());
  // The disabled boxes that hold no number fail their conversion and are logged.
  EXPECT_NE(Log().find("13 Type mismatch in FUNCTION Show of clsYPRReferencePoints (Hovrit.dll)"),
            std::string::npos);

  // Reopened, the choices show with their numbers; unchecking disables a box again.
  OnDialog<frmYPRReferencePoints>([](frmYPRReferencePoints& f) {
    EXPECT_TRUE(f.chkFNoughtPointX->isChecked());
    EXPECT_EQ(f.txtFNoughtPointX->text(), QStringLiteral("1"));
    EXPECT_TRUE(f.txtTotalBiomassTarget->isEnabled());
    // Unchecking disables the box straight away. Checking it again restores the earlier state, so
    // the later OK counts as unchanged and returns 3.
    f.chkFNoughtPointX->click();
    EXPECT_FALSE(f.txtFNoughtPointX->isEnabled());
    f.chkFNoughtPointX->click();  // back as it was
    Click(f, "cmdOK");
  });
  EXPECT_EQ(ypr_.Show(), 3);
  OnDialog<frmYPRReferencePoints>([](frmYPRReferencePoints& f) {
    // A value below 1 with a leading digit is accepted, and the change makes Show return 2.
    TypeInto(f, "txtTotalBiomassTarget", "0.25");  // a fraction alone
    Click(f, "cmdOK");
  });
  EXPECT_EQ(ypr_.Show(), 2);
  EXPECT_EQ(ypr_.TotalBiomassTarget(), 0.25);
}

// All three targets are enabled with fishable 2 and total -1. An empty SSB fails first and takes
// the focus. With SSB at 0.5 the fishable box fails next. After fishable is set to 0.4, total
// fails. That makes three messages in all.
TEST_F(ReferencePointsDialog, YieldDialogChecksSSBThenFishableThenTotal) {
  const std::string outside = "Outside range or not a number: 0";
  OnDialog<frmYieldReferencePoints>([&](frmYieldReferencePoints& f) {
    for (QCheckBox* box :
         {f.chkDoSSBTarget, f.chkDoFishableBiomassTarget, f.chkDoTotalBiomassTarget}) {
      box->click();
    }
    TypeInto(f, "txtFishableBiomassTarget", "2");
    TypeInto(f, "txtTotalBiomassTarget", "-1");
    const struct {
      const char* ssb;
      std::string message;
      QLineEdit* focus;
    } cases[] = {
        {"", outside + " <= SSB target <= 1", f.txtSSBTarget},
        {"0.5", outside + " <= fishable biomass target <= 1", f.txtFishableBiomassTarget},
    };
    for (const auto& c : cases) {
      TypeInto(f, "txtSSBTarget", c.ssb);
      Click(f, "cmdOK");
      EXPECT_EQ(boxes_.Last().prompt, c.message);
      EXPECT_EQ(f.focusWidget(), c.focus);
    }
    TypeInto(f, "txtFishableBiomassTarget", "0.4");
    Click(f, "cmdOK");
    EXPECT_EQ(boxes_.Last().prompt, outside + " <= total biomass target <= 1");
    EXPECT_EQ(boxes_.Count(), 3u);
    // Unchecking the total target disables its box, so the -1 is no longer checked and OK passes.
    f.chkDoTotalBiomassTarget->click();  // a disabled box passes, whatever it holds
    Click(f, "cmdOK");
  });
  EXPECT_EQ(yield_.Show(), 2);
  EXPECT_TRUE(yield_.DoSSBTarget());
  EXPECT_EQ(yield_.SSBTarget(), 0.5);
  EXPECT_EQ(yield_.FishableBiomassTarget(), 0.4);
  EXPECT_FALSE(yield_.DoTotalBiomassTarget());
  // The number in the disabled box is stored as entered beside its unchecked choice.
  EXPECT_EQ(yield_.TotalBiomassTarget(), -1);
  // MSY was never clicked, so it stays off.
  EXPECT_FALSE(yield_.DoMSY());
}

// A choice that is on without a value makes the object incomplete. The dialog shows that choice
// checked with an enabled empty box. OK refuses it once, with a single message, until a value is
// typed.
TEST_F(ReferencePointsDialog, AChoiceOnWithoutItsValueNeedsOneBeforeOk) {
  yield_.DoSSBTarget(true);
  ASSERT_FALSE(yield_.AllPropertiesEntered());
  OnDialog<frmYieldReferencePoints>([&](frmYieldReferencePoints& f) {
    EXPECT_TRUE(f.chkDoSSBTarget->isChecked());
    EXPECT_TRUE(f.txtSSBTarget->isEnabled());
    EXPECT_TRUE(f.txtSSBTarget->text().isEmpty());
    Click(f, "cmdOK");
    EXPECT_EQ(boxes_.Count(), 1u);
    TypeInto(f, "txtSSBTarget", "0.2");
    Click(f, "cmdOK");
  });
  EXPECT_EQ(yield_.Show(), 2);
  EXPECT_TRUE(yield_.AllPropertiesEntered());
  EXPECT_EQ(yield_.SSBTarget(), 0.2);
}

// The setter takes 5 without a range check and the dialog shows it as is. OK applies the range and
// refuses it. Cancel then returns 0 and the object still holds 5.
TEST_F(ReferencePointsDialog, TargetsOutsideTheRangeFromTheSettersAreShownAndRefusedByOk) {
  ypr_.DoSSBTarget(true);
  ypr_.SSBTarget(5);
  OnDialog<frmYPRReferencePoints>([&](frmYPRReferencePoints& f) {
    EXPECT_EQ(f.txtSSBTarget->text(), QStringLiteral("5"));
    Click(f, "cmdOK");
    EXPECT_EQ(boxes_.Last().prompt, "Outside range or not a number: 0 <= SSB target <= 1");
    testsupport::LeaveWithout(f, Leave::Cancel);
  });
  EXPECT_EQ(ypr_.Show(), 0);
  EXPECT_EQ(ypr_.SSBTarget(), 5);
}

// For each way of leaving, both dialogs return 0 and the clicked choice is not stored.
TEST_F(ReferencePointsDialog, LeavingWithoutOkKeepsEveryChoice) {
  for (Leave how : {Leave::Cancel, Leave::CloseBox, Leave::Escape}) {
    OnDialog<frmYPRReferencePoints>([how](frmYPRReferencePoints& f) {
      f.chkMSYPerRecruit->click();
      testsupport::LeaveWithout(f, how);
      EXPECT_FALSE(f.mblnOK);
    });
    EXPECT_EQ(ypr_.Show(), 0);
    OnDialog<frmYieldReferencePoints>([how](frmYieldReferencePoints& f) {
      f.chkDoMSY->click();
      testsupport::LeaveWithout(f, how);
    });
    EXPECT_EQ(yield_.Show(), 0);
  }
  EXPECT_FALSE(ypr_.DoMaximumYPR());
  EXPECT_FALSE(yield_.DoMSY());
}

// Help requests are recorded in order, so index 0 belongs to the yield-per-recruit dialog and
// index 1 to the yield dialog.
TEST_F(ReferencePointsDialog, HelpOpensEachDialogsTopic) {
  testsupport::HelpRequests help;
  OnDialog<frmYPRReferencePoints>([](frmYPRReferencePoints& f) {
    Click(f, "cmdHelp");
    Click(f, "cmdCancel");
  });
  ypr_.Show();
  OnDialog<frmYieldReferencePoints>([](frmYieldReferencePoints& f) {
    Click(f, "cmdHelp");
    Click(f, "cmdCancel");
  });
  yield_.Show();
  ASSERT_EQ(help.Shown().size(), 2u);
  EXPECT_EQ(help.Shown()[0].context, 12259);
  EXPECT_EQ(help.Shown()[1].context, 11256);
  EXPECT_EQ(help.Shown()[1].helpFile, "orvanta_sw.hlp");
}

}  // namespace
