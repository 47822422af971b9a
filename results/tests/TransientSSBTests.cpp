/*
 * Tests the two windows that report the transient SSB reference point. frmTransientSSB is opened
 * modally by ShowSSBRefPt1; it shows only the result sentence, prints through the platform printer
 * and opens a help topic. frmSSBRefPt is opened by showSSBRefPt without blocking, draws
 * probability against F and states the F estimate. Every showSSBRefPt call leaves a new top-level
 * graph window, so the fixture finds them among top-level widgets and deletes them in TearDown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/GraphControl.h"
#include "platform/Printing.h"
#include "results/clsTransientResults.h"
#include "results/frmSSBRefPt.h"
#include "results/frmTransientSSB.h"
#include "results/tests/ResultsTestSupport.h"

namespace {

using namespace resultstests;

class TransientSSB : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::SetPrinterDialogResponder(nullptr);
    platform::PrintToFile(std::nullopt);
    // Graph windows are top-level and not owned by the test, so they are deleted here.
    for (QWidget* window : Graphs()) delete window;
  }

  static std::vector<frmSSBRefPt*> Graphs() {
    std::vector<frmSSBRefPt*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* graph = dynamic_cast<frmSSBRefPt*>(widget)) found.push_back(graph);
    }
    return found;
  }

  testsupport::DriveC drive_;
  testsupport::TempDir dir_;
  testsupport::MessageBoxes boxes_;
};

TEST_F(TransientSSB, TheBoxShowsTheSentenceAloneAndClosesOnEachButton) {
  clsTransientResults results;
  // An empty button name stands for closing the box with its close box instead of a button.
  for (const char* button : {"cmdOK", "cmdCancel", ""}) {
    for (const std::string sentence : {"F = 0.31 gives 10% of simulations below 20% SSB0", ""}) {
      testsupport::OnNextDialog([&](QDialog& dialog) {
        auto& box = dynamic_cast<frmTransientSSB&>(dialog);
        EXPECT_EQ(box.windowTitle().toStdString(), "Transient SSB Reference Point");
        EXPECT_EQ(box.lblResult->text().toStdString(), sentence);
        // The count sentence passed as the fourth argument is not shown; the label stays empty.
        EXPECT_TRUE(box.lblNumSims->text().isEmpty());
        if (*button != '\0') {
          testsupport::Click(dialog, button);
        } else {
          dialog.close();
        }
        EXPECT_FALSE(dialog.isVisible());
      });
      // This call blocks until the box closes, so the checks run inside the responder queued
      // above.
      results.ShowSSBRefPt1("0.2", "converged", sentence, "100 simulations were used");
    }
  }
  EXPECT_EQ(boxes_.Count(), 0u);
}

TEST_F(TransientSSB, PrintingIsSilentOnCancelAndShowsAFailure) {
  frmTransientSSB box;
  const std::string file = dir_.File("box.pdf");
  platform::PrintToFile(file);
  // A responder returning false acts as a cancelled printer dialog: neither a file nor a message
  // box may appear.
  platform::SetPrinterDialogResponder([] { return false; });
  box.cmdPrint->click();
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_FALSE(std::filesystem::exists(file));

  platform::SetPrinterDialogResponder([] { return true; });
  box.cmdPrint->click();
  EXPECT_TRUE(std::filesystem::exists(file));

  // A throwing responder must give exactly one box, whose prompt starts with the error text and
  // whose title starts with the fixed sentence checked below.
  platform::SetPrinterDialogResponder([]() -> bool { throw std::runtime_error("No printer"); });
  box.cmdPrint->click();
  ASSERT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(boxes_.Last().prompt.rfind("No printer", 0), 0u);
  EXPECT_EQ(boxes_.Last().title.rfind("5 No printer FORM can not be printed ", 0), 0u);
  EXPECT_EQ(boxes_.Last().buttons, 16);
}

TEST_F(TransientSSB, HelpShowsItsTopic) {
  testsupport::HelpRequests help;
  frmTransientSSB box;
  box.cmdHelp->click();
  ASSERT_FALSE(help.Shown().empty());
  EXPECT_EQ(help.Shown().front().context, 11267);
  EXPECT_EQ(help.Shown().front().helpFile, "orvanta.hlp");
}

TEST_F(TransientSSB, TheGraphWindowShowsTheSearchAndEachCallOpensAnother) {
  clsTransientResults results;
  // Point 0 is not drawn; points 1 to n are. Here n = 3 draws the last three points and reports
  // 0.3049 rounded to 0.3.
  EXPECT_EQ(results.showSSBRefPt({0, 0.1, 0.25, 0.3049}, {0, 0.02, 0.08, 0.1}, 3, false), 0);
  ASSERT_EQ(Graphs().size(), 1u);
  frmSSBRefPt& window = *Graphs().front();
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isModal());
  EXPECT_EQ(window.windowTitle().toStdString(), "SSB reference point");
  const platform::GraphData& drawn = window.GraphSSBRefPt->Drawn();
  EXPECT_TRUE(drawn.useX);
  EXPECT_EQ(drawn.x, (std::vector<float>{0.1F, 0.25F, 0.3049F}));  // points 1 to 3
  EXPECT_EQ(drawn.sets[0].values, (std::vector<float>{0.02F, 0.08F, 0.1F}));
  EXPECT_EQ(drawn.leftTitle, "Probability");
  EXPECT_EQ(drawn.bottomTitle, "Fishing mortality");
  EXPECT_EQ(window.lblZBrentResult->text().toStdString(), "ZBrent used 3 iterations");
  EXPECT_EQ(window.lblMortRefPt->text().toStdString(),
            "estimate of F to produce 10% of sims with SSB < 20% SSBo = 0.3");
  EXPECT_FALSE(window.cmdHelp->isEnabled());
  window.drawSSBGraph({0, 9}, {0, 9}, 1, true);  // does nothing
  EXPECT_EQ(window.GraphSSBRefPt->Drawn().x.size(), 3u);

  // F rounded half up to two decimals; a last probability of 0 reports the point before it, and
  // a single point reports its own F.
  struct Case {
    std::vector<double> x, y;
    short n;
    std::string f;
  };
  // Worked cases: 0.125 rounds up to 0.13. A last probability of 0 reports the F before it, 0.2.
  // With n = 1, point 1 is reported directly, so 0.3 and 0.004 give "0.3" and "0".
  const std::vector<Case> cases = {{{0, 0.1, 0.125}, {0, 0.05, 0.1}, 2, "0.13"},
                                   {{0, 0.2, 0.4}, {0, 0.3, 0}, 2, "0.2"},
                                   {{0, 0.3}, {0, 0}, 1, "0.3"},
                                   {{0, 0.004}, {0, 0.1}, 1, "0"}};
  for (const Case& c : cases) {
    // Windows that existed before the call are recorded, so the new one is the window missing from
    // this list.
    const std::vector<frmSSBRefPt*> before = Graphs();
    (void)results.showSSBRefPt(c.x, c.y, c.n, true);
    const frmSSBRefPt* latest = nullptr;
    for (frmSSBRefPt* graph : Graphs()) {
      if (std::find(before.begin(), before.end(), graph) == before.end()) latest = graph;
    }
    ASSERT_NE(latest, nullptr);
    EXPECT_EQ(latest->lblMortRefPt->text().toStdString(),
              "estimate of F to produce 10% of sims with SSB < 20% SSBo = " + c.f)
        << c.f;
  }
  EXPECT_EQ(Graphs().size(), 1u + cases.size());

  // OK, Cancel and the close box each close and delete their window.
  QPointer<frmSSBRefPt> first = Graphs()[0], second = Graphs()[1], third = Graphs()[2];
  first->cmdOK->click();
  second->cmdCancel->click();
  third->close();
  // Closing only schedules deletion; delivering the deferred-delete events runs it, so the guarded
  // pointers become null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull() && second.isNull() && third.isNull());
  EXPECT_EQ(boxes_.Count(), 0u);
}

}  // namespace
