/*
 * Tests the fishing chooser frmFishing and the constant-F dialog frmConstantFishing, alone and
 * through Show on clsFishing and clsConstantFishing. clsFishing::Show opens the chooser first and,
 * only after OK, the chosen strategy's dialog. Scripts for both are queued with OnDialog before
 * Show. Show gives 0 when either dialog is left without OK, 2 when OK changed a value and 3 when
 * it changed none. Screenshots go to TOLVANE_SCREENSHOT_DIR.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "errors/RaisedError.h"
#include "fishing/clsConstantFishing.h"
#include "fishing/clsFishing.h"
#include "fishing/frmConstantFishing.h"
#include "fishing/frmFishing.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Raised.h"
#include "testsupport/Screenshot.h"

namespace {

using testsupport::Click;
using testsupport::Leave;
using testsupport::OnDialog;
using testsupport::TypeInto;

// These are the three ways to leave a dialog without OK. After each, Show must give 0.
constexpr Leave kLeaves[] = {Leave::Cancel, Leave::CloseBox, Leave::Escape};

// Selects a row and then presses OK, as a user would.
void Choose(frmFishing& f, int row) {
  f.lstMortalityTypes->setCurrentRow(row);
  Click(f, "cmdOK");
}

void EnterF(frmConstantFishing& f, const char* text) {
  TypeInto(f, "txtConstantF", text);
  Click(f, "cmdOK");
}

// The one list entry carries the mortality type 1 as its user data. The tooltips hold numbers in
// place of help text.
TEST(FishingChooser, OneEntryAndTheDesignedTextsWhereTheTableHasNone) {
  frmFishing f;
  EXPECT_EQ(f.windowTitle().toStdString(), "Fishing Mortality");
  ASSERT_EQ(f.lstMortalityTypes->count(), 1);
  EXPECT_EQ(f.lstMortalityTypes->item(0)->text().toStdString(), "Constant fishing mortality");
  EXPECT_EQ(f.lstMortalityTypes->item(0)->data(Qt::UserRole).toInt(), 1);
  EXPECT_EQ(f.lstMortalityTypes->toolTip().toStdString(), "10100");
  EXPECT_EQ(f.cmdOK->text().toStdString(), "OK");
  EXPECT_EQ(f.cmdOK->toolTip().toStdString(), "1050");
  EXPECT_EQ(f.cmdHelp->toolTip().toStdString(), "1052");
  EXPECT_TRUE(f.cmdOK->isDefault());
  EXPECT_FALSE(f.cmdHelp->isEnabled());
  EXPECT_FALSE(f.mblnOK);
}

TEST(FishingChooser, TypeSettingSelectsOrRefuses) {
  frmFishing f;
  // Type 0 clears the selection, type 2 is refused with a raised error, and type 1 selects row 0.
  f.MortalityType(0);
  EXPECT_TRUE(f.lstMortalityTypes->selectedItems().isEmpty());
  EXPECT_EQ(f.MortalityType(), 0);
  try {
    f.MortalityType(2);
    ADD_FAILURE() << "type 2 accepted";
  } catch (const RaisedError& error) {
    EXPECT_EQ(error.Number(), -2147219199L);
    EXPECT_EQ(error.Source(), "frmFishing");
    EXPECT_EQ(error.Description(), "An invalid fishing mortality type has been selected");
  }
  f.MortalityType(1);
  EXPECT_EQ(f.lstMortalityTypes->currentRow(), 0);
  EXPECT_EQ(f.MortalityType(), 1);
}

TEST(FishingChooser, OkNeedsASelectionAndADoubleClickIsOk) {
  testsupport::MessageBoxes boxes;
  // OK with no selection shows a box with button flags 48 and leaves the dialog open. A
  // double-click on the entry then counts as OK and sets type 1.
  OnDialog<frmFishing>([&](frmFishing& f) {
    Click(f, "cmdOK");
    ASSERT_EQ(boxes.Count(), 1u);
    // The error service's box wraps the text.
    EXPECT_EQ(boxes.Last().prompt.rfind("A fishing mortality type was not selected", 0), 0u);
    EXPECT_EQ(boxes.Last().buttons, 48);
    EXPECT_NE(boxes.Last().title.find("frmFishing"), std::string::npos);
    EXPECT_TRUE(f.isVisible());
    QListWidgetItem* entry = f.lstMortalityTypes->item(0);
    Q_EMIT f.lstMortalityTypes->itemDoubleClicked(entry);
    EXPECT_TRUE(f.mblnOK);
    EXPECT_EQ(f.MortalityType(), 1);
  });
  // The constant dialog is cancelled, so Show gives 0 even though the chooser was accepted.
  OnDialog<frmConstantFishing>([](frmConstantFishing& f) { Click(f, "cmdCancel"); });
  clsFishing fishing;
  EXPECT_EQ(fishing.Show(), 0);
}

TEST(ConstantFishingDialog, AcceptsZeroToHundredAndRefusesTheRest) {
  // These are just outside each bound, empty, or not a number.
  for (const char* text : {"-0.001", "100.0001", "", "F"}) {
    // Each case counts its own boxes.
    testsupport::MessageBoxes boxes;
    OnDialog<frmConstantFishing>([&](frmConstantFishing& f) {
      EnterF(f, text);
      ASSERT_EQ(boxes.Count(), 1u) << text;
      EXPECT_EQ(boxes.Last().prompt, "F must be a number such that 0 <= F <= 100");
      EXPECT_EQ(boxes.Last().title, "Input entry error");
      EXPECT_TRUE(f.txtConstantF->hasFocus());
      // The whole text is selected, so retyping replaces it.
      EXPECT_EQ(f.txtConstantF->selectedText(), f.txtConstantF->text());
      EXPECT_FALSE(f.mblnOK);
      Click(f, "cmdCancel");
    });
    clsConstantFishing constant;
    EXPECT_EQ(constant.Show(), 0) << text;
    EXPECT_FALSE(constant.AllPropertiesEntered());
  }
  testsupport::MessageBoxes boxes;
  // Both bounds, 0 and 100, are accepted without a box.
  for (const auto& [text, f] : {std::pair{"0", 0.0}, std::pair{"100", 100.0}}) {
    OnDialog<frmConstantFishing>([text = text](frmConstantFishing& form) { EnterF(form, text); });
    clsConstantFishing constant;
    EXPECT_EQ(constant.Show(), 2) << text;
    EXPECT_EQ(constant.FishingMortality(), f);
  }
  EXPECT_EQ(boxes.Count(), 0u);
}

TEST(ConstantFishingDialog, ResultsOfShow) {
  clsConstantFishing constant;
  // Never entered: OK with the F it holds is still an entry.
  OnDialog<frmConstantFishing>([](frmConstantFishing& f) {
    EXPECT_TRUE(f.txtConstantF->text().isEmpty());
    EnterF(f, "0");
  });
  EXPECT_EQ(constant.Show(), 2);
  EXPECT_TRUE(constant.AllPropertiesEntered());

  // The box shows 0.3, but OK without typing keeps the stored double and does not read back 0.3,
  // so Show gives 3.
  constant.F(0.1 + 0.2);  // no exact 15-digit form
  OnDialog<frmConstantFishing>([](frmConstantFishing& f) {
    EXPECT_EQ(f.txtConstantF->text().toStdString(), "0.3");
    Click(f, "cmdOK");
  });
  EXPECT_EQ(constant.Show(), 3);
  EXPECT_EQ(constant.F(), 0.1 + 0.2);

  OnDialog<frmConstantFishing>([](frmConstantFishing& f) { EnterF(f, "0.5"); });
  EXPECT_EQ(constant.Show(), 2);
  EXPECT_EQ(constant.F(), 0.5);

  // A cleared entry is entered again by OK.
  constant.SetNothingEntered();
  OnDialog<frmConstantFishing>([](frmConstantFishing& f) { EnterF(f, "0.5"); });
  EXPECT_EQ(constant.Show(), 2);
  EXPECT_TRUE(constant.AllPropertiesEntered());

  // Typing 0.9 and leaving without OK keeps the stored 0.5.
  for (Leave how : kLeaves) {
    OnDialog<frmConstantFishing>([how](frmConstantFishing& f) {
      TypeInto(f, "txtConstantF", "0.9");
      testsupport::LeaveWithout(f, how);
      EXPECT_FALSE(f.mblnOK);
    });
    EXPECT_EQ(constant.Show(), 0);
    EXPECT_EQ(constant.F(), 0.5);
  }
}

class FishingShow : public ::testing::Test {
 protected:
  // The fixture starts at type 1 with F 0.3, so the chooser opens on row 0.
  FishingShow() {
    fishing_.MortalityType(1);
    fishing_.AsConstant().F(0.3);
  }
  clsFishing fishing_;
};

TEST_F(FishingShow, ChooserThenTheStrategysDialog) {
  for (Leave how : kLeaves) {
    OnDialog<frmFishing>([how](frmFishing& f) {
      EXPECT_EQ(f.lstMortalityTypes->currentRow(), 0);
      testsupport::LeaveWithout(f, how);
      EXPECT_FALSE(f.mblnOK);
    });
    EXPECT_EQ(fishing_.Show(), 0);
  }
  // OK in both dialogs with nothing changed gives 3.
  OnDialog<frmFishing>([](frmFishing& f) { Click(f, "cmdOK"); });
  OnDialog<frmConstantFishing>([](frmConstantFishing& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(fishing_.Show(), 3);

  // Accepting the chooser but cancelling the strategy dialog still gives 0.
  OnDialog<frmFishing>([](frmFishing& f) { Click(f, "cmdOK"); });
  OnDialog<frmConstantFishing>([](frmConstantFishing& f) { Click(f, "cmdCancel"); });
  EXPECT_EQ(fishing_.Show(), 0);

  OnDialog<frmFishing>([](frmFishing& f) { Click(f, "cmdOK"); });
  OnDialog<frmConstantFishing>([](frmConstantFishing& f) { EnterF(f, "0.6"); });
  EXPECT_EQ(fishing_.Show(), 2);
  EXPECT_EQ(fishing_.FishingMortality(), 0.6);
}

TEST(FishingShowNew, CancellingTheStrategysDialogKeepsTheOldTypeAndStrategy) {
  clsFishing fishing;
  // On a new object, cancelling the strategy dialog leaves type 0 and no strategy. AsConstant then
  // raises the not-valid error.
  OnDialog<frmFishing>([](frmFishing& f) { Choose(f, 0); });
  OnDialog<frmConstantFishing>([](frmConstantFishing& f) { Click(f, "cmdCancel"); });
  EXPECT_EQ(fishing.Show(), 0);
  EXPECT_EQ(fishing.MortalityType(), 0);
  EXPECT_FALSE(fishing.AllPropertiesEntered());
  EXPECT_EQ(testsupport::RaisedBy([&] { fishing.AsConstant().F(); }).number,
            ObjectErrorBase + 2308);

  OnDialog<frmFishing>([](frmFishing& f) { Choose(f, 0); });
  OnDialog<frmConstantFishing>([](frmConstantFishing& f) { EnterF(f, "0.2"); });
  EXPECT_EQ(fishing.Show(), 2);
  EXPECT_EQ(fishing.MortalityType(), 1);
  EXPECT_TRUE(fishing.AllPropertiesEntered());
  EXPECT_EQ(fishing.FishingMortality(), 0.2);
}

TEST(FishingDialogs, RenderToPng) {
  const QString folder = QStringLiteral(TOLVANE_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  testsupport::MessageBoxes boxes;
  clsFishing fishing;
  OnDialog<frmFishing>([&](frmFishing& f) {
    EXPECT_TRUE(testsupport::Grab(f).save(folder + QStringLiteral("/frmFishing.png")));
    Choose(f, 0);
  });
  OnDialog<frmConstantFishing>([&](frmConstantFishing& f) {
    EXPECT_TRUE(testsupport::Grab(f).save(folder + QStringLiteral("/frmConstantFishing.png")));
    // "abc" is refused with a captured box and the dialog stays open, so the screenshot shows the
    // refused entry. The next entry, 0.35, then closes it.
    EnterF(f, "abc");
    EXPECT_TRUE(
        testsupport::Grab(f).save(folder + QStringLiteral("/frmConstantFishingInvalid.png")));
    EnterF(f, "0.35");
  });
  EXPECT_EQ(fishing.Show(), 2);
  OnDialog<frmFishing>([&](frmFishing& f) {
    EXPECT_TRUE(testsupport::Grab(f).save(folder + QStringLiteral("/frmFishingSelected.png")));
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(fishing.Show(), 0);
}

}  // namespace
