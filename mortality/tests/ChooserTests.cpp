/*
 * Drives the natural-mortality chooser through dialog handlers registered with OnDialog before the
 * call that opens those dialogs, and checks the codes that ShowChooserForm and Show return. The
 * fixture clears every entry, then gives the fixed and Pauly methods complete values, so only the
 * method type starts unentered. The cases cover an empty choice, an unknown type, an unchanged
 * confirmation and a double click. They also cover the rollback when a method's dialog is
 * cancelled.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "LogFixture.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "mortality/frmFixedNaturalMortality.h"
#include "mortality/frmNaturalMortality.h"
#include "mortality/frmPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "testsupport/DialogDriver.h"

namespace {

using testsupport::Click;
using testsupport::OnDialog;

// Sets the row directly rather than clicking it, then presses OK.
void Choose(frmNaturalMortality& f, int row) {
  f.lstMortalityTypes->setCurrentRow(row);
  Click(f, "cmdOK");
}

class Chooser : public mortalitytests::LogFixture {
 protected:
  Chooser() {
    m_.SetNothingEntered();
    m_.FixedNaturalMortality()->FixedM()->Value(0.2);
    auto& pauly = *m_.PaulyNaturalMortality();
    pauly.Temperature()->Value(4);
    pauly.Linfinity()->Value(50);
    pauly.K()->Value(0.5);
  }

  clsNaturalMortality m_;
};

TEST_F(Chooser, ListsTheMethodsAndInsistsOnAChoice) {
  OnDialog<frmNaturalMortality>([this](frmNaturalMortality& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Natural mortality");
    ASSERT_EQ(f.lstMortalityTypes->count(), 2);
    EXPECT_EQ(f.lstMortalityTypes->item(0)->text().toStdString(), "Fixed natural mortality");
    EXPECT_EQ(f.lstMortalityTypes->item(1)->text().toStdString(), "Pauly's natural mortality");
    EXPECT_TRUE(f.lstMortalityTypes->selectedItems().isEmpty());
    // With no row selected, OK shows one box and leaves the dialog open.
    Click(f, "cmdOK");
    ASSERT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(boxes_.Last().prompt, "A mortality type was not selected");
    EXPECT_EQ(boxes_.Last().title, "Input entry error");
    EXPECT_EQ(boxes_.Last().buttons, 48);
    EXPECT_TRUE(f.isVisible());
    Click(f, "cmdCancel");
    EXPECT_FALSE(f.mblnOK);
  });
  // The cancelled chooser returns 0 and leaves the type at mrtMTNone.
  EXPECT_EQ(m_.Show(), 0);
  EXPECT_EQ(m_.MortalityType(), mrtMTNone);
}

TEST_F(Chooser, AnUnknownTypeIsLoggedAndSelectsNothing) {
  frmNaturalMortality f;
  f.MortalityType(static_cast<NaturalMortalityTypes>(5));
  EXPECT_TRUE(f.lstMortalityTypes->selectedItems().isEmpty());
  // An unknown type leaves type_ at its previous value, here the default.
  EXPECT_EQ(f.MortalityType(), mrtMTNone);
  EXPECT_TRUE(Logged(" 2262 Pelagon ErrorAn invalid mortality type has been selected"));
  EXPECT_TRUE(Logged("PROPERTY LET MortalityType of frmNaturalMortality (Dramsel.dll)"));
}

TEST_F(Chooser, ConfirmingTheSelectedCompleteMethodUnchangedIsNotChanged) {
  m_.MortalityType(mrtMTPauly);
  OnDialog<frmNaturalMortality>([](frmNaturalMortality& f) {
    ASSERT_EQ(f.lstMortalityTypes->selectedItems().size(), 1);
    // The entered Pauly type preselects its row, row 1.
    EXPECT_EQ(f.lstMortalityTypes->currentRow(), 1);
    Click(f, "cmdOK");
    EXPECT_EQ(f.MortalityType(), mrtMTPauly);
  });
  OnDialog<frmPaulyNaturalMortality>([](frmPaulyNaturalMortality& f) { Click(f, "cmdOK"); });
  // The chooser's 3 and the method dialog's 3 combine to 3.
  EXPECT_EQ(m_.ShowChooserForm(), 3);
}

TEST_F(Chooser, ADoubleClickChoosesAndGoesOnToTheMethodsDialog) {
  OnDialog<frmNaturalMortality>([](frmNaturalMortality& f) {
    QListWidget& list = *f.lstMortalityTypes;
    const QPoint at = list.visualItemRect(list.item(0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    // The first click selects the row, and the double click then chooses it and runs OK.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(f.mblnOK);
    EXPECT_EQ(f.MortalityType(), mrtMTFixed);
  });
  OnDialog<frmFixedNaturalMortality>([](frmFixedNaturalMortality& f) { Click(f, "cmdOK"); });
  // The type was not entered, so the chooser gives 2, and the fixed dialog's 3 cannot lower it.
  EXPECT_EQ(m_.Show(), 2);
  EXPECT_EQ(m_.MortalityType(), mrtMTFixed);
  EXPECT_EQ(m_.Mortality(), 0.2);
}

TEST_F(Chooser, ShowOpensOnlyTheSelectedMethodsDialog) {
  m_.MortalityType(mrtMTFixed);
  OnDialog<frmFixedNaturalMortality>([](frmFixedNaturalMortality& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(m_.Show(), 3);
}

// Cancelling the method's dialog undoes the choice too, so "cancelled" means nothing changed.
TEST_F(Chooser, CancellingTheMethodsDialogRestoresTheFormerType) {
  const struct {
    bool entered;
    NaturalMortalityTypes before;
  } cases[] = {{true, mrtMTFixed}, {true, mrtMTNone}, {false, mrtMTFixed}};
  for (const auto& c : cases) {
    m_.MortalityType(c.before);
    if (!c.entered) m_.SetNothingEntered();
    OnDialog<frmNaturalMortality>([](frmNaturalMortality& f) { Choose(f, 1); });
    OnDialog<frmPaulyNaturalMortality>([](frmPaulyNaturalMortality& f) {
      testsupport::Type(f.ctrTemperature, "30");
      Click(f, "cmdCancel");
    });
    EXPECT_EQ(m_.ShowChooserForm(), 0);
    EXPECT_EQ(m_.MortalityType(), c.entered ? c.before : mrtMTNone);
    // The cancelled Pauly dialog never wrote back the typed 30.
    EXPECT_EQ(m_.PaulyNaturalMortality()->Temperature()->Mean(), 4);
  }
  // The fixed rate is still the current method once its type is entered again.
  m_.MortalityType(mrtMTFixed);
  EXPECT_EQ(m_.AsFixed().Name(), "clsFixedNaturalMortality");
  // No step of ShowChooserForm logged an error.
  EXPECT_EQ(Count("of clsNaturalMortality"), 0) << Log();
}

TEST_F(Chooser, HelpOpensItsTopic) {
  testsupport::HelpRequests help;
  OnDialog<frmNaturalMortality>([](frmNaturalMortality& f) {
    Click(f, "cmdHelp");
    Click(f, "cmdCancel");
  });
  m_.Show();
  ASSERT_EQ(help.Shown().size(), 1u);
  // This is the chooser's kHelpContext.
  EXPECT_EQ(help.Shown()[0].context, 10501);
}

}  // namespace
