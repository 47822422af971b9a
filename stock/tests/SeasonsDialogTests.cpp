/*
 * Drives the seasons dialog through clsSeasons::Show and checks what it shows, what the owner
 * receives and what Show returns. The fixture pairs a responder for the next frmSeasons with a
 * recorder that captures and answers message boxes. Each test body runs inside the modal dialog
 * and must leave it by OK, Cancel or another way out. The tests cover return codes, leaving
 * without OK, conversion from the recorded seasons, the whole-year reset, typed time steps,
 * refusals in order, keyboard behaviour and help.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "stock/clsSeasons.h"
#include "stock/frmSeasons.h"
#include "stock/tests/SeasonsDialog.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Seams.h"

namespace {

using seasonsdialog::Enter;
using seasonsdialog::Leave;
using seasonsdialog::Pick;
using seasonsdialog::Shown;
using seasonsdialog::Type;
using seasonsdialog::TypeAndLeave;
using testsupport::Click;
using testsupport::OnDialog;
using Boxes = std::array<std::string, 4>;

// The buttons of every OK warning: OK and Cancel, with an exclamation.
constexpr int kWarningButtons = platform::box::OkCancel + platform::box::Exclamation;

class SeasonsDialog : public ::testing::Test {
 protected:
  // Shows the dialog for seasons_, runs body in it and returns Show's result.
  short ShowWith(std::function<void(frmSeasons&)> body) {
    // The responder is registered before Show so that it runs inside the dialog; none may remain
    // afterwards, so a body that never ran fails the test.
    OnDialog<frmSeasons>(std::move(body));
    const short result = seasons_.Show();
    EXPECT_EQ(platform::PendingModalResponders(), 0u);
    return result;
  }

  testsupport::DriveC drive_;
  // Records each message box and supplies the answer a test chose.
  testsupport::MessageBoxes boxes_;
  clsSeasons seasons_;
};

TEST_F(SeasonsDialog, ShowsTheOwnersValuesAndReturnsWhatChanged) {
  // Monthly, with spawning December..January and fishing March..May, all five values entered; the
  // conversion box shows ticked.
  Enter(seasons_, 12, 12, 1, 3, 5);
  EXPECT_EQ(ShowWith([](frmSeasons& f) {
              EXPECT_EQ(f.windowTitle().toStdString(), "Spawning and fishing seasons");
              EXPECT_EQ(f.cboNumDelts->currentText().toStdString(), "Monthly");
              EXPECT_EQ(Shown(f), (Boxes{"December", "January", "March", "May"}));
              EXPECT_EQ(f.chkAutoUpdateSeasons->checkState(), Qt::Checked);
              EXPECT_EQ(f.focusWidget(), f.cboNumDelts);
              Click(f, "cmdOK");
              // OK with nothing changed returns 3, because every property had been entered.
              EXPECT_TRUE(f.mblnOK);
              EXPECT_TRUE(f.isHidden());
            }),
            3);

  // Only the check box changed: altered, and stored.
  EXPECT_EQ(ShowWith([](frmSeasons& f) {
              // The click unticks the box, the only change, so Show returns 2 and stores 0.
              f.chkAutoUpdateSeasons->click();
              Click(f, "cmdOK");
            }),
            2);
  EXPECT_EQ(seasons_.AutoUpdateSeasons(), 0);

  EXPECT_EQ(ShowWith([](frmSeasons& f) {
              // With conversion now off, Weekly resets both seasons to steps 1..52 before the
              // fishing end is typed.
              Pick(f, "Weekly");
              Type(f.cboEndFishing, "30");
              Click(f, "cmdOK");
            }),
            2);
  EXPECT_EQ(seasons_.NumDelts(), 52);
  EXPECT_EQ(seasons_.StartSpawn(), 1);  // unticked: the seasons were reset to the whole year
  EXPECT_EQ(seasons_.EndSpawn(), 52);
  EXPECT_EQ(seasons_.EndFishing(), 30);

  // A value not entered makes OK an alteration even when the dialog shows the stored numbers.
  seasons_.SetNothingEntered();
  seasons_.NumDelts(52);
  seasons_.StartSpawn(1);
  seasons_.EndSpawn(52);
  seasons_.StartFishing(1);
  // EndFishing was not let after SetNothingEntered but still reads 30, so the dialog shows the
  // stored numbers.
  EXPECT_EQ(seasons_.EndFishing(), 30);
  EXPECT_EQ(ShowWith([](frmSeasons& f) {
              Type(f.cboEndFishing, "30");
              Click(f, "cmdOK");
            }),
            2);
  EXPECT_TRUE(seasons_.AllPropertiesEntered());
}

TEST_F(SeasonsDialog, LeavingWithoutOkChangesNothing) {
  Enter(seasons_, 12, 12, 1, 3, 5);
  seasons_.AutoUpdateSeasons(0);
  for (testsupport::Leave how :
       {testsupport::Leave::Cancel, testsupport::Leave::CloseBox, testsupport::Leave::Escape}) {
    EXPECT_EQ(ShowWith([how](frmSeasons& f) {
                // Each way out discards both the Daily pick and the changed box.
                Pick(f, "Daily");
                f.chkAutoUpdateSeasons->click();
                testsupport::LeaveWithout(f, how);
                EXPECT_FALSE(f.mblnOK);
                EXPECT_TRUE(f.isHidden());
              }),
              0);
    // The owner keeps its monthly count and unticked setting.
    EXPECT_EQ(seasons_.NumDelts(), 12);
    EXPECT_EQ(seasons_.AutoUpdateSeasons(), 0);
  }
}

TEST_F(SeasonsDialog, ConvertsFromTheRecordedSeasonsWhenTheTimeStepChanges) {
  Enter(seasons_, 12, 12, 1, 5, 5);
  ShowWith([](frmSeasons& f) {
    Pick(f, "Quarterly");
    // Monthly 12..1 and 5..5, converted to quarters.
    EXPECT_EQ(Shown(f), (Boxes{"Oct-Dec", "Jan-Mar", "Apr-Jun", "Apr-Jun"}));
    Pick(f, "Yearly");
    EXPECT_EQ(Shown(f), (Boxes{"Entire year", "Entire year", "Entire year", "Entire year"}));
    // Back from the recorded monthly seasons, not from the quarters or the year shown between.
    Pick(f, "Monthly");
    EXPECT_EQ(Shown(f), (Boxes{"December", "January", "May", "May"}));
    Pick(f, "Daily");
    // Daily from the same monthly bases: December starts at day 336, January ends at day 30, and
    // May spans days 123..152.
    EXPECT_EQ(Shown(f), (Boxes{"336", "30", "123", "152"}));
    Click(f, "cmdCancel");
  });

  // Leaving a season box records what the boxes show; the next change converts that.
  ShowWith([](frmSeasons& f) {
    Pick(f, "Quarterly");
    // Leaving records the quarters 4, 1, 2, 2 with count 4, so Monthly converts from them to
    // October..March and April..June.
    Leave(f.cboEndFishing);
    Pick(f, "Monthly");
    EXPECT_EQ(Shown(f), (Boxes{"October", "March", "April", "June"}));
    Click(f, "cmdCancel");
  });

  // Ticking the box records too; a box naming no step records nothing when left.
  seasons_.AutoUpdateSeasons(0);
  ShowWith([](frmSeasons& f) {
    Type(f.cboStartFishing, "Juin");
    // "Juin" names no month, so leaving records nothing.
    Leave(f.cboStartFishing);
    // Ticking records all bases, with the fishing start as 0 because its box still reads "Juin".
    f.chkAutoUpdateSeasons->click();
    // Typed without leaving, so this is not recorded.
    Type(f.cboStartFishing, "june");
    // The fishing start was recorded as no step: its conversion names none.
    Pick(f, "Quarterly");
    EXPECT_EQ(Shown(f), (Boxes{"Oct-Dec", "Jan-Mar", "", "Apr-Jun"}));
    Click(f, "cmdCancel");
  });
}

TEST_F(SeasonsDialog, ResetsToTheWholeYearWhenUntickedOrWithoutARecordedCount) {
  Enter(seasons_, 12, 12, 1, 5, 5);
  seasons_.AutoUpdateSeasons(0);
  ShowWith([](frmSeasons& f) {
    // Unticked, so Weekly resets every season to steps 1..52.
    Pick(f, "Weekly");
    EXPECT_EQ(Shown(f), (Boxes{"1", "52", "1", "52"}));
    Click(f, "cmdCancel");
  });

  clsSeasons fresh;  // no NumDelts from the owner, conversion ticked
  OnDialog<frmSeasons>([](frmSeasons& f) {
    EXPECT_EQ(f.cboNumDelts->currentText().toStdString(), "");
    EXPECT_EQ(f.chkAutoUpdateSeasons->checkState(), Qt::Checked);
    Pick(f, "Quarterly");
    // With no base count, the ticked box converts nothing: each list runs from its first quarter
    // to its last.
    EXPECT_EQ(Shown(f), (Boxes{"Jan-Mar", "Oct-Dec", "Jan-Mar", "Oct-Dec"}));
    Click(f, "cmdOK");
  });
  // Show returns 2 because nothing had been entered before.
  EXPECT_EQ(fresh.Show(), 2);
  EXPECT_EQ(fresh.NumDelts(), 4);
  EXPECT_EQ(fresh.EndFishing(), 4);

  // Grey converts as ticked does, and OK keeps it grey.
  seasons_.AutoUpdateSeasons(2);
  ShowWith([](frmSeasons& f) {
    EXPECT_EQ(f.chkAutoUpdateSeasons->checkState(), Qt::PartiallyChecked);
    Pick(f, "Quarterly");
    // Grey converts the monthly bases exactly as ticked does.
    EXPECT_EQ(Shown(f), (Boxes{"Oct-Dec", "Jan-Mar", "Apr-Jun", "Apr-Jun"}));
    Click(f, "cmdOK");
  });
  EXPECT_EQ(seasons_.AutoUpdateSeasons(), 2);
  EXPECT_EQ(seasons_.StartSpawn(), 4);
}

TEST_F(SeasonsDialog, TypedTimeSteps) {
  Enter(seasons_, 12, 5, 5, 1, 12);
  ShowWith([](frmSeasons& f) {
    TypeAndLeave(f.cboNumDelts, "12");  // the time step in force: the month names stay
    EXPECT_EQ(Shown(f), (Boxes{"May", "May", "January", "December"}));
    TypeAndLeave(f.cboNumDelts, "24");
    EXPECT_EQ(f.cboStartSpawn->count(), 24);
    EXPECT_EQ(f.cboEndSpawn->itemText(23).toStdString(), "24");
    // 24 steps converted from the monthly bases: May becomes 9..10, and January..December becomes
    // 1..24.
    EXPECT_EQ(Shown(f), (Boxes{"9", "10", "1", "24"}));
    TypeAndLeave(f.cboNumDelts, "12");  // reached by typing: named by number
    EXPECT_EQ(f.cboStartSpawn->itemText(0).toStdString(), "1");
    // Converted from the monthly bases again, now with numbered names.
    EXPECT_EQ(Shown(f), (Boxes{"5", "5", "1", "12"}));
    // The named kind matches ignoring case.
    TypeAndLeave(f.cboNumDelts, "QUARTERLY");
    EXPECT_EQ(f.NumDelts(), 4);
    EXPECT_EQ(Shown(f), (Boxes{"Apr-Jun", "Apr-Jun", "Jan-Mar", "Oct-Dec"}));
    Click(f, "cmdCancel");
  });
  // No typed count raised a message box.
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(SeasonsDialog, UnrecognisedTimeStepIsRefusedAndTheListsStay) {
  Enter(seasons_, 4, 2, 2, 1, 4);
  // Zero, a value above 10000, a fraction, a word, empty text and an overlong number all leave the
  // kind unrecognised.
  for (const char* typed : {"0", "10001", "12.5", "weeks", "", "99999999999"}) {
    SCOPED_TRACE(typed);
    const std::size_t before = boxes_.Count();
    ShowWith([&](frmSeasons& f) {
      TypeAndLeave(f.cboNumDelts, typed);
      EXPECT_EQ(f.NumDelts(), 0);
      EXPECT_EQ(f.cboStartSpawn->count(), 4);
      // The quarterly lists and the owner's seasons stay as they were.
      EXPECT_EQ(Shown(f), (Boxes{"Apr-Jun", "Apr-Jun", "Jan-Mar", "Oct-Dec"}));
      // OK then refuses the time step with its warning and keeps the dialog open.
      Click(f, "cmdOK");
      EXPECT_FALSE(f.mblnOK);
      EXPECT_TRUE(f.isVisible());
      Click(f, "cmdCancel");
    });
    ASSERT_EQ(boxes_.Count(), before + 1);
    EXPECT_EQ(boxes_.Last().prompt, "Incorrect value for time steps");
    EXPECT_EQ(boxes_.Last().title, "Time steps");
    EXPECT_EQ(boxes_.Last().buttons, kWarningButtons);
  }
}

TEST_F(SeasonsDialog, OkChecksInOrderAndStopsAtTheFirstRefusal) {
  Enter(seasons_, 12, 1, 2, 3, 4);
  // In each row, every entry before the refused one is valid. " May" and "13" fail because month
  // matching ignores case but not blanks, and 13 is not a month name.
  const struct {
    const char* numDelts;
    std::array<const char*, 4> seasons;
    const char* message;
    const char* title;
    const char* focus;
  } cases[] = {
      {"abc",
       {"x", "May", "May", "May"},
       "Incorrect value for time steps",
       "Time steps",
       "cboNumDelts"},
      {"Monthly",
       {"x", "x", "May", "May"},
       "Incorrect value for spawning start",
       "Spawning start",
       "cboStartSpawn"},
      {"Monthly",
       {"May", "", "x", "x"},
       "Incorrect value for spawning end",
       "Spawning end",
       "cboEndSpawn"},
      {"Monthly",
       {"May", "May", "13", "x"},
       "Incorrect value for fishing start",
       "Fishing start",
       "cboStartFishing"},
      {"Monthly",
       {"May", "May", "May", " May"},
       "Incorrect value for fishing end",
       "Fishing end",
       "cboEndFishing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Both answers leave the dialog open, so each case runs twice.
    for (int answer : {platform::box::Ok, platform::box::Cancel}) {
      boxes_.Answer(answer);
      const std::size_t before = boxes_.Count();
      ShowWith([&](frmSeasons& f) {
        f.activateWindow();
        Type(f.cboNumDelts, c.numDelts);
        QComboBox* boxes[] = {f.cboStartSpawn, f.cboEndSpawn, f.cboStartFishing, f.cboEndFishing};
        for (int i = 0; i < 4; ++i) Type(boxes[i], c.seasons[static_cast<std::size_t>(i)]);
        Click(f, "cmdOK");
        EXPECT_FALSE(f.mblnOK);
        EXPECT_TRUE(f.isVisible());
        // Focus is checked only where the platform gave the application a focused widget.
        if (QApplication::focusWidget() != nullptr) {
          EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.focus);
        }
        Click(f, "cmdCancel");
      });
      ASSERT_EQ(boxes_.Count(), before + 1);
      EXPECT_EQ(boxes_.Last().prompt, c.message);
      EXPECT_EQ(boxes_.Last().title, c.title);
      EXPECT_EQ(boxes_.Last().buttons, kWarningButtons);
    }
  }
}

TEST_F(SeasonsDialog, InvalidOwnerValues) {
  // Built without Show, so the count and season lets are called directly.
  frmSeasons form;
  form.NumDelts(12);
  form.StartSpawn(3);
  for (long count : {0L, 10001L}) {
    // Each refused count shows the OkOnly box and keeps the count 12 and the spawning start 3.
    form.NumDelts(count);
    ASSERT_GE(boxes_.Count(), 1u);
    EXPECT_EQ(boxes_.Last().prompt, "Invalid value for time steps");
    EXPECT_EQ(boxes_.Last().title, "Error entering time steps");
    EXPECT_EQ(boxes_.Last().buttons, platform::box::OkOnly + platform::box::Exclamation);
    EXPECT_EQ(form.NumDelts(), 12);
    EXPECT_EQ(form.StartSpawn(), 3);
  }
  EXPECT_EQ(boxes_.Count(), 2u);

  // A season outside the steps leaves its box naming none, and OK refuses it.
  seasons_.NumDelts(12);
  // Step 13 of 12 has no name.
  seasons_.StartSpawn(13);
  seasons_.EndSpawn(1);
  seasons_.StartFishing(1);
  seasons_.EndFishing(1);
  EXPECT_EQ(ShowWith([](frmSeasons& f) {
              EXPECT_EQ(Shown(f)[0], "");
              EXPECT_EQ(f.StartSpawn(), 0);
              // The first OK refuses the blank spawning start; "march" then matches March ignoring
              // case, so the second OK stores 3.
              Click(f, "cmdOK");
              Type(f.cboStartSpawn, "march");
              Click(f, "cmdOK");
            }),
            2);
  EXPECT_EQ(boxes_.Last().prompt, "Incorrect value for spawning start");
  EXPECT_EQ(seasons_.StartSpawn(), 3);
}

// OK acts on a click, Space or Enter, once per press, and never because Tab reached it.
TEST_F(SeasonsDialog, OkRunsOncePerPressAndNotWhenTabbedTo) {
  Enter(seasons_, 12, 1, 2, 3, 4);
  bool focusWorks = true;
  ShowWith([&](frmSeasons& f) {
    f.activateWindow();
    // Focus and key checks need an active window; without one the body cancels and the test is
    // skipped.
    if (!QTest::qWaitForWindowActive(&f)) {
      focusWorks = false;
      Click(f, "cmdCancel");
      return;
    }
    Type(f.cboStartSpawn, "x");
    // One mouse press gives one warning and moves focus to the refused spawning start.
    QTest::mouseClick(f.cmdOK, Qt::LeftButton);
    EXPECT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), f.cboStartSpawn);

    // Shift+Tab from the time-step box reaches Help and runs nothing.
    f.cboNumDelts->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.cboNumDelts, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdHelp);
    EXPECT_EQ(boxes_.Count(), 1u);

    // Tabbing through every control onto OK commits nothing.
    Type(f.cboStartSpawn, "July");
    f.cboNumDelts->setFocus(Qt::OtherFocusReason);
    // Six Tabs lead from the time-step box through the four season boxes and the check box to OK.
    for (int i = 0; i < 6; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdOK);
    EXPECT_EQ(boxes_.Count(), 1u);
    EXPECT_FALSE(f.mblnOK);
    EXPECT_FALSE(f.isHidden());

    // Space on the focused OK presses it.
    QTest::keyClick(f.cmdOK, Qt::Key_Space);
    EXPECT_TRUE(f.mblnOK);
    EXPECT_TRUE(f.isHidden());
  });
  if (!focusWorks) GTEST_SKIP() << "the platform does not activate the window";
  EXPECT_EQ(boxes_.Count(), 1u);
  // "July", typed earlier, was stored as step 7.
  EXPECT_EQ(seasons_.StartSpawn(), 7);
}

TEST_F(SeasonsDialog, EnterAppliesATypedTimeStepBeforeChecking) {
  Enter(seasons_, 12, 6, 6, 7, 7);
  EXPECT_EQ(ShowWith([](frmSeasons& f) {
              Type(f.cboNumDelts, "daily");
              // Return in the time-step box presses the default OK, which applies "daily" before
              // checking; monthly June..June and July..July become days 153..182 and 183..213.
              QTest::keyClick(f.cboNumDelts, Qt::Key_Return);
            }),
            2);
  EXPECT_EQ(seasons_.NumDelts(), 365);
  EXPECT_EQ(seasons_.StartSpawn(), 153);
  EXPECT_EQ(seasons_.EndSpawn(), 182);
  EXPECT_EQ(seasons_.StartFishing(), 183);
  EXPECT_EQ(seasons_.EndFishing(), 213);
}

TEST_F(SeasonsDialog, HelpOpensItsTopicAndReportsAFailure) {
  {
    // Records the help requests made while it exists.
    testsupport::HelpRequests help;
    ShowWith([](frmSeasons& f) {
      Click(f, "cmdHelp");
      Click(f, "cmdCancel");
    });
    ASSERT_GE(help.Shown().size(), 1u);
    EXPECT_EQ(help.Shown()[0].helpFile, "orvanta.hlp");
    EXPECT_EQ(help.Shown()[0].context, 14201);
  }
  // A responder that fails every request; the previous one is restored afterwards.
  auto previous = platform::SetHelpResponder([](const platform::HelpRequest&) { return false; });
  ShowWith([](frmSeasons& f) {
    Click(f, "cmdHelp");
    Click(f, "cmdCancel");
  });
  platform::SetHelpResponder(std::move(previous));
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt.rfind("Error when displaying help", 0), 0u);
  EXPECT_EQ(boxes_.Last().title.rfind("frmSeasons (Pallest.dll)", 0), 0u);
  // The failure box carries button value 0, and its title begins with the form's name.
  EXPECT_EQ(boxes_.Last().buttons, 0);
}

}  // namespace
