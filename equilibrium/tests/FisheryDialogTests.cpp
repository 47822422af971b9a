/*
 * Tests that drive the fishery description dialog through clsFishery::Show. Each test queues a
 * lambda with OnDialog that acts on the dialog opened by the next Show call. The message-box seam
 * records every refusal, so the order and text of the messages can be checked. The return codes
 * seen are 2 for OK with a change, 3 for OK with nothing changed and 0 when the dialog is left
 * without OK. The test then checks that the texts were stored only in the first case.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "equilibrium/clsFishery.h"
#include "equilibrium/frmFishery.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Seams.h"

namespace {

using testsupport::Click;
using testsupport::Leave;
using testsupport::OnDialog;
using testsupport::TypeInto;

class FisheryDialog : public ::testing::Test {
 protected:
  // Collects the prompt of every message box shown so far in this test, in the order they
  // appeared.
  std::vector<std::string> Prompts() const {
    std::vector<std::string> prompts;
    for (const auto& box : boxes_.Shown()) prompts.push_back(box.prompt);
    return prompts;
  }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  clsFishery fishery_;
};

TEST_F(FisheryDialog, OkRunsBothChecksAndShowsEachMessageInTurn) {
  // Both checks run on a single OK, so two messages come from one click. Focus then goes to the
  // description box, the last one that failed.
  OnDialog<frmFishery>([&](frmFishery& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Fishery description");
    EXPECT_EQ(f.focusWidget(), f.txtSpecies);
    Click(f, "cmdOK");
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"Species name not entered",
                                                   "Description name not entered"}));
    EXPECT_EQ(f.focusWidget(), f.txtDescription);
    TypeInto(f, "txtSpecies", "Hake \"Cape\"");
    f.txtDescription->setPlainText(QStringLiteral("Trawl"));
    Click(f, "cmdOK");
    EXPECT_EQ(boxes_.Last().prompt, "Species cannot contain a double quote");
    EXPECT_EQ(f.focusWidget(), f.txtSpecies);
    // Replacing the quoted text with a blank makes the species valid again. Only the emptied
    // description then fails, so the count reaches 4: two messages from the first OK, one from the
    // quote and this one.
    TypeInto(f, "txtSpecies", " ");  // a blank is a species
    f.txtDescription->clear();
    Click(f, "cmdOK");
    EXPECT_EQ(boxes_.Count(), 4u);
    EXPECT_EQ(boxes_.Last().prompt, "Description name not entered");
    EXPECT_TRUE(f.isVisible());
    f.txtDescription->setPlainText(QStringLiteral("Bottom trawl\nsouth coast"));
    Click(f, "cmdOK");
  });
  // The species and description both changed from nothing, so Show returns 2.
  EXPECT_EQ(fishery_.Show(), 2);
  EXPECT_EQ(fishery_.Species(), " ");
  // Lines are held as the parameter file keeps them.
  EXPECT_EQ(fishery_.Description(), "Bottom trawl\r\nsouth coast");
}

// The stored CR-LF description appears in the box with a plain line break. An OK with no edit
// counts as unchanged and returns 3. A change in letter case alone counts as a change and returns
// 2, and neither OK shows a message.
TEST_F(FisheryDialog, UnchangedTextsAreNotAChangeButACaseChangeIs) {
  fishery_.Species("Sole");
  fishery_.Description("Beam trawl\r\nNorth Sea");
  OnDialog<frmFishery>([](frmFishery& f) {
    EXPECT_EQ(f.txtSpecies->text(), QStringLiteral("Sole"));
    EXPECT_EQ(f.txtDescription->toPlainText(), QStringLiteral("Beam trawl\nNorth Sea"));
    Click(f, "cmdOK");
  });
  EXPECT_EQ(fishery_.Show(), 3);
  OnDialog<frmFishery>([](frmFishery& f) {
    TypeInto(f, "txtSpecies", "sole");
    Click(f, "cmdOK");
  });
  EXPECT_EQ(fishery_.Show(), 2);
  EXPECT_EQ(fishery_.Species(), "sole");
  EXPECT_EQ(boxes_.Count(), 0u);
}

// When the description box takes focus, the caret moves to the end of "Gillnet", position 7, and
// nothing is selected.
TEST_F(FisheryDialog, EnteringTheDescriptionPutsTheCaretAtItsEnd) {
  fishery_.Description("Gillnet");
  OnDialog<frmFishery>([](frmFishery& f) {
    f.txtDescription->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.txtDescription->textCursor().position(), 7);
    EXPECT_FALSE(f.txtDescription->textCursor().hasSelection());
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(fishery_.Show(), 0);
}

// Each way of leaving (Cancel, the close box and Escape) returns 0 and discards the typed
// "Haddock". The object stays incomplete because no description was ever set.
TEST_F(FisheryDialog, LeavingWithoutOkKeepsBothTexts) {
  fishery_.Species("Cod");
  for (Leave how : {Leave::Cancel, Leave::CloseBox, Leave::Escape}) {
    OnDialog<frmFishery>([how](frmFishery& f) {
      TypeInto(f, "txtSpecies", "Haddock");
      testsupport::LeaveWithout(f, how);
      EXPECT_FALSE(f.mblnOK);
    });
    EXPECT_EQ(fishery_.Show(), 0);
  }
  EXPECT_EQ(fishery_.Species(), "Cod");
  EXPECT_FALSE(fishery_.AllPropertiesEntered());
}

// The help seam records one request per help click. Cancel then closes the dialog without changing
// anything.
TEST_F(FisheryDialog, HelpOpensItsTopic) {
  testsupport::HelpRequests help;
  OnDialog<frmFishery>([](frmFishery& f) {
    Click(f, "cmdHelp");
    Click(f, "cmdCancel");
  });
  fishery_.Show();
  ASSERT_EQ(help.Shown().size(), 1u);
  EXPECT_EQ(help.Shown()[0].context, 10400);
  EXPECT_EQ(help.Shown()[0].helpFile, "orvanta_sw.hlp");
}

}  // namespace
