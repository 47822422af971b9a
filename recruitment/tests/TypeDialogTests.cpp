/*
 * Tests for the dialog that chooses a stock-recruit relationship type and recruitment CV, and for
 * clsSRR::Show, which runs that dialog and then the dialog of the chosen relationship. Each test
 * either drives a frmSRRInput directly or queues handlers with OnDialog that run when Show opens
 * each window. The fixture records message boxes and logged errors so that the tests can check
 * them. The type is read back from which picture option is checked and which entry option is
 * selected. Show's return value depends on both stages.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "parameters/clsDualval.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsConstantStandard.h"
#include "recruitment/clsRickerStandard.h"
#include "recruitment/frmBevHoltSteepness.h"
#include "recruitment/frmConstantStandard.h"
#include "recruitment/frmRickerStandard.h"
#include "recruitment/frmSRRInput.h"
#include "recruitment/tests/SRRTestSupport.h"
#include "testsupport/DialogDriver.h"

namespace {

using platform::graphcolor::Blue;
using platform::graphcolor::LightGrey;
using testsupport::Click;
using testsupport::OnDialog;
using testsupport::TypeInto;

// Fixture: boxes_ counts the message boxes raised during a test and keeps the last one, and Logs,
// from the base, checks logged errors. srr_ is the relationship whose Show runs both stages.
class TypeDialog : public srrtest::Logged {
 protected:
  // A complete constant relationship with a CV, so that an untouched dialog changes nothing.
  void Complete() {
    // After these four settings, AllPropertiesEntered holds, as the cancel test relies on.
    srr_.SRRType(srrConstantStandard);
    srr_.RecruitmentCV(0.3);
    srr_.Constant()->R0()->Value(1e6);
    srr_.Constant()->SSB0orR0(srEnterR0);
  }

  testsupport::MessageBoxes boxes_;
  clsSRR srr_;
};

TEST_F(TypeDialog, WritingTheTypeSetsPicturesAndOptions) {
  // Each row gives the type written, the type expected back, the index of the picture option that
  // must be checked, whether optEnterSSB0 is checked, and whether the formulation frame and
  // optEnterParameters are enabled. For example, writing 0 reads back 2 with picture 0 and SSB0
  // entry, while 5, 7 and -1 leave picture 2 checked with the formulation disabled.
  const struct {
    int written;
    int readBack;
    int picture;  // -1: as before
    bool estimates;
    bool enabled;
  } cases[] = {
      {0, 2, 0, true, true},  {1, 1, 0, false, true},   {2, 2, 0, true, true},
      {3, 3, 1, false, true}, {4, 4, 1, true, true},    {5, 5, 2, true, false},
      {7, 7, 2, true, false}, {-1, -1, 2, true, false},
  };
  frmSRRInput f;
  for (const auto& c : cases) {
    f.SRRType(static_cast<SRRTypes>(c.written));
    EXPECT_EQ(f.SRRType(), c.readBack) << c.written;
    EXPECT_TRUE(f.optSRRType[static_cast<std::size_t>(c.picture)]->isChecked()) << c.written;
    EXPECT_EQ(f.optEnterSSB0->isChecked(), c.estimates) << c.written;
    EXPECT_EQ(f.fraFormulation->isEnabled(), c.enabled) << c.written;
    EXPECT_EQ(f.optEnterParameters->isEnabled(), c.enabled) << c.written;
  }
}

// The type comes from the picture and the entry method. Picture 1 gives RickerStandard with
// parameters and RickerMaximum with SSB0. Picture 0 gives BevHoltSteepness with SSB0 and
// BevHoltStandard with parameters. Picture 2 gives the constant type and disables SSB0 entry.
TEST_F(TypeDialog, ClicksComposeTheTypeFromShapeAndEntryMethod) {
  frmSRRInput f;
  f.show();
  f.SRRType(srrRickerStandard);
  Click(f, "optSRRType2");
  EXPECT_EQ(f.SRRType(), srrConstantStandard);
  EXPECT_FALSE(f.optEnterSSB0->isEnabled());
  Click(f, "optSRRType1");
  EXPECT_EQ(f.SRRType(), srrRickerStandard);  // the option still selected
  EXPECT_TRUE(f.optEnterSSB0->isEnabled());
  Click(f, "optEnterSSB0");
  EXPECT_EQ(f.SRRType(), srrRickerMaximum);
  Click(f, "optSRRType0");
  EXPECT_EQ(f.SRRType(), srrBevHoltSteepness);
  Click(f, "optEnterParameters");
  EXPECT_EQ(f.SRRType(), srrBevHoltStandard);
  // With an unrecognised type of 7, clicking optEnterSSB0 keeps 7 and logs error 100 rather than
  // raising it.
  f.SRRType(static_cast<SRRTypes>(7));
  Click(f, "optEnterSSB0");
  EXPECT_EQ(f.SRRType(), 7);
  EXPECT_TRUE(
      Logs("100 Problem in EnterSSB0 in SUB optEnterSSB0_Click of frmSRRInput (Varnik.dll)"));
}

// OK checks the type before the CV. Each bad CV gives one box on OK and one on Apply, so there is
// 1 + 3 × 2 = 7 boxes. "0" passes both buttons, so the count stays at 7 and OK sets mblnOK.
TEST_F(TypeDialog, ContinueChecksTheTypeThenTheCV) {
  frmSRRInput f;
  f.show();
  Click(f, "cmdOK");  // no type yet
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt, "You must select one of the recruitment types.");
  f.SRRType(srrRickerMaximum);
  for (const char* cv : {"-0.1", "lots", ""}) {
    TypeInto(f, "txtRecruitmentCV", cv);
    Click(f, "cmdOK");
    EXPECT_EQ(boxes_.Last().prompt, "Recruitment CV must be a number greater than zero.") << cv;
    EXPECT_EQ(boxes_.Last().title, "Input entry error");
    Click(f, "cmdApply");
    EXPECT_FALSE(f.mblnOK);
  }
  EXPECT_EQ(boxes_.Count(), 7u);
  TypeInto(f, "txtRecruitmentCV", "0");
  Click(f, "cmdApply");
  EXPECT_EQ(boxes_.Count(), 7u);
  Click(f, "cmdOK");
  EXPECT_TRUE(f.mblnOK);
}

TEST_F(TypeDialog, PreviewDrawsFiftyOneYearsAroundTheMeanAndGreysWhileTheCVIsUnusable) {
  frmSRRInput f;
  const platform::GraphControl& graph = *f.gphRecruitmentCV;
  TypeInto(f, "txtRecruitmentCV", "0");
  ASSERT_EQ(graph.Drawn().NumPoints(), 51);
  EXPECT_EQ(testsupport::ShownLabels(graph),
            (std::vector<std::string>{"0", "10", "20", "30", "40", "50"}));
  for (int set : {0, 1}) {
    for (float value : graph.Drawn().sets.at(static_cast<std::size_t>(set)).values) {
      EXPECT_NEAR(value, 100, 1e-4);
    }
    EXPECT_EQ(graph.Drawn().sets.at(static_cast<std::size_t>(set)).color, Blue);
  }
  TypeInto(f, "txtRecruitmentCV", "0.5");
  const std::vector<float> last = testsupport::DrawnValues(graph);
  EXPECT_NE(last.front(), last.back());  // deviates now
  TypeInto(f, "txtRecruitmentCV", "-");
  EXPECT_EQ(graph.Drawn().sets.at(1).color, LightGrey);
  EXPECT_EQ(testsupport::DrawnValues(graph), last);
  EXPECT_EQ(boxes_.Count(), 0u);
}

// Double-clicking picture 1 while SSB0 entry is selected (from Steepness) chooses RickerMaximum,
// sets mblnOK and hides the dialog.
TEST_F(TypeDialog, ADoubleClickOnAPictureChoosesAndContinues) {
  frmSRRInput f;
  f.show();
  f.SRRType(srrBevHoltSteepness);
  TypeInto(f, "txtRecruitmentCV", "0.2");
  QTest::mouseDClick(f.optSRRType[1], Qt::LeftButton);
  EXPECT_EQ(f.SRRType(), srrRickerMaximum);
  EXPECT_TRUE(f.mblnOK);
  EXPECT_TRUE(f.isHidden());
}

// A fresh relationship opens on Steepness with an empty CV. After Complete, the dialog shows the
// constant type and "0.3". Both Cancel and closing the window make Show return 0.
TEST_F(TypeDialog, ShowOpensOnSteepnessAndTheStoredCV) {
  OnDialog<frmSRRInput>([](frmSRRInput& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Choose type of stock-recruit relationship (SRR)");
    EXPECT_EQ(f.SRRType(), srrBevHoltSteepness);
    EXPECT_EQ(f.txtRecruitmentCV->text().toStdString(), "");
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(srr_.Show(), 0);
  Complete();
  OnDialog<frmSRRInput>([](frmSRRInput& f) {
    EXPECT_EQ(f.SRRType(), srrConstantStandard);
    EXPECT_EQ(f.txtRecruitmentCV->text().toStdString(), "0.3");
    f.close();
  });
  EXPECT_EQ(srr_.Show(), 0);
}

// Show returns 3 when both stages are confirmed with nothing changed, 0 when the second stage is
// cancelled, and 2 when something changed. Typing 2 for R0 gives a mean of 2e6.
TEST_F(TypeDialog, BothStagesDecideTheOutcome) {
  Complete();
  // Continue without change, then the relationship's dialog: its outcome decides.
  OnDialog<frmSRRInput>([](frmSRRInput& f) { Click(f, "cmdOK"); });
  OnDialog<frmConstantStandard>([](frmConstantStandard& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(srr_.Show(), 3);
  OnDialog<frmSRRInput>([](frmSRRInput& f) { Click(f, "cmdOK"); });
  OnDialog<frmConstantStandard>([](frmConstantStandard& f) { Click(f, "cmdCancel"); });
  EXPECT_EQ(srr_.Show(), 0);
  OnDialog<frmSRRInput>([](frmSRRInput& f) { Click(f, "cmdOK"); });
  OnDialog<frmConstantStandard>([](frmConstantStandard& f) {
    testsupport::Type(f.ctrR0, "2");
    Click(f, "cmdOK");
  });
  EXPECT_EQ(srr_.Show(), 2);
  EXPECT_EQ(srr_.Constant()->R0()->Mean(), 2e6);
  // A new type and CV with the relationship left as it was: altered.
  srr_.RickerStandard()->Alpha()->Value(3);
  srr_.RickerStandard()->Beta()->Value(0.1);
  OnDialog<frmSRRInput>([](frmSRRInput& f) {
    f.SRRType(srrRickerStandard);
    TypeInto(f, "txtRecruitmentCV", "0.4");
    Click(f, "cmdOK");
  });
  OnDialog<frmRickerStandard>([](frmRickerStandard& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(srr_.Show(), 2);
  EXPECT_EQ(srr_.SRRType(), srrRickerStandard);
  EXPECT_EQ(srr_.RecruitmentCV(), 0.4);
}

// A cancel in the second stage leaves the stored type, CV and constant relationship as they were.
TEST_F(TypeDialog, ACancelInTheSecondStageKeepsTheFirstStageUnchanged) {
  Complete();
  OnDialog<frmSRRInput>([](frmSRRInput& f) {
    Click(f, "optSRRType0");
    TypeInto(f, "txtRecruitmentCV", "0.9");
    Click(f, "cmdOK");
  });
  OnDialog<frmBevHoltSteepness>([](frmBevHoltSteepness& f) { Click(f, "cmdCancel"); });
  EXPECT_EQ(srr_.Show(), 0);
  EXPECT_EQ(srr_.SRRType(), srrConstantStandard);
  EXPECT_EQ(srr_.RecruitmentCV(), 0.3);
  EXPECT_TRUE(srr_.AllPropertiesEntered());
  EXPECT_EQ(srr_.R0(), 1e6);  // the constant relationship is still the current one

  // A fresh relationship opens on Steepness, so OK leads to the steepness dialog. Closing it
  // leaves no type and no dialog CV.
  clsSRR fresh;
  OnDialog<frmSRRInput>([](frmSRRInput& f) {
    TypeInto(f, "txtRecruitmentCV", "0.1");
    Click(f, "cmdOK");
  });
  OnDialog<frmBevHoltSteepness>([](frmBevHoltSteepness& f) { f.close(); });
  EXPECT_EQ(fresh.Show(), 0);
  EXPECT_EQ(fresh.SRRType(), srrNone);
  EXPECT_FALSE(fresh.DialogCV().has_value());
}

}  // namespace
