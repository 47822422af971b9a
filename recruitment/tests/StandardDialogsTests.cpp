/*
 * Drives the Beverton-Holt and Ricker standard dialogs through Show. Each test registers a handler
 * with OnDialog that receives the form, types into its controls, checks the preview graph and
 * leaves by a button. Show then returns 0 when cancelled, 2 when values were taken and 3 when OK
 * confirmed unchanged values. The fixture gives both relationships complete values so the dialogs
 * open filled in, and it counts message boxes so tests can tell when a refusal was reported.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <cmath>

#include "parameters/clsDualval.h"
#include "recruitment/clsBevHoltStandard.h"
#include "recruitment/clsRickerStandard.h"
#include "recruitment/frmBevHoltStandard.h"
#include "recruitment/frmRickerStandard.h"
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

class StandardDialogs : public srrtest::Logged {
 protected:
  // Alpha 2 with Beta 1000 for Beverton-Holt and 0.001 for Ricker gives preview axes running 0 to
  // 9000 and 0 to 3000, which is what the label cases expect.
  StandardDialogs() {
    bh_.Alpha()->Value(2);
    bh_.Beta()->Value(1000);
    ricker_.Alpha()->Value(2);
    ricker_.Beta()->Value(0.001);
  }

  // MessageBoxes captures boxes instead of letting them block, so Count can show how many refusals
  // were reported.
  testsupport::MessageBoxes boxes_;
  clsBevHoltStandard bh_;
  clsRickerStandard ricker_;
};

TEST_F(StandardDialogs, OpenFilledWithTheirCaptionsAndAxisTitles) {
  OnDialog<frmBevHoltStandard>([](frmBevHoltStandard& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Enter parameters for Beverton-Holt SRR (standard)");
    EXPECT_EQ(f.ctrAlpha->fraParameter->title().toStdString(), "Alpha (Beverton-Holt Standard)");
    EXPECT_EQ(f.ctrBeta->fraParameter->title().toStdString(), "Beta (Beverton-Holt Standard)");
    EXPECT_EQ(f.ctrBeta->TextMean(), "1000");
    EXPECT_EQ(f.gphBevertonHoltStandard->BottomTitle(), "SSB (tonnes)");
    EXPECT_EQ(f.gphBevertonHoltStandard->LeftTitle(), "Number of recruits");
    EXPECT_EQ(DrawnColor(*f.gphBevertonHoltStandard), Blue);
    Click(f, "cmdCancel");
  });
  // Cancelling with nothing typed returns 0.
  EXPECT_EQ(bh_.Show(), 0);
  OnDialog<frmRickerStandard>([](frmRickerStandard& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Enter parameters for Ricker SRR (standard)");
    EXPECT_EQ(f.ctrAlpha->fraParameter->title().toStdString(), "Alpha (Ricker Standard)");
    EXPECT_EQ(f.gphRickerStandard->BottomTitle(), "SSB (tons)");
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(ricker_.Show(), 0);
}

// The preview runs from 0 to 9 Beta. At Beta 1 the labels take one decimal, and at Beta 1000 they
// are whole numbers.
TEST_F(StandardDialogs, BevertonHoltPreviewRunsToNineBetaWithEvenLabels) {
  const struct {
    const char* beta;
    Labels labels;
  } cases[] = {
      {"1", {"0.0", "1.5", "3.0", "4.5", "6.0", "7.5", "9.0"}},
      {"1000", {"0", "1500", "3000", "4500", "6000", "7500", "9000"}},
  };
  OnDialog<frmBevHoltStandard>([&](frmBevHoltStandard& f) {
    const platform::GraphControl& graph = *f.gphBevertonHoltStandard;
    for (const auto& c : cases) {
      Type(f.ctrBeta, c.beta);
      // 301 points with a label every 50th gives seven labels, at points 0, 50, ..., 300, each 1.5
      // Beta apart.
      EXPECT_EQ(graph.Drawn().NumPoints(), 301);
      EXPECT_EQ(graph.Drawn().labelEvery, 50);
      EXPECT_EQ(ShownLabels(graph), c.labels) << c.beta;
      EXPECT_NEAR(DrawnValues(graph).back(), 0.9 * 2, 1e-5);  // R at 9 Beta is 0.9 Alpha
      EXPECT_EQ(DrawnValues(graph).front(), 0);
    }
    Click(f, "cmdCancel");
  });
  bh_.Show();
}

// The Ricker preview runs from 0 to 3 / Beta, so point 100 of 301 is SSB = 1 / Beta. That is where
// Alpha·S·exp(−Beta·S) peaks, at Alpha / (e·Beta), about 735.8 for Alpha 2 and Beta 0.001.
TEST_F(StandardDialogs, RickerPreviewPeaksAtPointOneHundredAndOne) {
  const struct {
    const char* beta;
    double b;
    Labels labels;
  } cases[] = {
      {"1", 1, {"0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"}},
      {"0.001", 0.001, {"0", "500", "1000", "1500", "2000", "2500", "3000"}},
  };
  OnDialog<frmRickerStandard>([&](frmRickerStandard& f) {
    const platform::GraphControl& graph = *f.gphRickerStandard;
    for (const auto& c : cases) {
      Type(f.ctrBeta, c.beta);
      EXPECT_EQ(ShownLabels(graph), c.labels) << c.beta;
      const std::vector<float>& values = DrawnValues(graph);
      const auto peak = std::max_element(values.begin(), values.end());
      EXPECT_EQ(peak - values.begin(), 100) << c.beta;
      EXPECT_NEAR(*peak, 2 / (std::exp(1.0) * c.b), 1e-5 * *peak);
    }
    Click(f, "cmdCancel");
  });
  ricker_.Show();
}

// Zero, negative, non-numeric and empty Alpha each grey the curve but keep the last points drawn.
// Once grey, another bad text neither redraws nor shows a box, and a usable pair turns the curve
// blue again.
TEST_F(StandardDialogs, UnusableTextsGreyThePreviewAndKeepTheLastCurve) {
  OnDialog<frmBevHoltStandard>([&](frmBevHoltStandard& f) {
    const platform::GraphControl& graph = *f.gphBevertonHoltStandard;
    const std::vector<float> last = DrawnValues(graph);
    for (const char* alpha : {"0", "-1", "many", ""}) {
      Type(f.ctrAlpha, alpha);
      EXPECT_EQ(DrawnColor(graph), LightGrey) << alpha;
      EXPECT_EQ(DrawnValues(graph), last) << alpha;
    }
    const int draws = graph.DrawCount();
    Type(f.ctrBeta, "x");
    EXPECT_EQ(graph.DrawCount(), draws);  // already grey: nothing redrawn
    EXPECT_EQ(boxes_.Count(), 0u);        // and never a message
    Type(f.ctrAlpha, "3");
    Type(f.ctrBeta, "10");
    EXPECT_EQ(DrawnColor(graph), Blue);
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(bh_.Show(), 0);
}

// With both values bad, Apply and OK each report only Alpha, do not redraw and leave the form
// open. After Alpha is corrected only Beta is reported. With both usable, Apply redraws exactly
// once and OK closes with the typed values stored.
TEST_F(StandardDialogs, OkAndApplyCheckAlphaBeforeBetaAndStayOpenOnAProblem) {
  OnDialog<frmRickerStandard>([&](frmRickerStandard& f) {
    Type(f.ctrAlpha, "0");
    Type(f.ctrBeta, "-1");
    const int draws = f.gphRickerStandard->DrawCount();
    Click(f, "cmdApply");
    EXPECT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(f.gphRickerStandard->DrawCount(), draws);
    Click(f, "cmdOK");
    EXPECT_EQ(boxes_.Count(), 2u);
    EXPECT_TRUE(f.isVisible());
    Type(f.ctrAlpha, "5");
    Click(f, "cmdOK");  // now Beta speaks
    EXPECT_EQ(boxes_.Count(), 3u);
    EXPECT_TRUE(f.isVisible());
    Type(f.ctrBeta, "0.5");
    const int typed = f.gphRickerStandard->DrawCount();
    Click(f, "cmdApply");
    EXPECT_EQ(f.gphRickerStandard->DrawCount(), typed + 1);
    Click(f, "cmdOK");
    EXPECT_TRUE(f.isHidden());
    EXPECT_TRUE(f.mblnOK);
  });
  EXPECT_EQ(ricker_.Show(), 2);
  EXPECT_EQ(ricker_.Alpha()->Mean(), 5);
  EXPECT_EQ(ricker_.Beta()->Mean(), 0.5);
  EXPECT_EQ(boxes_.Count(), 3u);
}

// OK with nothing typed returns 3. Cancel, the close box and Escape each discard the typed 7,
// return 0 and leave Alpha at 2. OK after typing returns 2 and stores 7.
TEST_F(StandardDialogs, ShowReportsNotChangedAlteredOrCancelled) {
  OnDialog<frmBevHoltStandard>([](frmBevHoltStandard& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(bh_.Show(), 3);
  for (Leave how : {Leave::Cancel, Leave::CloseBox, Leave::Escape}) {
    OnDialog<frmBevHoltStandard>([how](frmBevHoltStandard& f) {
      Type(f.ctrAlpha, "7");
      testsupport::LeaveWithout(f, how);
      EXPECT_FALSE(f.mblnOK);
    });
    EXPECT_EQ(bh_.Show(), 0);
    EXPECT_EQ(bh_.Alpha()->Mean(), 2);
  }
  OnDialog<frmBevHoltStandard>([](frmBevHoltStandard& f) {
    Type(f.ctrAlpha, "7");
    Click(f, "cmdOK");
  });
  EXPECT_EQ(bh_.Show(), 2);
  EXPECT_EQ(bh_.Alpha()->Mean(), 7);
}

// A new relationship opens with empty fields. Typing both values and pressing OK completes it.
TEST_F(StandardDialogs, TypedAlphaAndBetaAreTakenWhenTheRelationshipWasIncomplete) {
  clsRickerStandard fresh;
  OnDialog<frmRickerStandard>([](frmRickerStandard& f) {
    EXPECT_EQ(f.ctrAlpha->TextMean(), "");
    Type(f.ctrAlpha, "4");
    Type(f.ctrBeta, "0.02");
    Click(f, "cmdOK");
  });
  EXPECT_EQ(fresh.Show(), 2);
  EXPECT_TRUE(fresh.AllPropertiesEntered());
  EXPECT_EQ(fresh.Alpha()->Mean(), 4);
  EXPECT_EQ(fresh.Beta()->Mean(), 0.02);
}

TEST_F(StandardDialogs, HelpOpensTheTopicOfEachDialog) {
  // HelpRequests records each help call, so the topic number and help file can be checked without
  // opening help.
  testsupport::HelpRequests help;
  OnDialog<frmBevHoltStandard>([](frmBevHoltStandard& f) {
    Click(f, "cmdHelp");
    Click(f, "cmdCancel");
  });
  bh_.Show();
  OnDialog<frmRickerStandard>([](frmRickerStandard& f) {
    Click(f, "cmdHelp");
    Click(f, "cmdCancel");
  });
  ricker_.Show();
  ASSERT_EQ(help.Shown().size(), 2u);
  EXPECT_EQ(help.Shown()[0].context, 11227);
  EXPECT_EQ(help.Shown()[1].context, 11237);
  EXPECT_EQ(help.Shown()[1].helpFile, "orvanta.hlp");
}

}  // namespace
