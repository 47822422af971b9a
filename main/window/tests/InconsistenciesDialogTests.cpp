/*
 * Tests the cross-check dialog against a real model. The fixture installs the dialog factory so
 * that the model's CrossCheckParameters shows this dialog, puts the old factory back afterwards,
 * and starts from a consistent model. Each test queues its answer with OnDialog, then runs the
 * check. The tests expect 1 for consistent parameters, 2 when the dialog is cancelled or problems
 * remain, and -2 when every warning was ignored and OK accepted. Ticks are the heed boxes; a
 * remedy button opens a parameter dialog, and any change rechecks the list.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "errors/RaisedError.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsVonBertalanffy.h"
#include "growth/frmVonBertalanffy.h"
#include "main/model/CrossCheckCatalogue.h"
#include "main/model/frmPercentLinfinity.h"
#include "main/model/tests/ModelTestSupport.h"
#include "main/window/frmInconsistencies.h"
#include "parameters/clsDualval.h"
#include "platform/Help.h"
#include "recruitment/clsSRR.h"
#include "stock/clsSeasons.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Screenshot.h"
#include "testsupport/Seams.h"

namespace {

using testsupport::Click;
using testsupport::OnDialog;

// The text of each list row, top to bottom.
std::vector<std::string> Rows(const frmInconsistencies& form) {
  std::vector<std::string> rows;
  for (int row = 0; row < form.lstInconsistencies->count(); ++row) {
    rows.push_back(form.lstInconsistencies->item(row)->text().toStdString());
  }
  return rows;
}

// True for each row whose heed box is ticked.
std::vector<bool> Ticks(const frmInconsistencies& form) {
  std::vector<bool> ticks;
  for (int row = 0; row < form.lstInconsistencies->count(); ++row) {
    ticks.push_back(form.lstInconsistencies->item(row)->checkState() == Qt::Checked);
  }
  return ticks;
}

// Setting the check state is what a user's click does, so the dialog's own handling of the change
// runs.
void Tick(frmInconsistencies& form, int row, bool ticked) {
  form.lstInconsistencies->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

std::string Explanation(const frmInconsistencies& form) {
  return form.lblErrorMessage->text().toStdString();
}

// What the label shows for a warning: the catalogue's text with its line breaks.
std::string Shown(int number, clsSimpleModel& model) {
  // The catalogue breaks lines with '\r'; the label shows them as '\n', so both are brought to the
  // same form.
  std::string text = crosscheck::Explanation(number, model);
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  return text;
}

class InconsistenciesDialog : public ::testing::Test {
 protected:
  // The factory setter returns the previous factory, which the destructor puts back so later tests
  // are unaffected.
  InconsistenciesDialog() : previous_(SetCrossCheckDialogFactory(NewInconsistenciesDialog)) {}
  ~InconsistenciesDialog() override { SetCrossCheckDialogFactory(previous_); }
  // Starts consistent, so each test sees only the warnings it causes.
  void SetUp() override { modeltest::Consistent(model_); }
  // Three warnings: 7 (two remedies), 18 and 20 (one remedy each).
  void Several() {
    model_.VonBertalanffy()->K()->Value(30);
    model_.VonBertalanffy()->T0()->Value(11);
  }
  // Changes only the fixed natural mortality value.
  void M(double m) { model_.NaturalMortality()->FixedNaturalMortality()->FixedM()->Value(m); }

  CrossCheckDialogFactory previous_;
  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  clsSimpleModel model_;
};

TEST_F(InconsistenciesDialog, ConsistentParametersShowTheConsistentState) {
  OnDialog<frmInconsistencies>([](frmInconsistencies& form) {
    EXPECT_EQ(form.windowTitle(), "Cross-check parameter values");
    EXPECT_EQ(Explanation(form), "All parameters are consistent.");
    EXPECT_EQ(form.lstInconsistencies->count(), 0);
    for (QWidget* control :
         {static_cast<QWidget*>(form.lstInconsistencies), static_cast<QWidget*>(form.cmdChangePar1),
          static_cast<QWidget*>(form.cmdChangePar2), static_cast<QWidget*>(form.cmdIgnore),
          static_cast<QWidget*>(form.cmdIgnoreAll)}) {
      EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    }
    EXPECT_EQ(form.cmdChangePar1->text(), "Choice 1");
    EXPECT_EQ(form.cmdChangePar2->text(), "Choice 2");
    EXPECT_FALSE(form.cmdChangePar2->isHidden());
    EXPECT_TRUE(form.cmdIgnore->isHidden());
    EXPECT_TRUE(form.cmdIgnoreAll->isHidden());
    Click(form, "cmdOK");
    EXPECT_FALSE(form.isVisible());
  });
  // Passing true shows the dialog even when nothing is wrong.
  EXPECT_EQ(model_.CrossCheckParameters(true), 1);
  // A calculation's check shows nothing: an unanswered dialog would have been cancelled.
  EXPECT_EQ(model_.CrossCheckParameters(), 1);
}

TEST_F(InconsistenciesDialog, ListsRaisedWarningsInOrderWithTheirHeedBoxes) {
  Several();
  // A first run in which warning 18 is ignored and OK accepted.
  OnDialog<frmInconsistencies>([](frmInconsistencies& form) {
    Tick(form, 1, false);
    Click(form, "cmdCancel");
  });
  // The first run is cancelled, so the check returns 2 and the unticked box is not kept.
  EXPECT_EQ(model_.CrossCheckParameters(), 2);
  EXPECT_TRUE(model_.HeedWarning(18));  // Cancel drops the choice
  OnDialog<frmInconsistencies>([](frmInconsistencies& form) {
    Tick(form, 0, false);
    Tick(form, 1, false);
    Tick(form, 2, false);
    Click(form, "cmdOK");
    EXPECT_FALSE(form.isVisible());
  });
  // All three unticked and OK accepted: the check returns -2 and the warnings are no longer
  // heeded.
  EXPECT_EQ(model_.CrossCheckParameters(), -2);
  EXPECT_FALSE(model_.HeedWarning(7));
  EXPECT_FALSE(model_.HeedWarning(18));
  EXPECT_EQ(model_.CrossCheckParameters(), -2);  // only ignored warnings: no dialog
  // Forced open with true, the dialog lists the ignored warnings unticked; ticking one changes the
  // dialog but not the model, since Cancel follows.
  OnDialog<frmInconsistencies>([&](frmInconsistencies& form) {
    EXPECT_EQ(Rows(form),
              (std::vector<std::string>{"M/K ratio too low", "K too big", "T0 too big"}));
    EXPECT_EQ(Ticks(form), (std::vector<bool>{false, false, false}));
    Tick(form, 2, true);
    EXPECT_TRUE(form.HeedWarnings(20));
    Click(form, "cmdCancel");
  });
  EXPECT_EQ(model_.CrossCheckParameters(true), 2);
  EXPECT_FALSE(model_.HeedWarning(20));
}

TEST_F(InconsistenciesDialog, SelectionExplainsAndCaptionsTheRemedies) {
  Several();
  OnDialog<frmInconsistencies>([&](frmInconsistencies& form) {
    // All warnings start ticked, with the first row selected and explained.
    EXPECT_EQ(Ticks(form), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(form.lstInconsistencies->currentRow(), 0);
    EXPECT_EQ(Explanation(form), Shown(7, model_));
    EXPECT_EQ(form.cmdChangePar1->text(), "Change M");
    EXPECT_EQ(form.cmdChangePar2->text(), "Change K");
    EXPECT_FALSE(form.cmdChangePar2->isHidden());
    // The third row has one remedy, so the second button is hidden; going back to row 0 shows it
    // again.
    form.lstInconsistencies->setCurrentRow(2);
    EXPECT_EQ(Explanation(form), Shown(20, model_));
    EXPECT_EQ(form.cmdChangePar1->text(), "Change T0");
    EXPECT_TRUE(form.cmdChangePar2->isHidden());
    form.lstInconsistencies->setCurrentRow(0);
    EXPECT_FALSE(form.cmdChangePar2->isHidden());
    EXPECT_EQ(form.cmdChangePar2->text(), "Change K");
    EXPECT_TRUE(form.cmdIgnore->isHidden());
    Click(form, "cmdCancel");
  });
  EXPECT_EQ(model_.CrossCheckParameters(true), 2);
}

TEST_F(InconsistenciesDialog, OkIsRefusedWhileAWarningIsTicked) {
  model_.VonBertalanffy()->T0()->Value(11);
  OnDialog<frmInconsistencies>([&](frmInconsistencies& form) {
    Click(form, "cmdOK");
    // OK with a ticked warning is refused with a box, and the dialog stays open without setting
    // mblnOK.
    ASSERT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(boxes_.Last().prompt, "Possible problems with parameters have not been resolved");
    EXPECT_EQ(boxes_.Last().title, "Cross check parameters");
    EXPECT_EQ(boxes_.Last().buttons, 48);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.mblnOK());
    EXPECT_EQ(Ticks(form), std::vector<bool>{true});
    Tick(form, 0, false);
    QTest::keyClick(&form, Qt::Key_Return);  // Enter is OK
    EXPECT_FALSE(form.isVisible());
  });
  EXPECT_EQ(model_.CrossCheckParameters(), -2);
  EXPECT_EQ(boxes_.Count(), 1u);
}

TEST_F(InconsistenciesDialog, CancelAndTheCloseBoxKeepTheModelsFlags) {
  model_.VonBertalanffy()->T0()->Value(11);
  for (auto how :
       {testsupport::Leave::Cancel, testsupport::Leave::CloseBox, testsupport::Leave::Escape}) {
    OnDialog<frmInconsistencies>([how](frmInconsistencies& form) {
      Tick(form, 0, false);
      testsupport::LeaveWithout(form, how);
      EXPECT_FALSE(form.mblnOK());
    });
    EXPECT_EQ(model_.CrossCheckParameters(), 2);
    EXPECT_TRUE(model_.HeedWarning(20));
  }
}

TEST_F(InconsistenciesDialog, AnAlteringRemedyRechecksAndMarksTheParametersChanged) {
  Several();
  OnDialog<frmInconsistencies>([&](frmInconsistencies& form) {
    form.lstInconsistencies->setCurrentRow(2);
    // The remedy dialog opens inside this click and is answered by the frmVonBertalanffy handler
    // queued below, since handlers run in the order the dialogs open.
    Click(form, "cmdChangePar1");  // "Change T0", answered below
    // T0 of -1 clears warning 20, so the recheck drops the third row and selects the first again.
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"M/K ratio too low", "K too big"}));
    EXPECT_EQ(form.lstInconsistencies->currentRow(), 0);
    EXPECT_EQ(Explanation(form), Shown(7, model_));
    EXPECT_FALSE(form.cmdChangePar2->isHidden());
    Click(form, "cmdCancel");
  });
  OnDialog<frmVonBertalanffy>([](frmVonBertalanffy& form) {
    testsupport::Type(form.ctrT0, "-1");
    Click(form, "cmdOK");
  });
  EXPECT_EQ(model_.CrossCheckParameters(), 2);
  EXPECT_EQ(model_.VonBertalanffy()->T0()->Mean(), -1);  // kept although cancelled
  // The change counts once, even though the cross-check dialog was then cancelled.
  EXPECT_EQ(model_.ChangeCount(), 1);
}

TEST_F(InconsistenciesDialog, ARemedyCancelledOrUnchangedLeavesTheDialogAsItWas) {
  Several();
  OnDialog<frmInconsistencies>([&](frmInconsistencies& form) {
    form.lstInconsistencies->setCurrentRow(2);
    // One box is unticked first, to show that neither remedy click resets the ticks.
    Tick(form, 1, false);
    Click(form, "cmdChangePar1");  // cancelled
    Click(form, "cmdChangePar1");  // OK without a change
    EXPECT_EQ(Rows(form).size(), 3u);
    EXPECT_EQ(Ticks(form), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(form.lstInconsistencies->currentRow(), 2);
    EXPECT_EQ(Explanation(form), Shown(20, model_));
    Click(form, "cmdCancel");
  });
  // The two remedy answers, in order: the first click's dialog is cancelled, the second's is
  // confirmed without a change.
  OnDialog<frmVonBertalanffy>([](frmVonBertalanffy& form) { Click(form, "cmdCancel"); });
  OnDialog<frmVonBertalanffy>([](frmVonBertalanffy& form) { Click(form, "cmdOK"); });
  EXPECT_EQ(model_.CrossCheckParameters(), 2);
  // Neither answer counts as a change.
  EXPECT_EQ(model_.ChangeCount(), 0);
}

TEST_F(InconsistenciesDialog, FixingTheLastWarningLeavesTheCaptionsDisabled) {
  model_.VonBertalanffy()->T0()->Value(11);
  OnDialog<frmInconsistencies>([&](frmInconsistencies& form) {
    // Fixing the only warning leaves the consistent text with the last caption kept but disabled.
    Click(form, "cmdChangePar1");
    EXPECT_EQ(Explanation(form), "All parameters are consistent.");
    EXPECT_EQ(form.cmdChangePar1->text(), "Change T0");
    EXPECT_FALSE(form.cmdChangePar1->isEnabled());
    EXPECT_TRUE(form.cmdChangePar2->isHidden());
    EXPECT_FALSE(form.lstInconsistencies->isEnabled());
    Click(form, "cmdOK");
  });
  OnDialog<frmVonBertalanffy>([](frmVonBertalanffy& form) {
    testsupport::Type(form.ctrT0, "-1");
    Click(form, "cmdOK");
  });
  // With the warning gone, the check after OK returns 1 as for consistent parameters.
  EXPECT_EQ(model_.CrossCheckParameters(), 1);
  EXPECT_EQ(model_.ChangeCount(), 1);
}

// A calculation cannot run without these: a click that clears the box is answered with what to
// enter, and the box stays ticked, so OK stays refused.
TEST_F(InconsistenciesDialog, MissingComponentsCannotBeClearedAndTheClickSaysWhy) {
  // Von Bertalanffy, seasons and the stock-recruit relationship are each marked as not entered.
  model_.VonBertalanffy()->SetNothingEntered();
  model_.Seasons()->SetNothingEntered();
  model_.SRR()->SetNothingEntered();
  OnDialog<frmInconsistencies>([&](frmInconsistencies& form) {
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"Von Bertalanffy parameters missing",
                                                    "Spawning/fishing seasons missing",
                                                    "Stock recruitment parameters missing"}));
    const int numbers[] = {25, 29, 30};
    for (int row = 0; row < 3; ++row) {
      // Each attempt to clear a box shows exactly one more information box, and the box stays
      // ticked.
      Tick(form, row, false);
      ASSERT_EQ(boxes_.Count(), static_cast<std::size_t>(row) + 1);
      EXPECT_EQ(boxes_.Last().prompt, crosscheck::NotIgnorableMessage(numbers[row]));
      EXPECT_EQ(boxes_.Last().title, "Cross check parameters");
      EXPECT_EQ(boxes_.Last().buttons, 64);  // OK, information
      EXPECT_TRUE(form.HeedWarnings(numbers[row]));
    }
    EXPECT_EQ(Ticks(form), (std::vector<bool>{true, true, true}));
    Click(form, "cmdOK");
    // OK is refused as for any ticked warning, which makes the fourth box.
    EXPECT_EQ(boxes_.Count(), 4u);
    EXPECT_EQ(boxes_.Last().prompt, "Possible problems with parameters have not been resolved");
    Click(form, "cmdCancel");
  });
  EXPECT_EQ(model_.CrossCheckParameters(), 2);
}

TEST_F(InconsistenciesDialog, ANaturalMortalityOfZeroCannotBeIgnoredEvenIfALowOneWas) {
  // A low but non-zero M raises two warnings, both of which may be ignored.
  M(0.01);
  OnDialog<frmInconsistencies>([](frmInconsistencies& form) {
    EXPECT_EQ(Rows(form),
              (std::vector<std::string>{"M/K ratio too low", "Natural mortality too low"}));
    Tick(form, 0, false);
    Tick(form, 1, false);
    Click(form, "cmdOK");
  });
  EXPECT_EQ(model_.CrossCheckParameters(), -2);
  EXPECT_FALSE(model_.HeedWarning(23));
  // With M at zero the mortality warning is ticked again although it was ignored, and unticking it
  // has no effect.
  M(0);
  OnDialog<frmInconsistencies>([](frmInconsistencies& form) {
    EXPECT_EQ(Ticks(form), (std::vector<bool>{false, true}));
    Tick(form, 1, false);
    EXPECT_EQ(Ticks(form), (std::vector<bool>{false, true}));
    Click(form, "cmdCancel");
  });
  // A calculation stops here rather than run without a mortality.
  EXPECT_EQ(model_.CrossCheckParameters(), 2);
}

TEST_F(InconsistenciesDialog, HeedIndexesOutsideTheWarningsAreRefused) {
  frmInconsistencies form;
  // A form with no model; only index 3 is set, and the surrounding cases 2, 39 and -1 are refused.
  form.HeedWarnings(3, true);
  for (int outside : {2, 39, -1}) {
    EXPECT_THROW(form.HeedWarnings(outside, false), RaisedError);
    EXPECT_THROW(form.HeedWarnings(outside), RaisedError);
  }
  EXPECT_TRUE(form.HeedWarnings(3));
  // The label keeps its design-time text, because no check has been shown.
  EXPECT_EQ(form.lblErrorMessage->text(), "Display text of error message warning here.");
  EXPECT_FALSE(form.mblnOK());
}

TEST_F(InconsistenciesDialog, EachRemedyCaptionOpensItsParameterDialog) {
  struct Case {
    const char* caption;
    const char* dialog;
  };
  const Case cases[] = {
      {"Change M", "frmFixedNaturalMortality"},
      {"Input M", "frmFixedNaturalMortality"},
      {"Change Linfinity", "frmVonBertalanffy"},
      {"Input Von Bert", "frmVonBertalanffy"},
      {"Change Tc/Tm", "frmAgesAndLengths"},
      {"Input ages/lengths", "frmAgesAndLengths"},
      {"Change Beta", "frmLengthWeight"},
      {"Input L-W", "frmLengthWeight"},
      {"Input seasons", "frmSeasons"},
      {"Change SRR", "frmSRRInput"},
      {"Change simulation", "frmNumSimulations"},
      {"Input random seed", "frmRandSeed"},
      {"Change % Linf", "frmPercentLinfinity"},
      {"Input fishery", "frmFishery"},
  };
  frmInconsistencies form;
  // The remedies work on this model; each opened dialog is rejected, so nothing changes.
  form.mobjTempModel(model_);
  for (const Case& c : cases) {
    std::string opened;
    testsupport::OnNextDialog([&opened](QDialog& dialog) {
      opened = dialog.objectName().toStdString();
      dialog.reject();
    });
    form.cmdChangePar1->setText(QString::fromLatin1(c.caption));
    Click(form, "cmdChangePar1");
    // The opened dialog is identified by its object name.
    EXPECT_EQ(opened, c.dialog) << c.caption;
  }
  // A design caption opens nothing: the queued answer is left for the next real caption.
  std::string opened;
  testsupport::OnNextDialog([&opened](QDialog& dialog) {
    opened = dialog.objectName().toStdString();
    dialog.reject();
  });
  form.cmdChangePar2->setText(QStringLiteral("Choice 2"));
  Click(form, "cmdChangePar2");
  // The queued handler did not run, so the next click, "Change Lc", uses it.
  EXPECT_EQ(opened, "");
  form.cmdChangePar2->setText(QStringLiteral("Change Lc"));
  Click(form, "cmdChangePar2");
  EXPECT_EQ(opened, "frmAgesAndLengths");
  // Every remedy dialog was rejected, so no remedy counts as altered.
  EXPECT_EQ(form.RemediesAltered(), 0);
}

TEST_F(InconsistenciesDialog, HelpOpensItsTopicOrSaysWhyNot) {
  frmInconsistencies form;
  {
    // Records help requests instead of showing them, until the end of this block.
    testsupport::HelpRequests help;
    Click(form, "cmdHelp");
    ASSERT_EQ(help.Shown().size(), 1u);
    EXPECT_EQ(help.Shown()[0].helpFile, "orvanta.hlp");
    EXPECT_EQ(help.Shown()[0].context, 11246);
  }
  const platform::HelpResponder previous =
      platform::SetHelpResponder([](const platform::HelpRequest&) { return false; });
  Click(form, "cmdHelp");
  // The previous responder is put back before the checks, so a failed check cannot leave it
  // installed.
  platform::SetHelpResponder(previous);
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt.rfind("Error when displaying form", 0), 0u);
  EXPECT_EQ(boxes_.Last().title.rfind("frmInconsistencies of Orvanta.exe", 0), 0u);
}

// Renders the dialog consistent and with a one- and a two-remedy warning selected.
TEST_F(InconsistenciesDialog, Screenshots) {
  const QString folder = QStringLiteral(ORVANTA_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  // Queues a handler that selects the row, saves the picture and cancels, then forces the dialog
  // open with true.
  const auto shoot = [&](const char* file, int row) {
    OnDialog<frmInconsistencies>([&, file, row](frmInconsistencies& form) {
      // Row 0 is selected when the dialog opens, so only other rows need selecting.
      if (row > 0) form.lstInconsistencies->setCurrentRow(row);
      EXPECT_TRUE(testsupport::Grab(form).save(folder + "/" + QString::fromLatin1(file))) << file;
      Click(form, "cmdCancel");
    });
    model_.CrossCheckParameters(true);
  };
  shoot("frmInconsistencies-consistent.png", 0);
  Several();
  model_.AgesAndLengths()->MaturityAgeOrLength(alEnterLength);
  model_.AgesAndLengths()->Lm()->Value(35.5);
  shoot("frmInconsistencies-two-remedies.png", 0);
  shoot("frmInconsistencies-one-remedy.png", 3);
  // Missing seasons add a warning that cannot be cleared, for the last picture.
  model_.Seasons()->SetNothingEntered();
  shoot("frmInconsistencies-missing.png", 0);
}

TEST_F(InconsistenciesDialog, TheLongestExplanationFits) {
  // The equilibrium warning has the longest text; the dialog is grown for it at creation.
  frmInconsistencies form;
  // For each stock-recruit type the explanation text must fit the label's height at its width.
  for (std::int32_t type : {srrBevHoltStandard, srrRickerStandard, srrNone}) {
    form.lblErrorMessage->setText(QString::fromStdString(crosscheck::EquilibriumExplanation(type))
                                      .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    EXPECT_LE(form.lblErrorMessage->heightForWidth(form.lblErrorMessage->width()),
              form.lblErrorMessage->height());
  }
  // The highlighted-option frame must end above the OK button, so growing the label does not
  // overlap it.
  EXPECT_LE(form.fraHighlightedOption->geometry().bottom(), form.cmdOK->y());
  EXPECT_TRUE(
      testsupport::SaveScreenshot(testsupport::Grab(form), "frmInconsistencies-equilibrium.png"));
}

}  // namespace
