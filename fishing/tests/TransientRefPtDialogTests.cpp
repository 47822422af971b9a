/*
 * Drives the SSB reference point dialog opened by clsTransientFishing::ShowRefPt, with the
 * fixture's schedule holding start F 0.4 over 10 years. The dialog is filled from the schedule's
 * start F and years. OK stores the F it reads as the reference F and takes the years, leaving
 * StartF as it was. ShowRefPt yields 2 when the reference F changes, 3 when it does not, and 0
 * when the dialog is left without OK. Each refused entry raises one box and keeps the dialog open.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "fishing/clsTransientFishing.h"
#include "fishing/frmTransientRefPt.h"
#include "fishing/tests/FishingTestSupport.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Locale.h"
#include "testsupport/Screenshot.h"

namespace {

using testsupport::Click;
using testsupport::OnDialog;
using testsupport::TypeInto;

const char* const kStartFPrompt = "Must be a valid number:  0 <= Initial equilibrium F <= 100";
const char* const kYearsPrompt = "Must be a valid number \r1 <= Number of years <= 2000";

void Enter(frmTransientRefPt& f, const char* startF, const char* years) {
  TypeInto(f, "txtStartF", startF);
  TypeInto(f, "txtNumYears", years);
  Click(f, "cmdOK");
}

class TransientRefPt : public ::testing::Test {
 protected:
  TransientRefPt() {
    schedule_.StartF(0.4);
    schedule_.NumYears(10);
  }

  fishingtest::Files files_;
  testsupport::MessageBoxes boxes_;
  clsTransientFishing schedule_;
};

TEST_F(TransientRefPt, OpensWithTheScheduleOrTwentyYears) {
  // A form built directly, not through ShowRefPt, starts with 20 years, an empty F box and OK not
  // the default button.
  frmTransientRefPt fresh;
  EXPECT_EQ(fresh.windowTitle().toStdString(), "SSB Reference Point");
  EXPECT_EQ(fresh.txtNumYears->text().toStdString(), "20");
  EXPECT_TRUE(fresh.txtStartF->text().isEmpty());
  EXPECT_FALSE(fresh.mblnOK);
  EXPECT_FALSE(fresh.cmdOK->isDefault());

  OnDialog<frmTransientRefPt>([](frmTransientRefPt& f) {
    EXPECT_EQ(f.txtStartF->text().toStdString(), "0.4");
    EXPECT_EQ(f.txtNumYears->text().toStdString(), "10");
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(schedule_.ShowRefPt(), 0);
}

TEST_F(TransientRefPt, ResultsCompareTheStoredReferenceF) {
  // The reference F starts at 0, so the initial F shown is a change.
  OnDialog<frmTransientRefPt>([](frmTransientRefPt& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(schedule_.ShowRefPt(), 2);
  EXPECT_EQ(schedule_.FSSBRefPt(), 0.4);

  // The reference F is already 0.4, so the same OK now yields 3.
  OnDialog<frmTransientRefPt>([](frmTransientRefPt& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(schedule_.ShowRefPt(), 3);

  OnDialog<frmTransientRefPt>([](frmTransientRefPt& f) { Enter(f, "0.5", "12.5"); });
  EXPECT_EQ(schedule_.ShowRefPt(), 2);
  EXPECT_EQ(schedule_.FSSBRefPt(), 0.5);
  EXPECT_EQ(schedule_.NumYears(), 12);  // halves to even
  // StartF keeps 0.4; only the reference F and the years take the typed values.
  EXPECT_EQ(schedule_.StartF(), 0.4);

  // Shown again from StartF: back to 0.4 is a change of the reference F.
  OnDialog<frmTransientRefPt>([](frmTransientRefPt& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(schedule_.ShowRefPt(), 2);
  EXPECT_EQ(schedule_.FSSBRefPt(), 0.4);

  for (auto how :
       {testsupport::Leave::Cancel, testsupport::Leave::CloseBox, testsupport::Leave::Escape}) {
    OnDialog<frmTransientRefPt>([how](frmTransientRefPt& f) {
      TypeInto(f, "txtStartF", "0.9");
      testsupport::LeaveWithout(f, how);
      EXPECT_FALSE(f.mblnOK);
      EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(schedule_.ShowRefPt(), 0);
    EXPECT_EQ(schedule_.FSSBRefPt(), 0.4);
  }
  // No way of leaving raised a message box.
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(TransientRefPt, FIsReadInTheUsersNumberFormat) {
  // Under the de_DE locale the box shows and reads a decimal comma.
  const testsupport::DefaultLocale comma("de_DE");
  OnDialog<frmTransientRefPt>([](frmTransientRefPt& f) {
    EXPECT_EQ(f.txtStartF->text().toStdString(), "0,4");
    Enter(f, "0,3", "10");
    EXPECT_EQ(f.FMortAllYears(), 0.3);
  });
  EXPECT_EQ(schedule_.ShowRefPt(), 2);
  EXPECT_EQ(schedule_.FSSBRefPt(), 0.3);
}

TEST_F(TransientRefPt, OkChecksTheInitialFThenTheYears) {
  const struct {
    const char* startF;
    const char* years;
    const char* prompt;
    const char* box;
  } cases[] = {
      {"100.5", "10", kStartFPrompt, "txtStartF"},  {"-1", "10", kStartFPrompt, "txtStartF"},
      {"", "10", kStartFPrompt, "txtStartF"},       {"ab", "10", kStartFPrompt, "txtStartF"},
      {"0.3", "abc", kYearsPrompt, "txtNumYears"},  {"0.3", "0", kYearsPrompt, "txtNumYears"},
      {"0.3", "2001", kYearsPrompt, "txtNumYears"},
  };
  for (const auto& c : cases) {
    // Each case counts its own boxes: a recorder nested over the fixture's, gone with the case.
    testsupport::MessageBoxes boxes;
    OnDialog<frmTransientRefPt>([&](frmTransientRefPt& f) {
      Enter(f, c.startF, c.years);
      ASSERT_EQ(boxes.Count(), 1u) << c.startF << " " << c.years;
      EXPECT_EQ(boxes.Last().prompt, c.prompt);
      EXPECT_EQ(boxes.Last().title, "Input entry error");
      // The refused box gets the focus with all its text selected, so the next typing replaces it.
      auto* box = testsupport::ChildAs<QLineEdit>(f, c.box);
      EXPECT_TRUE(box->hasFocus());
      EXPECT_EQ(box->selectedText(), box->text());
      EXPECT_TRUE(f.isVisible());
      Click(f, "cmdCancel");
    });
    EXPECT_EQ(schedule_.ShowRefPt(), 0);
  }
  // F of 0 and of 100 with one year are accepted, and each OK yields 2.
  for (const char* f : {"0", "100"}) {
    OnDialog<frmTransientRefPt>([f](frmTransientRefPt& form) { Enter(form, f, "1"); });
    EXPECT_EQ(schedule_.ShowRefPt(), 2);
    EXPECT_EQ(schedule_.NumYears(), 1);
  }
}

TEST_F(TransientRefPt, FormPropertiesAreSetBeforeTheChecks) {
  OnDialog<frmTransientRefPt>([&](frmTransientRefPt& f) {
    f.NumYears(7);
    // Both boxes are wrong here and the F is checked first. The form still takes 2.5 from the
    // leading digits of 2.5x before the check refuses it.
    Enter(f, "2.5x", "70000");
    EXPECT_EQ(f.FMortAllYears(), 2.5);
    EXPECT_EQ(f.NumYears(), 7);  // beyond 16 bits: logged and kept
    EXPECT_EQ(boxes_.Last().prompt, kStartFPrompt);
    // Text with no number sets the form's years to 0 before the years check refuses it.
    Enter(f, "0.2", "letters");
    EXPECT_EQ(f.NumYears(), 0);
    EXPECT_EQ(boxes_.Last().prompt, kYearsPrompt);
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(schedule_.ShowRefPt(), 0);
  // The log must hold an entry from the OK handler.
  EXPECT_NE(files_.Log().find(" in SUB cmdOK_Click of frmTransientRefPt (Tolvane.dll)"),
            std::string::npos);
}

TEST_F(TransientRefPt, HelpIsAskedForTwice) {
  testsupport::HelpRequests help;
  OnDialog<frmTransientRefPt>([](frmTransientRefPt& f) {
    Click(f, "cmdHelp");
    Click(f, "cmdApply");  // does nothing
    EXPECT_TRUE(f.isVisible());
    Click(f, "cmdCancel");
  });
  schedule_.ShowRefPt();
  // One Help click and one Apply click leave two recorded requests, both for the same help file
  // and context.
  ASSERT_EQ(help.Shown().size(), 2u);
  for (const auto& request : help.Shown()) {
    EXPECT_EQ(request.helpFile, "orvanta.hlp");
    EXPECT_EQ(request.context, 11266);
  }
}

TEST_F(TransientRefPt, RendersToPng) {
  const QString folder = QStringLiteral(TOLVANE_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  OnDialog<frmTransientRefPt>([&](frmTransientRefPt& f) {
    EXPECT_TRUE(testsupport::Grab(f).save(folder + QStringLiteral("/frmTransientRefPt.png")));
    // abc is refused, so the dialog is still open for the second picture.
    Enter(f, "abc", "20");
    EXPECT_TRUE(
        testsupport::Grab(f).save(folder + QStringLiteral("/frmTransientRefPtInvalid.png")));
    Click(f, "cmdCancel");
  });
  schedule_.ShowRefPt();
  // A form never shown through ShowRefPt is grabbed with its built-in defaults.
  frmTransientRefPt fresh;
  EXPECT_TRUE(testsupport::Grab(fresh).save(folder + QStringLiteral("/frmTransientRefPtNew.png")));
}

}  // namespace
