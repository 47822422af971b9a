/*
 * Drives the three entry-mode stock-recruitment dialogs (Ricker with maximum, Beverton-Holt
 * steepness, constant) and the older constant dialog with scripted typing and clicks. The tests
 * check which box and graph each mode shows, what the preview curves draw, which values OK
 * refuses, and what each relationship's Show returns and stores afterwards. Most tests register a
 * script with OnDialog or OnNextDialog and then call the relationship's Show, which opens the
 * dialog the script runs on. The fixture's message-box recorder counts refusals instead of showing
 * them. As the tests check, Show returns 0 after leaving without OK, 3 after OK with nothing
 * changed, and 2 after OK stores a change.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <cmath>

#include "parameters/clsDualval.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsConstantStandard.h"
#include "recruitment/clsRickerMaximum.h"
#include "recruitment/frmBevHoltSteepness.h"
#include "recruitment/frmConstant.h"
#include "recruitment/frmConstantStandard.h"
#include "recruitment/frmRickerMaximum.h"
#include "recruitment/tests/SRRTestSupport.h"
#include "testsupport/DialogDriver.h"

namespace {

using platform::graphcolor::Blue;
using platform::graphcolor::LightGrey;
using testsupport::Click;
using testsupport::DrawnColor;
using testsupport::DrawnValues;
using testsupport::Leave;
using testsupport::OnDialog;
using testsupport::ShownLabels;
using testsupport::Type;

using Labels = std::vector<std::string>;

// Starts each relationship with values in place. The Ricker one is in SSB0 mode and has a
// nine-digit R0, so the dialog's rounding shows. The steepness and constant ones are in R0 mode
// with an R0 of five million, which the dialogs show as 5.
class EntryModeDialogs : public srrtest::Logged {
 protected:
  EntryModeDialogs() {
    ricker_.Maximum()->Value(0.5);
    ricker_.SSB0()->Value(1000);
    ricker_.R0()->Value(123456789);
    ricker_.SSB0orR0(srEnterSSB0);
    steep_.Steepness()->Value(0.7);
    steep_.R0()->Value(5e6);
    steep_.SSB0orR0(srEnterR0);
    constant_.R0()->Value(5e6);
    constant_.SSB0orR0(srEnterR0);
  }

  // Captures every message box so that tests can count refusals without a window appearing.
  testsupport::MessageBoxes boxes_;
  clsRickerMaximum ricker_;
  clsBevHoltSteepness steep_;
  clsConstantStandard constant_;
};

// Each dialog opens in the mode its relationship stores and shows only that mode's box and graph.
// R0 is shown divided by a million, so 123456789 appears as 123.45679, eight significant digits.
TEST_F(EntryModeDialogs, OpenInTheStoredModeWithRZeroInMillions) {
  OnDialog<frmRickerMaximum>([](frmRickerMaximum& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Enter parameters for Ricker SRR (with maximum)");
    EXPECT_EQ(f.SSB0orR0(), srEnterSSB0);
    EXPECT_TRUE(f.ctrSSB0->isVisible());
    EXPECT_FALSE(f.ctrR0->isVisible());
    EXPECT_TRUE(f.fraGraphSSB0->isVisible());
    EXPECT_FALSE(f.fraGraphR0->isVisible());
    EXPECT_EQ(f.ctrR0->TextMean(), "123.45679");
    EXPECT_EQ(f.ctrMaximum->fraParameter->title().toStdString(), "Maximum (Ricker Maximum)");
    EXPECT_EQ(f.ctrR0->fraParameter->title().toStdString(), "R0 (millions) (Ricker Maximum)");
    EXPECT_EQ(f.gphRickerMaximumSSB0->BottomTitle(), "SSB (tons)");
    EXPECT_EQ(f.gphRickerMaximumR0->LeftTitle(), "Recruits (millions)");
    EXPECT_EQ(f.cmdSSB0orR0->toolTip().toStdString(), "Switch data entry modes");
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(ricker_.Show(), 0);
  // The round trip leaves R0 rounded to 8 significant digits in millions.
  EXPECT_EQ(ricker_.R0()->Mean(), 123456790);
  OnDialog<frmBevHoltSteepness>([](frmBevHoltSteepness& f) {
    EXPECT_EQ(f.SSB0orR0(), srEnterR0);
    EXPECT_TRUE(f.ctrR0->isVisible());
    EXPECT_TRUE(f.fraGraphR0->isVisible());
    EXPECT_EQ(f.ctrR0->TextMean(), "5");
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(steep_.Show(), 0);
  EXPECT_EQ(steep_.R0()->Mean(), 5e6);
}

// Writing srNothingChosen falls back to SSB0 mode. Any other value outside the known modes is
// stored as given but leaves the shown box as it was. With such a mode nothing is drawn and OK
// refuses to close.
TEST_F(EntryModeDialogs, WritingTheModeShowsItsBoxAndOddModesChangeNothing) {
  frmRickerMaximum f;
  f.show();
  f.SSB0orR0(srNothingChosen);
  EXPECT_EQ(f.SSB0orR0(), srEnterSSB0);
  EXPECT_TRUE(f.ctrSSB0->isVisible());
  f.SSB0orR0(srEnterR0);
  EXPECT_TRUE(f.ctrR0->isVisible());
  EXPECT_FALSE(f.ctrSSB0->isVisible());
  for (int odd : {3, -1}) {
    f.SSB0orR0(static_cast<SSB0orR0Type>(odd));
    EXPECT_EQ(f.SSB0orR0(), odd);
    EXPECT_TRUE(f.ctrR0->isVisible());
    // Sums the draws on both graphs so the loop can check that DrawGraph, Apply, the switch button
    // and OK add none.
    const int draws = f.gphRickerMaximumR0->DrawCount() + f.gphRickerMaximumSSB0->DrawCount();
    f.DrawGraph();
    Click(f, "cmdApply");
    Click(f, "cmdSSB0orR0");  // only redraws, and draws nothing
    Click(f, "cmdOK");
    EXPECT_EQ(f.SSB0orR0(), odd);
    EXPECT_FALSE(f.mblnOK);
    EXPECT_EQ(f.gphRickerMaximumR0->DrawCount() + f.gphRickerMaximumSSB0->DrawCount(), draws);
  }
  // An odd mode reaching DrawGraph is written to the log, not shown in a box, as the zero box
  // count confirms.
  EXPECT_TRUE(
      Logs("100 No choice has been made in SUB DrawGraph of frmRickerMaximum (Varnik.dll)"));
  EXPECT_EQ(boxes_.Count(), 0u);
}

// The labels are six even ticks from 0 to SSB0. They are whole numbers for a large SSB0 (12345 / 5
// = 2469) and have one decimal for a small one.
TEST_F(EntryModeDialogs, RickerPreviewsPeakAtTheMaximumAndSSB0LabelsShowTheirValues) {
  const struct {
    const char* ssb0;
    Labels labels;
  } cases[] = {
      {"12345", {"0", "2469", "4938", "7407", "9876", "12345"}},
      {"1000", {"0", "200", "400", "600", "800", "1000"}},
      {"0.5", {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5"}},
  };
  // Maximum 0.5: the peak at half of SSB0 is 0.5 e^((1 - 0.5) / 0.5) = e / 2 times R0.
  const double peak = std::exp(1.0) / 2;
  OnDialog<frmRickerMaximum>([&](frmRickerMaximum& f) {
    const platform::GraphControl& graph = *f.gphRickerMaximumSSB0;
    for (const auto& c : cases) {
      Type(f.ctrSSB0, c.ssb0);
      // With 251 points from 0 to SSB0, index 125 sits at half of SSB0 and the last point is SSB0,
      // where the curve relative to R0 is 1.
      EXPECT_EQ(graph.Drawn().NumPoints(), 251);
      EXPECT_EQ(ShownLabels(graph), c.labels) << c.ssb0;
      EXPECT_NEAR(DrawnValues(graph)[125], peak, 1e-6) << c.ssb0;
      EXPECT_NEAR(DrawnValues(graph).back(), 1, 1e-5) << c.ssb0;
    }
    // In R0 mode the graph is in millions, so the same shape is scaled by the shown R0 of
    // 123.45679.
    Click(f, "cmdSSB0orR0");
    const platform::GraphControl& r0 = *f.gphRickerMaximumR0;
    EXPECT_NEAR(DrawnValues(r0)[125], 123.45679 * peak, 1e-4);
    EXPECT_NEAR(DrawnValues(r0).back(), 123.45679, 1e-4);
    Click(f, "cmdCancel");
  });
  ricker_.Show();
}

// For steepness strictly between 0.2 and 1, point 50 of 251 lies a fifth of the way to SSB0. There
// the R0 graph (in millions, R0 = 5) gives h times 5, and the SSB0 graph gives h relative to R0.
// Both end at R0.
TEST_F(EntryModeDialogs, SteepnessPreviewsGiveHAtAFifthOfSSB0ForEveryShapeThatGivesACurve) {
  OnDialog<frmBevHoltSteepness>([&](frmBevHoltSteepness& f) {
    const platform::GraphControl& graph = *f.gphBevertonHoltSteepnessR0;
    const platform::GraphControl& relative = *f.gphBevertonHoltSteepnessSSB0;
    Type(f.ctrSSB0, "1000");  // hidden until the switch
    for (const char* h : {"0.21", "0.5", "0.99"}) {
      Type(f.ctrSteepness, h);
      EXPECT_EQ(DrawnColor(graph), Blue) << h;
      EXPECT_EQ(ShownLabels(graph), (Labels{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}));
      EXPECT_NEAR(DrawnValues(graph).back(), 5, 1e-5) << h;
      // h R0 at a fifth of SSB0
      EXPECT_NEAR(DrawnValues(graph)[50], 5 * std::stod(h), 1e-4) << h;
      Click(f, "cmdSSB0orR0");
      EXPECT_NEAR(DrawnValues(relative)[50], std::stod(h), 1e-5) << h;
      EXPECT_NEAR(DrawnValues(relative).back(), 1, 1e-5) << h;
      Click(f, "cmdSSB0orR0");
    }
    // At either limit no curve is drawn in colour, and OK refuses with one box each, giving the
    // two boxes counted afterwards.
    for (const char* h : {"0.2", "1"}) {
      Type(f.ctrSteepness, h);
      EXPECT_EQ(DrawnColor(graph), LightGrey) << h;
      Click(f, "cmdOK");  // the limits refuse it too
      EXPECT_FALSE(f.mblnOK) << h;
    }
    Click(f, "cmdCancel");
  });
  steep_.Show();
  EXPECT_EQ(boxes_.Count(), 2u);
}

// A maximum of 0.1 or 1 still draws a blue curve, but OK refuses it with a box. After cancelling,
// the stored maximum is still 0.5.
TEST_F(EntryModeDialogs, AMaximumOnItsLimitDrawsButIsRefused) {
  OnDialog<frmRickerMaximum>([&](frmRickerMaximum& f) {
    for (const char* m : {"0.1", "1"}) {
      Type(f.ctrMaximum, m);
      EXPECT_EQ(DrawnColor(*f.gphRickerMaximumSSB0), Blue) << m;
      Click(f, "cmdOK");
      EXPECT_FALSE(f.mblnOK) << m;
    }
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(ricker_.Show(), 0);
  EXPECT_EQ(boxes_.Count(), 2u);
  EXPECT_EQ(ricker_.Maximum()->Mean(), 0.5);
}

// Text that is no number keeps the last curve, greyed, and the frame stays shown. Emptying the box
// then draws nothing more, and no box appears.
TEST_F(EntryModeDialogs, ATextThatIsNoNumberGreysTheCurveOfItsMode) {
  OnDialog<frmRickerMaximum>([&](frmRickerMaximum& f) {
    const platform::GraphControl& graph = *f.gphRickerMaximumSSB0;
    const std::vector<float> last = DrawnValues(graph);
    Type(f.ctrSSB0, "much");
    EXPECT_EQ(DrawnColor(graph), LightGrey);
    EXPECT_EQ(DrawnValues(graph), last);
    EXPECT_TRUE(f.fraGraphSSB0->isVisible());
    const int draws = graph.DrawCount();
    Type(f.ctrSSB0, "");
    EXPECT_EQ(graph.DrawCount(), draws);
    Click(f, "cmdCancel");
  });
  ricker_.Show();
  EXPECT_EQ(boxes_.Count(), 0u);
}

// The preview is six equal points: 5, R0 in millions, on a value axis fixed at 6 (1.2 times the
// line). In SSB0 mode the points are 1 relative to R0, on an axis topped at 1.2. The SSB0 labels
// round 1234 / 5 = 246.8 to 247.
TEST_F(EntryModeDialogs, ConstantPreviewIsAFlatLineOnAFixedAxis) {
  OnDialog<frmConstantStandard>([&](frmConstantStandard& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Enter parameters for constant SRR");
    // The constant dialog has no shape parameter box.
    EXPECT_EQ(f.ctrShape, nullptr);
    const platform::GraphControl& r0 = *f.gphGraphR0;
    EXPECT_EQ(DrawnValues(r0), std::vector<float>(6, 5.0f));
    EXPECT_EQ(ShownLabels(r0), (Labels{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}));
    EXPECT_TRUE(r0.Drawn().fixedValueAxis);
    EXPECT_NEAR(r0.Drawn().valueAxis.maximum, 6, 1e-12);
    EXPECT_EQ(r0.Drawn().valueAxis.divisions, 6);
    Click(f, "cmdSSB0orR0");
    Type(f.ctrSSB0, "1234");
    const platform::GraphControl& ssb0 = *f.gphGraphSSB0;
    EXPECT_EQ(DrawnValues(ssb0), std::vector<float>(6, 1.0f));
    EXPECT_EQ(ShownLabels(ssb0), (Labels{"0", "247", "494", "740", "987", "1234"}));
    EXPECT_NEAR(ssb0.Drawn().valueAxis.maximum, 1.2, 1e-12);
    Click(f, "cmdCancel");
  });
  constant_.Show();
}

// Texts in both modes survive switching back and forth. OK takes only the shown mode's value and
// stores that mode.
TEST_F(EntryModeDialogs, SwitchingKeepsBothTextsAndOkTakesOnlyTheShownMode) {
  OnDialog<frmConstantStandard>([&](frmConstantStandard& f) {
    Type(f.ctrR0, "8");
    Click(f, "cmdSSB0orR0");
    EXPECT_EQ(f.SSB0orR0(), srEnterSSB0);
    EXPECT_TRUE(f.fraGraphSSB0->isVisible());
    Type(f.ctrSSB0, "300");
    Click(f, "cmdSSB0orR0");
    Click(f, "cmdSSB0orR0");
    EXPECT_EQ(f.ctrR0->TextMean(), "8");
    EXPECT_EQ(f.ctrSSB0->TextMean(), "300");
    Click(f, "cmdOK");
  });
  EXPECT_EQ(constant_.Show(), 2);
  EXPECT_EQ(constant_.SSB0orR0(), srEnterSSB0);
  EXPECT_EQ(constant_.SSB0()->Mean(), 300);
  EXPECT_EQ(constant_.R0()->Mean(), 5e6);  // the hidden R0 was not taken
}

// Cancel, the close box and Escape all return 0 and keep every stored value, even after typing. A
// fresh relationship refuses OK with a box until SSB0 and the maximum are typed.
TEST_F(EntryModeDialogs, ShowReportsNotChangedAlteredOrCancelled) {
  OnDialog<frmBevHoltSteepness>([](frmBevHoltSteepness& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(steep_.Show(), 3);
  EXPECT_EQ(steep_.R0()->Mean(), 5e6);
  OnDialog<frmBevHoltSteepness>([](frmBevHoltSteepness& f) {
    Type(f.ctrR0, "7.5");
    Click(f, "cmdOK");
  });
  EXPECT_EQ(steep_.Show(), 2);
  EXPECT_EQ(steep_.R0()->Mean(), 7.5e6);
  for (Leave how : {Leave::Cancel, Leave::CloseBox, Leave::Escape}) {
    OnDialog<frmBevHoltSteepness>([how](frmBevHoltSteepness& f) {
      Type(f.ctrR0, "9");
      Type(f.ctrSteepness, "0.9");
      testsupport::LeaveWithout(f, how);
    });
    EXPECT_EQ(steep_.Show(), 0);
    EXPECT_EQ(steep_.R0()->Mean(), 7.5e6);
    EXPECT_EQ(steep_.Steepness()->Mean(), 0.7);
  }
  clsRickerMaximum fresh;
  OnDialog<frmRickerMaximum>([](frmRickerMaximum& f) { Click(f, "cmdCancel"); });
  EXPECT_EQ(fresh.Show(), 0);
  // Captures this so that the script can read boxes_ while the dialog is open.
  OnDialog<frmRickerMaximum>([this](frmRickerMaximum& f) {
    Click(f, "cmdOK");  // nothing typed: refused
    EXPECT_EQ(boxes_.Count(), 1u);
    Type(f.ctrSSB0, "50");
    Type(f.ctrMaximum, "0.4");
    Click(f, "cmdOK");
  });
  EXPECT_EQ(fresh.Show(), 2);
  EXPECT_TRUE(fresh.AllPropertiesEntered());
}

// R0's uniform range is kept in recruits but shown in millions (2e6 as 2) even while the
// distribution is not uniform. It is converted back when the dialog switches to uniform and OK
// stores it.
TEST_F(EntryModeDialogs, AnEnteredRangeOfRZeroIsInMillionsInsideWhateverTheDistribution) {
  clsDualval& r0 = *constant_.R0();
  srrtest::Uncertain(r0, 10e6, 0.1);
  r0.Range(2e6);  // kept for a later switch to uniform
  OnDialog<frmConstantStandard>([](frmConstantStandard& f) {
    EXPECT_EQ(f.ctrR0->Dualval().Range(), 2);
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(constant_.Show(), 0);
  EXPECT_EQ(r0.Range(), 2e6);
  OnDialog<frmConstantStandard>([](frmConstantStandard& f) {
    f.ctrR0->Dualval().DistributionType(uncDTUniform);
    Click(f, "cmdOK");
  });
  EXPECT_EQ(constant_.Show(), 2);
  EXPECT_EQ(r0.DistributionType(), uncDTUniform);
  EXPECT_EQ(r0.Mean(), 10e6);
  EXPECT_EQ(r0.Range(), 2e6);
}

// Each dialog's Help button requests its own help context. The recorder lists the requests in the
// order the dialogs were shown.
TEST_F(EntryModeDialogs, HelpOpensTheTopicOfEachDialog) {
  testsupport::HelpRequests help;
  const auto helpAndCancel = [](QDialog& f) {
    Click(f, "cmdHelp");
    Click(f, "cmdCancel");
  };
  testsupport::OnNextDialog(helpAndCancel);
  ricker_.Show();
  testsupport::OnNextDialog(helpAndCancel);
  steep_.Show();
  testsupport::OnNextDialog(helpAndCancel);
  constant_.Show();
  ASSERT_EQ(help.Shown().size(), 3u);
  EXPECT_EQ(help.Shown()[0].context, 11240);
  EXPECT_EQ(help.Shown()[1].context, 11231);
  EXPECT_EQ(help.Shown()[2].context, 11223);
}

// frmConstant is shown directly, without a relationship. OK checks R0 before SSB0 even while R0 is
// hidden, so the dialog stays open until a valid R0 is typed, and then OK hides it.
TEST_F(EntryModeDialogs, OlderConstantDialogChecksBothValuesAndEmptiesAnUnusablePreview) {
  clsDualval r0;
  clsDualval ssb0;
  // With a lower limit of 0, the SSB0 of -2 typed below is unusable and blanks the graph.
  r0.LowerLimit(0);
  ssb0.LowerLimit(0);
  frmConstant f;
  f.show();
  EXPECT_EQ(f.windowTitle().toStdString(), "Constant SRR");
  EXPECT_FALSE(f.cmdHelp->isEnabled());
  f.ctrR0->CopyFrom(r0);
  f.ctrSSB0->CopyFrom(ssb0);
  f.SSB0orR0(srEnterSSB0);
  Type(f.ctrSSB0, "2.5");
  EXPECT_EQ(ShownLabels(*f.gphGraphSSB0), (Labels{"0.0", "0.5", "1.0", "1.5", "2.0", "2.5"}));
  Type(f.ctrSSB0, "-2");
  EXPECT_TRUE(f.gphGraphSSB0->Drawn().blank);
  Type(f.ctrSSB0, "2.5");
  Click(f, "cmdOK");  // the hidden R0 is checked first
  EXPECT_EQ(boxes_.Count(), 1u);
  EXPECT_FALSE(f.mblnOK);
  Type(f.ctrR0, "3");
  Click(f, "cmdOK");
  EXPECT_TRUE(f.mblnOK);
  EXPECT_TRUE(f.isHidden());
}

}  // namespace
