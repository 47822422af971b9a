/*
 * Drives frmVonBertalanffy through clsVonBertalanffy::Show and checks its caption and filled
 * controls, the order of checks on OK, the result codes, the preview curve and the help button.
 * Each test hands OnDialog a handler before the modal Show, and the handler must close the dialog.
 * The fixture enters Linfinity 100, K 0.2 and T0 -0.5, so the dialog opens complete with a blue
 * curve. boxes_ counts message boxes, which tells silent greying apart from reported failures.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "growth/clsVonBertalanffy.h"
#include "growth/frmVonBertalanffy.h"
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

class VonBertalanffyDialog : public ::testing::Test {
 protected:
  VonBertalanffyDialog() {
    vb_.Linfinity()->Value(100);
    vb_.K()->Value(0.2);
    vb_.T0()->Value(-0.5);
  }

  testsupport::DriveC drive_;
  testsupport::MessageBoxes boxes_;
  clsVonBertalanffy vb_;
};

TEST_F(VonBertalanffyDialog, OpensFilledWithItsCaptionAndT0InT0Mode) {
  OnDialog<frmVonBertalanffy>([](frmVonBertalanffy& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Von Bertalanffy parameters");
    EXPECT_EQ(f.ctrLinfinity->TextMean(), "100");
    EXPECT_EQ(f.ctrK->TextMean(), "0.2");
    EXPECT_EQ(f.ctrT0->TextMean(), "-0.5");
    // Only the T0 control is in T0 mode.
    EXPECT_TRUE(f.ctrT0->T0());
    EXPECT_FALSE(f.ctrK->T0());
    EXPECT_EQ(f.gphVonBertalanffy->BottomTitle(), "Age (yr)");
    EXPECT_EQ(f.gphVonBertalanffy->LeftTitle(), "Length (cm)");
    // mblnOK stays false until an OK succeeds.
    EXPECT_FALSE(f.mblnOK);
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(vb_.Show(), 0);
}

TEST_F(VonBertalanffyDialog, OkWithoutChangeOnACompleteComponentIsNotChanged) {
  OnDialog<frmVonBertalanffy>([](frmVonBertalanffy& f) { Click(f, "cmdOK"); });
  // Returns 3 because the component is complete and nothing was changed.
  EXPECT_EQ(vb_.Show(), 3);
}

TEST_F(VonBertalanffyDialog, OkAfterAChangeStoresTheEntries) {
  const std::shared_ptr<clsDualval> k = vb_.K();
  OnDialog<frmVonBertalanffy>([](frmVonBertalanffy& f) {
    Type(f.ctrK, "0.3");
    Click(f, "cmdOK");
    EXPECT_TRUE(f.isHidden());
  });
  EXPECT_EQ(vb_.Show(), 2);
  // Returns 2 because the entry was stored, in place in the existing K object.
  EXPECT_EQ(vb_.K(), k);  // the same object, now holding the entry
  EXPECT_EQ(k->Mean(), 0.3);
  EXPECT_EQ(vb_.Linfinity()->Mean(), 100);
}

TEST_F(VonBertalanffyDialog, OkOnAnIncompleteComponentIsAlteredEvenWithoutChange) {
  vb_.T0()->SetNothingEntered();
  vb_.T0()->Mean(-0.5);  // exact or uncertain never chosen
  ASSERT_FALSE(vb_.AllPropertiesEntered());
  OnDialog<frmVonBertalanffy>([](frmVonBertalanffy& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(vb_.Show(), 2);
  EXPECT_TRUE(vb_.AllPropertiesEntered());
}

TEST_F(VonBertalanffyDialog, LeavingWithoutOkIsCancelledAndStoresNothing) {
  // Cancel, the close box and Escape all return 0 and leave K at 0.2.
  for (Leave how : {Leave::Cancel, Leave::CloseBox, Leave::Escape}) {
    OnDialog<frmVonBertalanffy>([how](frmVonBertalanffy& f) {
      Type(f.ctrK, "0.7");
      testsupport::LeaveWithout(f, how);
      EXPECT_TRUE(f.isHidden());
      EXPECT_FALSE(f.mblnOK);
    });
    EXPECT_EQ(vb_.Show(), 0);
    EXPECT_EQ(vb_.K()->Mean(), 0.2);
  }
}

TEST_F(VonBertalanffyDialog, OkAsksLinfinityThenKThenT0AndReportsOnlyTheFirstProblem) {
  // Each OK stops at the first unusable entry, in the order Linfinity, K, T0; 0.00005 is below K's
  // lower limit of 0.0001. Each correction brings up the next problem, and the fourth OK closes
  // the dialog without a box.
  OnDialog<frmVonBertalanffy>([this](frmVonBertalanffy& f) {
    Type(f.ctrLinfinity, "long");
    Type(f.ctrK, "0.00005");
    Type(f.ctrT0, "x");
    Click(f, "cmdOK");
    ASSERT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(boxes_.Last().prompt, "Linfinity must be a number");
    EXPECT_TRUE(f.isVisible());
    Type(f.ctrLinfinity, "90");
    Click(f, "cmdOK");
    ASSERT_EQ(boxes_.Count(), 2u);
    EXPECT_EQ(boxes_.Last().prompt, "Allowed values: 0.0001 < K < 100");
    Type(f.ctrK, "0.3");
    Click(f, "cmdOK");
    ASSERT_EQ(boxes_.Count(), 3u);
    EXPECT_EQ(boxes_.Last().prompt, "T0 must be a number");
    Type(f.ctrT0, "0");
    Click(f, "cmdOK");
    EXPECT_EQ(boxes_.Count(), 3u);
    EXPECT_TRUE(f.isHidden());
  });
  EXPECT_EQ(vb_.Show(), 2);
  EXPECT_EQ(vb_.Linfinity()->Mean(), 90);
  EXPECT_EQ(vb_.T0()->Mean(), 0);
}

TEST_F(VonBertalanffyDialog, PreviewRunsToTheAgeOfNinetyFivePercentWithExactLabels) {
  const struct {
    const char* k;
    const char* t0;
    std::vector<std::string> labels;
  } cases[] = {
      {"0.2", "-0.5", {"0", "3", "6", "9", "12", "15"}},
      {"1", "0", {"0.0", "0.6", "1.2", "1.8", "2.4", "3.0"}},
      {"0.01", "0", {"0", "60", "120", "180", "240", "300"}},
      {"50", "-50", {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},  // below one year: one year
      {"0.1", "5", {"0", "7", "14", "21", "28", "35"}},
      // Each label with the decimal its value needs, the same on the whole axis.
      {"0.1", "7", {"0.0", "7.4", "14.8", "22.2", "29.6", "37.0"}},
  };
  // The curve reaches 95% of Linfinity at age T0 + ln(20)/K. For K 0.2 and T0 -0.5 that is about
  // 14.48, and the axis ends at 15. For K 50 and T0 -50 it is below zero, and the axis ends at one
  // year.
  OnDialog<frmVonBertalanffy>([&](frmVonBertalanffy& f) {
    const platform::GraphControl& graph = *f.gphVonBertalanffy;
    for (const auto& c : cases) {
      Type(f.ctrK, c.k);
      Type(f.ctrT0, c.t0);
      EXPECT_EQ(graph.Drawn().NumPoints(), 151);
      EXPECT_EQ(graph.Drawn().labelEvery, 30);
      EXPECT_EQ(graph.Drawn().tickEvery, 30);
      EXPECT_EQ(ShownLabels(graph), c.labels) << "K " << c.k;
      EXPECT_EQ(DrawnColor(graph), Blue);
      // Expected points are rebuilt from the last label in 150 equal steps, e.g. 15/150 = 0.1
      // years, with length 0 up to T0.
      const double k = std::stod(c.k), t0 = std::stod(c.t0);
      const double oldest = std::stod(c.labels.back());
      const double step = oldest / 150;
      double age = 0;
      for (int i = 0; i < 151; ++i, age += step) {
        const double length = age <= t0 ? 0 : 100 * (1 - std::exp(-k * (age - t0)));
        ASSERT_FLOAT_EQ(DrawnValues(graph)[static_cast<std::size_t>(i)], static_cast<float>(length))
            << "K " << c.k << " point " << i + 1;
      }
    }
    Click(f, "cmdCancel");
  });
  vb_.Show();
}

TEST_F(VonBertalanffyDialog, UnusableEntriesGreyTheCurveSilentlyAndKeepItsShape) {
  OnDialog<frmVonBertalanffy>([this](frmVonBertalanffy& f) {
    const platform::GraphControl& graph = *f.gphVonBertalanffy;
    ASSERT_EQ(DrawnColor(graph), Blue);
    const std::vector<float> shape = DrawnValues(graph);
    // 0.00005 is under K's limit, and an empty text is no number. Each greys the curve and keeps
    // the last drawn shape.
    for (const char* k : {"abc", "0.00005", ""}) {
      Type(f.ctrK, k);
      EXPECT_EQ(DrawnColor(graph), LightGrey) << k;
      EXPECT_EQ(DrawnValues(graph), shape);
    }
    // DrawCount shows that a second unusable entry draws nothing.
    const int draws = graph.DrawCount();
    Type(f.ctrT0, "nonsense");  // already grey: not drawn again
    EXPECT_EQ(graph.DrawCount(), draws);
    EXPECT_EQ(boxes_.Count(), 0u);
    // Both entries must be usable again before the curve turns blue with a new shape.
    Type(f.ctrT0, "-0.5");
    Type(f.ctrK, "0.3");
    EXPECT_EQ(DrawnColor(graph), Blue);
    EXPECT_NE(DrawnValues(graph), shape);
    Click(f, "cmdCancel");
  });
  vb_.Show();
}

TEST_F(VonBertalanffyDialog, OpensGreyedForAnIncompleteComponent) {
  clsVonBertalanffy empty;
  OnDialog<frmVonBertalanffy>([](frmVonBertalanffy& f) {
    EXPECT_EQ(DrawnColor(*f.gphVonBertalanffy), LightGrey);
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(empty.Show(), 0);
}

// A value without limits lets the preview see a K the curve refuses; the preview only greys.
TEST_F(VonBertalanffyDialog, AKTheCurveRefusesGreysThePreviewWithoutFailing) {
  // Clearing K itself leaves it without limits, so Apply accepts -1 even though the curve refuses
  // it.
  vb_.K()->SetNothingEntered();
  vb_.K()->Value(0.2);
  OnDialog<frmVonBertalanffy>([this](frmVonBertalanffy& f) {
    EXPECT_EQ(DrawnColor(*f.gphVonBertalanffy), Blue);
    Type(f.ctrK, "-1");
    EXPECT_EQ(DrawnColor(*f.gphVonBertalanffy), LightGrey);
    Click(f, "cmdApply");  // valid for a limit-free value: redraws, greyed again
    EXPECT_EQ(DrawnColor(*f.gphVonBertalanffy), LightGrey);
    EXPECT_EQ(boxes_.Count(), 0u);
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(vb_.Show(), 0);
}

TEST_F(VonBertalanffyDialog, HelpOpensItsTopicAndReportsAFailure) {
  {
    testsupport::HelpRequests help;
    OnDialog<frmVonBertalanffy>([](frmVonBertalanffy& f) {
      Click(f, "cmdHelp");
      Click(f, "cmdCancel");
    });
    vb_.Show();
    ASSERT_EQ(help.Shown().size(), 1u);
    EXPECT_EQ(help.Shown()[0].helpFile, "orvanta.hlp");
    // Help is asked for by context, using the dialog's own context number.
    EXPECT_EQ(help.Shown()[0].command, platform::HelpCommand::Context);
    EXPECT_EQ(help.Shown()[0].context, 11201);
  }
  auto previous = platform::SetHelpResponder([](const platform::HelpRequest&) { return false; });
  OnDialog<frmVonBertalanffy>([](frmVonBertalanffy& f) {
    Click(f, "cmdHelp");
    // A failing help call leaves the dialog open.
    EXPECT_TRUE(f.isVisible());
    Click(f, "cmdCancel");
  });
  vb_.Show();
  platform::SetHelpResponder(std::move(previous));
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt.rfind("Error when displaying help", 0), 0u);
  EXPECT_EQ(boxes_.Last().title.rfind("frmVonBertalanffy (Ombrin.dll)", 0), 0u);
  EXPECT_EQ(boxes_.Last().buttons, 0);
}

}  // namespace
