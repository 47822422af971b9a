/*
 * Drives the length-weight dialog through its owning clsLengthWeight and checks the preview graph,
 * the checks made on OK, the result codes of Show and the help button. Each test hands OnDialog a
 * handler before calling Show, because Show is modal: the handler acts on the open frmLengthWeight
 * and must close it. The fixture enters alpha 0.01 and beta 3, so the preview starts blue with
 * weights 0.01·L³. boxes_ counts the message boxes the dialog raises, which tells silent greying
 * apart from reported problems.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "growth/clsLengthWeight.h"
#include "growth/clsVonBertalanffy.h"
#include "growth/frmLengthWeight.h"
#include "parameters/clsDualval.h"
#include "platform/Help.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Seams.h"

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

class LengthWeightDialog : public ::testing::Test {
 protected:
  LengthWeightDialog() {
    lw_.Alpha()->Value(0.01);
    lw_.Beta()->Value(3);
  }

  // The labels the preview opens with.
  std::vector<std::string> OpeningLabels(clsLengthWeight& lw) {
    std::vector<std::string> labels;
    OnDialog<frmLengthWeight>([&](frmLengthWeight& f) {
      EXPECT_EQ(DrawnColor(*f.gphLengthWeight), Blue);
      labels = ShownLabels(*f.gphLengthWeight);
      Click(f, "cmdCancel");
    });
    lw.Show();
    return labels;
  }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  clsLengthWeight lw_;
};

TEST_F(LengthWeightDialog, PreviewRunsToLinfinityWithRoundedLabels) {
  // With no Linfinity entered, the length axis runs to 200.
  const std::vector<std::string> noLinfinity = {"0", "40", "80", "120", "160", "200"};
  const struct {
    double linfinity;  // 0: not entered
    std::vector<std::string> labels;
  } cases[] = {
      {0, noLinfinity},
      {10, {"0", "2", "4", "6", "8", "10"}},
      {1000, {"0", "200", "400", "600", "800", "1000"}},
  };
  auto linfinity = std::make_shared<clsDualval>();
  lw_.Linfinity(linfinity);
  // One shared value is filled in place between cases, so each Show sees the latest Linfinity; the
  // 0 case comes first because it needs nothing entered yet.
  for (const auto& c : cases) {
    if (c.linfinity > 0) linfinity->Value(c.linfinity);
    EXPECT_EQ(OpeningLabels(lw_), c.labels) << c.linfinity;
  }
  OnDialog<frmLengthWeight>([](frmLengthWeight& f) {
    const platform::GraphControl& graph = *f.gphLengthWeight;
    EXPECT_EQ(f.windowTitle().toStdString(), "Length-weight parameters");
    EXPECT_EQ(graph.BottomTitle(), "Length (cm)");
    EXPECT_EQ(graph.LeftTitle(), "Weight (g)");
    // The 151 points are 150 equal steps from 0 to the last case's Linfinity of 1000, so each step
    // is 1000/150 ≈ 6.67 cm and the last point is 0.01 · 1000³ = 10⁷ g.
    ASSERT_EQ(graph.Drawn().NumPoints(), 151);
    EXPECT_EQ(graph.Drawn().tickEvery, 30);
    double length = 0;
    for (std::size_t i = 0; i < 151; ++i, length += 1000.0 / 150) {
      ASSERT_FLOAT_EQ(DrawnValues(graph)[i], static_cast<float>(0.01 * std::pow(length, 3)));
    }
    Click(f, "cmdCancel");
  });
  lw_.Show();
}

TEST_F(LengthWeightDialog, SeesTheGrowthComponentsLinfinityAfterLoadAndThroughACopy) {
  testsupport::TempDir dir;
  const std::string file = dir.File("growth.txt");
  clsVonBertalanffy saved;
  saved.Linfinity()->Value(1000);
  saved.K()->Value(0.2);
  saved.T0()->Value(0);
  ASSERT_TRUE(saved.WriteParameters(file));

  clsVonBertalanffy growth;
  lw_.Linfinity(growth.Linfinity());  // linked as the model links them
  // ReadParameters has to fill the existing Linfinity object. If it replaced the object, lw_ would
  // still see the empty one and the axis would end at 200.
  growth.ReadParameters(file);
  EXPECT_EQ(OpeningLabels(lw_).back(), "1000");

  clsLengthWeight copy;
  // The copy keeps seeing the same Linfinity as lw_, so setting growth's value to 10 also moves
  // the end of the copy's axis.
  lw_.Copy(copy);
  growth.Linfinity()->Value(10);
  EXPECT_EQ(OpeningLabels(copy).back(), "10");
}

TEST_F(LengthWeightDialog, UnusableEntriesGreyTheCurveSilentlyAndKeepItsShape) {
  OnDialog<frmLengthWeight>([this](frmLengthWeight& f) {
    const platform::GraphControl& graph = *f.gphLengthWeight;
    const std::vector<float> shape = DrawnValues(graph);
    // Every text on the way to these is unusable too, so the curve never turns blue between.
    for (const char* alpha : {"abc", "0.000000001", "-1"}) {
      Type(f.ctrAlpha, alpha);
      EXPECT_EQ(DrawnColor(graph), LightGrey) << alpha;
      EXPECT_EQ(DrawnValues(graph), shape);
    }
    // Typing alone never raises a message box; only OK does.
    EXPECT_EQ(boxes_.Count(), 0u);
    Click(f, "cmdOK");  // now the Alpha control reports, and the dialog stays open
    ASSERT_EQ(boxes_.Count(), 1u);
    // The message starts with the allowed range and names the value, so the fixture's Alpha
    // carries its default limits.
    EXPECT_EQ(boxes_.Last().prompt.rfind("Allowed values: 1", 0), 0u);
    EXPECT_NE(boxes_.Last().prompt.find(" < Alpha (Length-weight) < 10"), std::string::npos);
    EXPECT_TRUE(f.isVisible());
    Type(f.ctrAlpha, "0.02");
    EXPECT_EQ(DrawnColor(graph), Blue);
    Click(f, "cmdCancel");
  });
  // Cancel after a refused OK still returns 0.
  EXPECT_EQ(lw_.Show(), 0);
}

// Weights beyond single precision, or a Linfinity of 0 from a limit-free value: grey, no failure.
TEST_F(LengthWeightDialog, PointsThatCannotBeShownGreyThePreview) {
  auto linfinity = std::make_shared<clsDualval>();
  linfinity->Value(9999);
  lw_.Linfinity(linfinity);
  // 9.9 · 9999^9.9 is about 10^40.6 g, beyond the float maximum of about 3.4·10^38, so the last
  // points cannot be drawn.
  lw_.Alpha()->Value(9.9);
  lw_.Beta()->Value(9.9);
  OnDialog<frmLengthWeight>([](frmLengthWeight& f) {
    EXPECT_EQ(DrawnColor(*f.gphLengthWeight), LightGrey);
    // Apply keeps the same values, so the curve stays grey.
    Click(f, "cmdApply");
    EXPECT_EQ(DrawnColor(*f.gphLengthWeight), LightGrey);
    // Beta 3 brings the top weight down to 9.9 · 9999³ ≈ 9.9·10^12, which can be drawn, and the
    // curve turns blue.
    Type(f.ctrBeta, "3");
    EXPECT_EQ(DrawnColor(*f.gphLengthWeight), Blue);
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(lw_.Show(), 0);
  // This value has no limits, so a Linfinity of 0 is accepted, which leaves no length range to
  // draw.
  linfinity->Value(0);
  lw_.Beta()->Value(3);
  OnDialog<frmLengthWeight>([](frmLengthWeight& f) {
    EXPECT_EQ(DrawnColor(*f.gphLengthWeight), LightGrey);
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(lw_.Show(), 0);
}

TEST_F(LengthWeightDialog, ResultsOfShow) {
  // The codes are 3 for OK with nothing changed on a complete component, 2 for OK that stores a
  // change, and 0 for leaving without OK.
  OnDialog<frmLengthWeight>([](frmLengthWeight& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(lw_.Show(), 3);

  OnDialog<frmLengthWeight>([](frmLengthWeight& f) {
    Type(f.ctrBeta, "3.1");
    Click(f, "cmdOK");
  });
  EXPECT_EQ(lw_.Show(), 2);
  EXPECT_EQ(lw_.Beta()->Mean(), 3.1);

  // With only the mean left and no exact-or-uncertain choice, the component counts as incomplete.
  // Even an unchanged OK then returns 2 and completes it.
  lw_.Beta()->SetNothingEntered();
  lw_.Beta()->Mean(3.1);  // exact or uncertain never chosen
  OnDialog<frmLengthWeight>([](frmLengthWeight& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(lw_.Show(), 2);
  EXPECT_TRUE(lw_.AllPropertiesEntered());

  // Each way out other than OK drops the typed 0.5, and alpha stays 0.01.
  for (Leave how : {Leave::Cancel, Leave::CloseBox, Leave::Escape}) {
    OnDialog<frmLengthWeight>([how](frmLengthWeight& f) {
      Type(f.ctrAlpha, "0.5");
      testsupport::LeaveWithout(f, how);
      EXPECT_TRUE(f.isHidden());
    });
    EXPECT_EQ(lw_.Show(), 0);
    EXPECT_EQ(lw_.Alpha()->Mean(), 0.01);
  }
}

TEST_F(LengthWeightDialog, OkAsksAlphaBeforeBetaAndRestoresTheNames) {
  auto alpha = std::make_shared<clsDualval>();
  alpha->Value(0.01);
  alpha->LowerLimit(1E-08);
  alpha->UpperLimit(10);
  lw_.Alpha(alpha);  // a replaced object with the class's own name
  OnDialog<frmLengthWeight>([this](frmLengthWeight& f) {
    // Both entries are unusable, but each OK reports only the first problem, alpha before beta.
    Type(f.ctrAlpha, "a");
    Type(f.ctrBeta, "b");
    Click(f, "cmdOK");
    ASSERT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(boxes_.Last().prompt, "Alpha (Length-weight) must be a number");
    Type(f.ctrAlpha, "0.01");
    Click(f, "cmdOK");
    ASSERT_EQ(boxes_.Count(), 2u);
    EXPECT_EQ(boxes_.Last().prompt, "Beta (Length-weight) must be a number");
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(lw_.Show(), 0);
  // After the dialog, the replaced object still carries the component's name for its value.
  EXPECT_EQ(alpha->Name(), "Alpha (Length-weight)");
}

TEST_F(LengthWeightDialog, HelpOpensItsTopicAndReportsAFailure) {
  {
    // Help requests are recorded only inside this block, which ends before the failing responder
    // is installed.
    testsupport::HelpRequests help;
    OnDialog<frmLengthWeight>([](frmLengthWeight& f) {
      Click(f, "cmdHelp");
      Click(f, "cmdCancel");
    });
    lw_.Show();
    ASSERT_GE(help.Shown().size(), 1u);
    EXPECT_EQ(help.Shown()[0].helpFile, "orvanta.hlp");
    EXPECT_EQ(help.Shown()[0].context, 11208);
  }
  // A responder returning false makes the help call fail, and the dialog reports that in a message
  // box. The previous responder is put back right after Show.
  auto previous = platform::SetHelpResponder([](const platform::HelpRequest&) { return false; });
  OnDialog<frmLengthWeight>([](frmLengthWeight& f) {
    Click(f, "cmdHelp");
    Click(f, "cmdCancel");
  });
  lw_.Show();
  platform::SetHelpResponder(std::move(previous));
  ASSERT_GE(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt.rfind("Error when displaying help", 0), 0u);
  EXPECT_EQ(boxes_.Last().title.rfind("frmLengthWeight (Ombrin.dll)", 0), 0u);
}

}  // namespace
