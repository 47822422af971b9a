/*
 * Drives the maturity-and-capture dialog through clsAgesAndLengths::Show and checks the options
 * dialog directly. Each OnDialog call sets up actions for the next modal dialog, and they run
 * while Show is blocked in it. Each callback must therefore end by leaving the dialog, after which
 * the test checks Show's return code and what was stored. The fixture links a growth component
 * (Linfinity 50, K 0.2, T0 −0.5) and gives both ages a value, so it starts complete with both
 * choices on age. boxes_ records every message box shown.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "growth/clsAgesAndLengths.h"
#include "growth/clsVonBertalanffy.h"
#include "growth/frmAgesAndLengths.h"
#include "growth/frmOptionsAgesLengths.h"
#include "parameters/clsDualval.h"
#include "platform/Help.h"
#include "platform/Modal.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Seams.h"

namespace {

using testsupport::Click;
using testsupport::Leave;
using testsupport::OnDialog;
using testsupport::Type;

// isHidden tests only an explicit hide, so a control counts as shown whether or not the dialog
// itself is on screen at that moment.
bool Shown(const QWidget* control) { return !control->isHidden(); }

class AgesAndLengthsDialog : public ::testing::Test {
 protected:
  AgesAndLengthsDialog() {
    growth_->Linfinity()->Value(50);
    growth_->K()->Value(0.2);
    growth_->T0()->Value(-0.5);
    // The link must come first, since choosing a length on an unlinked component raises error 100.
    al_.VonBert(growth_);
    al_.Tm()->Value(2);
    al_.Tc()->Value(1);
  }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  std::shared_ptr<clsVonBertalanffy> growth_ = std::make_shared<clsVonBertalanffy>();
  clsAgesAndLengths al_;
};

TEST_F(AgesAndLengthsDialog, ShowsOneControlOfEachPairAsChosen) {
  al_.Lm()->Value(30);
  // Maturity on length with capture left on age should show Lm and Tc and hide Tm and Lc, with
  // each pair on one rectangle.
  al_.MaturityAgeOrLength(alEnterLength);
  OnDialog<frmAgesAndLengths>([](frmAgesAndLengths& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Enter maturity and capture parameters");
    EXPECT_TRUE(Shown(f.ctrLm));
    EXPECT_FALSE(Shown(f.ctrTm));
    EXPECT_FALSE(Shown(f.ctrLc));
    EXPECT_TRUE(Shown(f.ctrTc));
    EXPECT_TRUE(f.cmdMaturityAgeOrLength->isEnabled());
    EXPECT_TRUE(f.cmdCaptureAgeOrLength->isEnabled());
    EXPECT_EQ(f.cmdCaptureAgeOrLength->toolTip().toStdString(), "Switch data entry modes");
    EXPECT_EQ(f.ctrLm->geometry(), f.ctrTm->geometry());
    // Lc was never given a value, so its box is empty.
    EXPECT_EQ(f.ctrLc->TextMean(), "");
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(al_.Show(), 0);
}

TEST_F(AgesAndLengthsDialog, SwitchingTwiceReturnsAndKeepsWhatWasTyped) {
  OnDialog<frmAgesAndLengths>([](frmAgesAndLengths& f) {
    Type(f.ctrTm, "3");
    Click(f, "cmdMaturityAgeOrLength");
    EXPECT_TRUE(Shown(f.ctrLm));
    EXPECT_FALSE(Shown(f.ctrTm));
    EXPECT_EQ(f.MaturityAgeOrLength(), alEnterLength);
    Click(f, "cmdMaturityAgeOrLength");
    EXPECT_FALSE(Shown(f.ctrLm));
    EXPECT_TRUE(Shown(f.ctrTm));
    // The hidden Tm keeps its typed text across both switches.
    EXPECT_EQ(f.ctrTm->TextMean(), "3");
    Click(f, "cmdCancel");
  });
  al_.Show();
}

TEST_F(AgesAndLengthsDialog, ResultsOfOk) {
  const struct {
    const char* name;
    std::function<void(clsAgesAndLengths&)> before;
    std::function<void(frmAgesAndLengths&)> act;
    short result;
  } cases[] = {
      {"nothing changed", [](clsAgesAndLengths&) {}, [](frmAgesAndLengths&) {}, 3},
      {"switched there and back", [](clsAgesAndLengths&) {},
       [](frmAgesAndLengths& f) {
         Click(f, "cmdMaturityAgeOrLength");
         Click(f, "cmdMaturityAgeOrLength");
       },
       3},
      {"incomplete before",
       [](clsAgesAndLengths& al) {
         // Tc keeps a mean but is marked as not entered, so the component is incomplete. OK then
         // stores and returns 2, although the dialog showed the same numbers.
         al.Tc()->SetNothingEntered();
         al.Tc()->Mean(1);
       },
       [](frmAgesAndLengths&) {}, 2},
      {"typed", [](clsAgesAndLengths&) {}, [](frmAgesAndLengths& f) { Type(f.ctrTc, "1.5"); }, 2},
      {"nothing chosen opens on age",
       [](clsAgesAndLengths& al) { al.MaturityAgeOrLength(alNothingChosen); },
       [](frmAgesAndLengths& f) { EXPECT_TRUE(Shown(f.ctrTm)); }, 2},
  };
  // Each case works on a fresh copy of the fixture's component, so no case inherits another's
  // choice or values.
  for (const auto& c : cases) {
    clsAgesAndLengths al;
    al_.Copy(al);
    c.before(al);
    OnDialog<frmAgesAndLengths>([&](frmAgesAndLengths& f) {
      c.act(f);
      Click(f, "cmdOK");
      EXPECT_TRUE(f.isHidden()) << c.name;
    });
    EXPECT_EQ(al.Show(), c.result) << c.name;
    // Every case ends with maturity on age, the nothing-chosen one included, because the dialog
    // opens it on age.
    EXPECT_EQ(al.MaturityAgeOrLength(), alEnterAge) << c.name;
  }
}

TEST_F(AgesAndLengthsDialog, OkStoresAllFourValuesAndBothChoices) {
  OnDialog<frmAgesAndLengths>([](frmAgesAndLengths& f) {
    Type(f.ctrTm, "4");  // typed before switching away: kept and stored too
    Click(f, "cmdMaturityAgeOrLength");
    Type(f.ctrLm, "30");
    Click(f, "cmdOK");
  });
  // 2, because the length choice and both typed values were stored.
  EXPECT_EQ(al_.Show(), 2);
  EXPECT_EQ(al_.MaturityAgeOrLength(), alEnterLength);
  EXPECT_EQ(al_.CaptureAgeOrLength(), alEnterAge);
  EXPECT_EQ(al_.Lm()->Mean(), 30);
  EXPECT_EQ(al_.Tm()->Mean(), 4);
  // With maturity on length, the age comes from the linked growth: length 30 gives about −0.5 +
  // ln(50 / 20) / 0.2 ≈ 4.08 years.
  EXPECT_DOUBLE_EQ(al_.AgeAtMaturity(), growth_->Age(30));
}

TEST_F(AgesAndLengthsDialog, LeavingWithoutOkIsCancelledAndStoresNothing) {
  // The same steps repeat on the same fixture for each way of leaving, which holds only because
  // nothing was stored the previous time.
  for (Leave how : {Leave::Cancel, Leave::CloseBox, Leave::Escape}) {
    OnDialog<frmAgesAndLengths>([how](frmAgesAndLengths& f) {
      Click(f, "cmdCaptureAgeOrLength");
      Type(f.ctrLc, "25");
      testsupport::LeaveWithout(f, how);
      EXPECT_TRUE(f.isHidden());
    });
    EXPECT_EQ(al_.Show(), 0);
    EXPECT_EQ(al_.CaptureAgeOrLength(), alEnterAge);
    EXPECT_FALSE(al_.Lc()->MeanEntered());
  }
}

TEST_F(AgesAndLengthsDialog, OkValidatesOnlyTheShownControlsMaturityFirst) {
  OnDialog<frmAgesAndLengths>([this](frmAgesAndLengths& f) {
    // Both ages are invalid, yet only the maturity message appears, since maturity is checked
    // first.
    Type(f.ctrTm, "x");
    Type(f.ctrTc, "y");
    Click(f, "cmdOK");
    ASSERT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(boxes_.Last().prompt, "Age at maturity must be a number");
    EXPECT_TRUE(f.isVisible());
    Click(f, "cmdMaturityAgeOrLength");  // the invalid Tm is hidden now
    // 100000 fails because the upper limit is exclusive, as the message shows.
    Type(f.ctrLm, "100000");
    Click(f, "cmdOK");
    ASSERT_EQ(boxes_.Count(), 2u);
    EXPECT_EQ(boxes_.Last().prompt, "Allowed values: 0 < Length at maturity < 100000");
    Type(f.ctrLm, "30");
    Click(f, "cmdOK");
    ASSERT_EQ(boxes_.Count(), 3u);
    EXPECT_EQ(boxes_.Last().prompt, "Age at first capture must be a number");
    Type(f.ctrTc, "1");
    Click(f, "cmdOK");
    EXPECT_TRUE(f.isHidden());
  });
  EXPECT_EQ(al_.Show(), 2);
}

// A choice code outside the enumeration, or no growth link, shows one control of each pair (ages,
// as for nothing chosen), the hidden ones out of reach; the switch works and OK can succeed.
TEST_F(AgesAndLengthsDialog, OddChoicesAndNoLinkShowOneControlOfEachPair) {
  clsAgesAndLengths unlinked;
  unlinked.Tm()->Value(2);
  unlinked.Tc()->Value(1);
  const struct {
    const char* name;
    clsAgesAndLengths* component;
    long maturity, capture;
    bool linked;
  } cases[] = {
      {"maturity code 5", &al_, 5, alEnterAge, true},
      {"capture code -1", &al_, alEnterAge, -1, true},
      {"no growth link", &unlinked, alNothingChosen, alNothingChosen, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The component stores codes 5 and −1 as given, and the dialog still opens on ages.
    c.component->MaturityAgeOrLength(c.maturity);
    c.component->CaptureAgeOrLength(c.capture);
    OnDialog<frmAgesAndLengths>([&](frmAgesAndLengths& f) {
      EXPECT_TRUE(Shown(f.ctrTm));
      EXPECT_TRUE(Shown(f.ctrTc));
      EXPECT_TRUE(f.ctrLm->isHidden());
      EXPECT_TRUE(f.ctrLc->isHidden());
      EXPECT_TRUE(f.ctrTm->autoFillBackground());
      // Focus starts on the maturity switch when linked. When the switches are disabled, the first
      // focusable control is OK.
      EXPECT_EQ(f.focusWidget(), c.linked ? static_cast<QWidget*>(f.cmdMaturityAgeOrLength)
                                          : static_cast<QWidget*>(f.cmdOK));
      EXPECT_EQ(f.cmdMaturityAgeOrLength->isEnabled(), c.linked);
      if (c.linked) {
        Click(f, "cmdMaturityAgeOrLength");
        EXPECT_TRUE(Shown(f.ctrLm));
        EXPECT_TRUE(f.ctrTm->isHidden());
        Click(f, "cmdMaturityAgeOrLength");
      }
      Click(f, "cmdOK");
      EXPECT_TRUE(f.isHidden());
    });
    // OK turns each odd or missing choice into age, so the component changed and 2 is returned.
    EXPECT_EQ(c.component->Show(), 2);
    EXPECT_EQ(c.component->MaturityAgeOrLength(), alEnterAge);
    EXPECT_EQ(c.component->CaptureAgeOrLength(), alEnterAge);
  }
  // None of the cases raised a validation message.
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(AgesAndLengthsDialog, HelpOpensItsTopicAndReportsAFailure) {
  {
    // While this recorder is in scope, Help requests are captured with their help file and
    // context.
    testsupport::HelpRequests help;
    OnDialog<frmAgesAndLengths>([](frmAgesAndLengths& f) {
      Click(f, "cmdHelp");
      Click(f, "cmdCancel");
    });
    al_.Show();
    ASSERT_GE(help.Shown().size(), 1u);
    EXPECT_EQ(help.Shown()[0].helpFile, "orvanta.hlp");
    EXPECT_EQ(help.Shown()[0].context, 11216);
  }
  // SetHelpResponder returns the previous responder, which is put back afterwards. A responder
  // that answers false makes Help show an error box whose title begins with the form name.
  auto previous = platform::SetHelpResponder([](const platform::HelpRequest&) { return false; });
  OnDialog<frmAgesAndLengths>([](frmAgesAndLengths& f) {
    Click(f, "cmdHelp");
    Click(f, "cmdCancel");
  });
  al_.Show();
  platform::SetHelpResponder(std::move(previous));
  ASSERT_GE(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt.rfind("Error displaying help", 0), 0u);
  EXPECT_EQ(boxes_.Last().title.rfind("frmAgesAndLengths (Ombrin.dll)", 0), 0u);
}

TEST(OptionsAgesLengthsDialog, OffersThreeEntryOptionsAndOnlyRecordsOk) {
  frmOptionsAgesLengths options;
  EXPECT_EQ(options.windowTitle().toStdString(), "Options");
  EXPECT_EQ(options.FraEntryOptions->title().toStdString(), "Entry options");
  EXPECT_EQ(options.optOptions[1]->text().toStdString(), "Enter ages and lengths");
  EXPECT_EQ(options.optOptions[3]->text().toStdString(), "Enter ages, calculate lengths");
  EXPECT_TRUE(options.optOptions[2]->isChecked());
  for (int index = 1; index <= 3; ++index) {  // no caption cut, all inside the frame
    const QRadioButton& option = *options.optOptions[static_cast<std::size_t>(index)];
    EXPECT_GE(option.width(), option.sizeHint().width()) << index;
    EXPECT_TRUE(options.FraEntryOptions->rect().contains(option.geometry())) << index;
  }
  // OK sits to the right of the frame after any widening.
  EXPECT_GT(options.cmdOK->x(), options.FraEntryOptions->geometry().right());
  EXPECT_FALSE(options.cmdHelp->isEnabled());
  EXPECT_FALSE(options.mblnOK);
  // OnNextDialog acts on the modal run that follows. Cancel leaves mblnOK false, while OK sets it
  // and hides the dialog.
  testsupport::OnNextDialog([](QDialog& d) { Click(d, "cmdCancel"); });
  platform::RunModal(options);
  EXPECT_FALSE(options.mblnOK);
  testsupport::OnNextDialog([](QDialog& d) { Click(d, "cmdOK"); });
  platform::RunModal(options);
  EXPECT_TRUE(options.mblnOK);
  EXPECT_TRUE(options.isHidden());
}

}  // namespace
