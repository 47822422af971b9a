/*
 * Drives frmEquilibrium through clsEquilibrium::Show. The actions passed to OnDialog act on the
 * dialog that the following Show opens, and MessageBoxes records each message instead of
 * displaying it. The tests cover the order and wording of the checks, Show's 0, 2 and 3 results,
 * leaving without OK, and the caller's help topic.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "equilibrium/clsEquilibrium.h"
#include "equilibrium/frmEquilibrium.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Seams.h"

namespace {

using testsupport::Click;
using testsupport::Leave;
using testsupport::OnDialog;
using testsupport::TypeInto;

class EquilibriumDialog : public ::testing::Test {
 protected:
  // Arguments come in start, end, step order, matching the boxes on screen rather than the order
  // of the checks.
  static void Fill(frmEquilibrium& f, const char* start, const char* end, const char* step) {
    TypeInto(f, "txtStartF", start);
    TypeInto(f, "txtEndF", end);
    TypeInto(f, "txtStepF", step);
  }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  clsEquilibrium range_;
};

TEST_F(EquilibriumDialog, ChecksStartThenStepThenEndThenTheNumberOfLevels) {
  const std::string outside = "Outside range or not a number: ";
  // The row with start "0" and empty end and step gets the step message although the end is empty
  // too, because the step is checked first. The row with start "2.50" above end "1" quotes "2.50"
  // exactly as typed.
  const struct {
    const char *start, *end, *step;
    std::string message;  // "" when OK is accepted
    const char* focus;
  } cases[] = {
      {"", "", "", outside + "0 <= Starting fishing mortality rate <= 100", "txtStartF"},
      {"abc", "1", "0.1", outside + "0 <= Starting fishing mortality rate <= 100", "txtStartF"},
      {"-0.1", "1", "0.1", outside + "0 <= Starting fishing mortality rate <= 100", "txtStartF"},
      {"0", "", "", outside + "1E-07 <= Step in fishing rate <= 100", "txtStepF"},
      {"0", "1", "0", outside + "1E-07 <= Step in fishing rate <= 100", "txtStepF"},
      {"0", "1", "100.5", outside + "1E-07 <= Step in fishing rate <= 100", "txtStepF"},
      {"2.50", "1", "0.1", outside + "2.50 <= Final fishing mortality rate <= 100", "txtEndF"},
      {"0", "x", "0.1", outside + "0 <= Final fishing mortality rate <= 100", "txtEndF"},
      {"0", "100.1", "0.1", outside + "0 <= Final fishing mortality rate <= 100", "txtEndF"},
      {"0", "100", "1E-7", "The step is too small: more than 100000 F levels.", "txtStepF"},
      {"0", "10", "0.0001", "The step is too small: more than 100000 F levels.", "txtStepF"},
      {"0", "9.9999", "0.0001", "", nullptr},
      {"1", "1", "100", "", nullptr},
  };
  // Each row fills the boxes and clicks OK once. A refused row then cancels, so Show returns 0. An
  // accepted row returns 2 because its values differ from whatever range_ held before.
  for (const auto& c : cases) {
    const std::size_t before = boxes_.Count();
    OnDialog<frmEquilibrium>([&](frmEquilibrium& f) {
      Fill(f, c.start, c.end, c.step);
      Click(f, "cmdOK");
      if (c.message.empty()) {
        EXPECT_TRUE(f.mblnOK);
        EXPECT_TRUE(f.isHidden());
        EXPECT_EQ(boxes_.Count(), before);
        return;
      }
      // Exactly one new message per refused row shows that the first failing check stops the later
      // ones.
      ASSERT_EQ(boxes_.Count(), before + 1) << c.start << " " << c.end << " " << c.step;
      EXPECT_EQ(boxes_.Last().prompt, c.message);
      EXPECT_EQ(boxes_.Last().title, "Input entry error");
      EXPECT_TRUE(f.isVisible());
      // After a message the failing box has focus with all its text selected, ready to be retyped.
      auto* box = testsupport::ChildAs<QLineEdit>(f, c.focus);
      EXPECT_EQ(f.focusWidget(), box) << c.message;
      EXPECT_EQ(box->selectedText(), box->text());
      Click(f, "cmdCancel");
    });
    EXPECT_EQ(range_.Show(12249), c.message.empty() ? 2 : 0);
  }
}

TEST_F(EquilibriumDialog, OkStoresTheRangeAndANumericallyEqualEntryIsNotAChange) {
  OnDialog<frmEquilibrium>([](frmEquilibrium& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Fishing mortality range");
    EXPECT_EQ(f.txtStartF->text(), QString());
    EXPECT_EQ(f.focusWidget(), f.txtStartF);
    Fill(f, "0", "2", "0.1");
    Click(f, "cmdOK");
  });
  EXPECT_EQ(range_.Show(12249), 2);
  EXPECT_TRUE(range_.AllPropertiesEntered());
  EXPECT_EQ(range_.StartF(), 0);
  EXPECT_EQ(range_.EndF(), 2);
  EXPECT_EQ(range_.StepF(), 0.1);

  const struct {
    const char* step;
    short result;
  } cases[] = {{"0.1", 3}, {"0.10", 3}, {"1E-1", 3}, {"0.2", 2}};
  for (const auto& c : cases) {
    // Resetting before each case gives every case a held step of 0.1.
    range_.StepF(0.1);
    OnDialog<frmEquilibrium>([&](frmEquilibrium& f) {
      EXPECT_EQ(f.txtStartF->text(), QStringLiteral("0"));
      EXPECT_EQ(f.txtEndF->text(), QStringLiteral("2"));
      EXPECT_EQ(f.txtStepF->text(), QStringLiteral("0.1"));
      TypeInto(f, "txtStepF", c.step);
      Click(f, "cmdOK");
    });
    EXPECT_EQ(range_.Show(12251), c.result) << c.step;
  }
  EXPECT_EQ(range_.StepF(), 0.2);
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(EquilibriumDialog, AnIncompleteRangeOpensWithEmptyBoxesAndOkStoresAllThree) {
  // Setting the step before SetNothingEntered leaves it held but not entered, so its box opens
  // empty while start and end are shown.
  range_.StepF(0.5);
  range_.SetNothingEntered();  // the step is still held, but no longer entered
  range_.StartF(0.5);
  range_.EndF(1);
  OnDialog<frmEquilibrium>([](frmEquilibrium& f) {
    EXPECT_EQ(f.txtStepF->text(), QString());
    TypeInto(f, "txtStepF", "0.5");
    Click(f, "cmdOK");
  });
  // Returns 2 because the range was incomplete before OK.
  EXPECT_EQ(range_.Show(12249), 2);
  EXPECT_TRUE(range_.AllPropertiesEntered());
  EXPECT_EQ(range_.StepF(), 0.5);
}

TEST_F(EquilibriumDialog, LeavingWithoutOkKeepsEveryValue) {
  range_.StartF(0);
  range_.EndF(1);
  // Each way out returns 0 and stores none of the typed values. The step was never entered, so the
  // range stays incomplete.
  for (Leave how : {Leave::Cancel, Leave::CloseBox, Leave::Escape}) {
    OnDialog<frmEquilibrium>([how](frmEquilibrium& f) {
      Fill(f, "1", "3", "0.5");
      testsupport::LeaveWithout(f, how);
      EXPECT_FALSE(f.mblnOK);
      EXPECT_TRUE(f.isHidden());
    });
    EXPECT_EQ(range_.Show(12249), 0);
    EXPECT_EQ(range_.StartF(), 0);
    EXPECT_EQ(range_.EndF(), 1);
    EXPECT_FALSE(range_.AllPropertiesEntered());
  }
}

TEST_F(EquilibriumDialog, HelpOpensTheCallersTopic) {
  testsupport::HelpRequests help;
  OnDialog<frmEquilibrium>([](frmEquilibrium& f) {
    // The form's topic is the argument Show receives.
    EXPECT_EQ(f.HelpID(), 12251);
    Click(f, "cmdHelp");
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(range_.Show(12251), 0);
  ASSERT_FALSE(help.Shown().empty());
  EXPECT_EQ(help.Shown().back().helpFile, "orvanta_sw.hlp");
  EXPECT_EQ(help.Shown().back().context, 12251);
}

}  // namespace
