/*
 * Tests the fixed-rate and Pauly dialogs through the Show of their components, with handlers
 * registered with OnDialog before each Show. The fixed cases check the exclusive limits, the codes
 * 2, 3 and 0, and that leaving without OK stores nothing. The Pauly fixture shares its Linfinity
 * and K objects with the component. The tests can then check that Show neither replaces nor
 * changes them while the typed temperature drives the rate in the status bar.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <memory>

#include "LogFixture.h"
#include "mortality/clsFixedNaturalMortality.h"
#include "mortality/clsPaulyNaturalMortality.h"
#include "mortality/frmFixedNaturalMortality.h"
#include "mortality/frmPaulyNaturalMortality.h"
#include "parameters/clsDualval.h"
#include "testsupport/DialogDriver.h"

namespace {

using testsupport::Click;
using testsupport::Leave;
using testsupport::OnDialog;
using testsupport::Type;

class FixedDialog : public mortalitytests::LogFixture {
 protected:
  clsFixedNaturalMortality fixed_;
};

TEST_F(FixedDialog, RefusesTheLimitsThemselvesAndStoresAnAcceptedRate) {
  OnDialog<frmFixedNaturalMortality>([this](frmFixedNaturalMortality& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Enter natural mortality rate");
    EXPECT_EQ(f.ctrFixedM->fraParameter->title().toStdString(), "Natural mortality rate");
    // The two limits themselves and a non-number each give a box and keep the dialog open.
    for (const char* refused : {"0.0001", "100", "x"}) {
      Type(f.ctrFixedM, refused);
      Click(f, "cmdOK");
      EXPECT_TRUE(f.isVisible()) << refused;
      EXPECT_FALSE(f.mblnOK);
    }
    EXPECT_EQ(boxes_.Count(), 3u);
    Type(f.ctrFixedM, "99.9");
    // 99.9 lies inside the upper limit, so the check passes.
    EXPECT_TRUE(f.IsFixedMValid());
    Type(f.ctrFixedM, "0.00011");
    Click(f, "cmdOK");
    EXPECT_TRUE(f.isHidden());
  });
  // Never entered before: altered.
  EXPECT_EQ(fixed_.Show(), 2);
  EXPECT_EQ(fixed_.Mortality(), 0.00011);
  OnDialog<frmFixedNaturalMortality>([](frmFixedNaturalMortality& f) { Click(f, "cmdOK"); });
  // The rate entered before and confirmed unchanged gives 3.
  EXPECT_EQ(fixed_.Show(), 3);
}

TEST_F(FixedDialog, OkWithoutChangeOnARateNeverEnteredIsAltered) {
  fixed_.SetNothingEntered();
  fixed_.FixedM()->Mean(0.2);  // exact or uncertain never chosen
  ASSERT_FALSE(fixed_.AllPropertiesEntered());
  OnDialog<frmFixedNaturalMortality>([](frmFixedNaturalMortality& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(fixed_.Show(), 2);
  EXPECT_TRUE(fixed_.AllPropertiesEntered());
}

TEST_F(FixedDialog, LeavingWithoutOkIsCancelledAndStoresNothing) {
  fixed_.FixedM()->Value(0.2);
  // Every way out without OK returns 0 and keeps the stored 0.2.
  for (Leave how : {Leave::Cancel, Leave::CloseBox, Leave::Escape}) {
    OnDialog<frmFixedNaturalMortality>([how](frmFixedNaturalMortality& f) {
      Type(f.ctrFixedM, "0.5");
      testsupport::LeaveWithout(f, how);
      EXPECT_TRUE(f.isHidden());
    });
    EXPECT_EQ(fixed_.Show(), 0);
    EXPECT_EQ(fixed_.Mortality(), 0.2);
  }
}

class PaulyDialog : public mortalitytests::LogFixture {
 protected:
  PaulyDialog() {
    pauly_.Temperature()->Value(4);
    linfinity_->Value(50);
    k_->Value(0.5);
    // The component then holds the fixture's own objects, which the tests compare after Show.
    pauly_.Linfinity(linfinity_);
    pauly_.K(k_);
  }

  clsPaulyNaturalMortality pauly_;
  std::shared_ptr<clsDualval> linfinity_ = std::make_shared<clsDualval>();
  std::shared_ptr<clsDualval> k_ = std::make_shared<clsDualval>();
};

TEST_F(PaulyDialog, ShowsTheRateOfTheTypedTemperature) {
  const struct {
    const char* temperature;
    const char* shown;
  } cases[] = {{"0", "0.795"}, {"-4", "1.035"}, {"-5", "ERROR"}, {"50", "ERROR"},
               {"t", "ERROR"}, {"", "ERROR"},   {"20", "0.849"}};
  OnDialog<frmPaulyNaturalMortality>([&](frmPaulyNaturalMortality& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Enter parameters for Pauly's equation");
    EXPECT_EQ(f.PanelText(1), "Natural mortality rate = ");
    EXPECT_EQ(f.PanelText(2), "0.403");
    EXPECT_TRUE(f.ctrLinfinity->Dimmed());
    EXPECT_TRUE(f.ctrK->Dimmed());
    EXPECT_FALSE(f.ctrTemperature->Dimmed());
    for (const auto& c : cases) {
      Type(f.ctrTemperature, c.temperature);
      EXPECT_EQ(f.PanelText(2), c.shown) << c.temperature;
    }
    // Typing never shows a box; only OK validates with messages.
    EXPECT_EQ(boxes_.Count(), 0u);
    Type(f.ctrTemperature, "50");
    Click(f, "cmdOK");
    EXPECT_EQ(boxes_.Count(), 1u);
    // OK with 50 is refused with one box, and the dialog stays open.
    EXPECT_TRUE(f.isVisible());
    Type(f.ctrTemperature, "20");
    Click(f, "cmdOK");
  });
  // 20 differs from the stored 4, so Show stores it and returns 2.
  EXPECT_EQ(pauly_.Show(), 2);
  EXPECT_EQ(pauly_.Temperature()->Mean(), 20);
  // The growth values are never copied back.
  EXPECT_EQ(pauly_.Linfinity(), linfinity_);
  EXPECT_EQ(linfinity_->Mean(), 50);
  EXPECT_EQ(LogLines(), 0) << Log();
}

TEST_F(PaulyDialog, ResultCodes) {
  OnDialog<frmPaulyNaturalMortality>([](frmPaulyNaturalMortality& f) { Click(f, "cmdOK"); });
  // OK with the copied values unchanged gives 3.
  EXPECT_EQ(pauly_.Show(), 3);
  for (Leave how : {Leave::Cancel, Leave::CloseBox}) {
    OnDialog<frmPaulyNaturalMortality>([how](frmPaulyNaturalMortality& f) {
      Type(f.ctrTemperature, "9");
      testsupport::LeaveWithout(f, how);
    });
    EXPECT_EQ(pauly_.Show(), 0);
    // The typed 9 is discarded each time.
    EXPECT_EQ(pauly_.Temperature()->Mean(), 4);
  }
}

TEST_F(PaulyDialog, AGrowthValueNeverEnteredShowsErrorButOkStillTakesTheTemperature) {
  linfinity_->SetNothingEntered();
  OnDialog<frmPaulyNaturalMortality>([](frmPaulyNaturalMortality& f) {
    EXPECT_TRUE(f.ctrLinfinity->TextMean().empty());
    // The empty Linfinity text cannot parse, so the rate shows "ERROR". OK still passes, since
    // only the temperature is checked.
    EXPECT_EQ(f.PanelText(2), "ERROR");
    Click(f, "cmdOK");
    EXPECT_TRUE(f.isHidden());
  });
  // The component is not complete, so even the unchanged temperature gives 2.
  EXPECT_EQ(pauly_.Show(), 2);

  clsPaulyNaturalMortality empty;
  OnDialog<frmPaulyNaturalMortality>([](frmPaulyNaturalMortality& f) {
    // A component with nothing entered leaves the rate panel empty.
    EXPECT_EQ(f.PanelText(2), "");
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(empty.Show(), 0);
}

TEST_F(PaulyDialog, HelpOpensItsTopicAndReportsAFailure) {
  {
    testsupport::HelpRequests help;
    OnDialog<frmPaulyNaturalMortality>([](frmPaulyNaturalMortality& f) {
      Click(f, "cmdHelp");
      Click(f, "cmdCancel");
    });
    pauly_.Show();
    ASSERT_EQ(help.Shown().size(), 1u);
    EXPECT_EQ(help.Shown()[0].helpFile, "orvanta.hlp");
    EXPECT_EQ(help.Shown()[0].context, 11214);
  }
  // A responder returning false makes showing help fail; the previous responder is kept so it can
  // be put back afterwards.
  auto previous = platform::SetHelpResponder([](const platform::HelpRequest&) { return false; });
  OnDialog<frmFixedNaturalMortality>([](frmFixedNaturalMortality& f) {
    Click(f, "cmdHelp");
    // The failure shows a box but leaves the dialog open.
    EXPECT_TRUE(f.isVisible());
    Click(f, "cmdCancel");
  });
  clsFixedNaturalMortality fixed;
  fixed.Show();
  platform::SetHelpResponder(std::move(previous));
  ASSERT_EQ(boxes_.Count(), 1u);
  // The fixed dialog's own help context appears in the message.
  EXPECT_EQ(boxes_.Last().prompt.rfind("Error displaying help (context 11212)", 0), 0u);
  // The box's title has a fixed width.
  EXPECT_EQ(boxes_.Last().title.rfind("cmdHelp_Click of frmFixedNatural", 0), 0u);
  EXPECT_EQ(boxes_.Last().buttons, 1);
}

}  // namespace
