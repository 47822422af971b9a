/*
 * Drives the length-frequency dialog against one clsLengthFrequency whose growth settings give a
 * known Lc50. Each test first queues a handler with OnDialog and then calls lf_.Show(); the
 * handler runs on the dialog that opens, and Show's result reports how the dialog was left. The
 * tests expect 2 when OK stores a change, 3 when OK finds nothing changed, and 0 after Cancel or
 * the close box. boxes_ records each message box the code raises, so a test reads its prompt and
 * count instead of a user dismissing it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "fishing/YearFGrid.h"
#include "fishing/clsCovarGrowth.h"
#include "fishing/clsLengthFrequency.h"
#include "fishing/frmCovarGrowth.h"
#include "fishing/frmLengthFrequency.h"
#include "fishing/tests/FishingTestSupport.h"
#include "fishing/tests/GridDriver.h"
#include "growth/clsAgesAndLengths.h"
#include "growth/clsVonBertalanffy.h"
#include "parameters/clsDualval.h"
#include "platform/GraphControl.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Screenshot.h"

namespace {

using testsupport::Click;
using testsupport::OnDialog;
using testsupport::TypeInto;

// The fixture is built fresh for each test, so edits and message boxes never carry over from one
// test to the next.
class LengthFrequencyDialog : public ::testing::Test {
 protected:
  // Growth is set before any dialog opens because the dialog shows Lc50 from these values and not
  // from a stored Lc50.
  LengthFrequencyDialog() {
    clsVonBertalanffy& growth = *lf_.VonBertalanffy();
    growth.Linfinity()->Value(80);
    growth.K()->Value(0.2);
    growth.T0()->Value(0);
    lf_.AgesAndLengths()->Tc()->Value(2);  // Lc50 = 80 (1 - e^-0.4) = 26.37
  }

  // Gives each test its own folders for the parameter file and the day's error log.
  fishingtest::Files files_;
  testsupport::MessageBoxes boxes_;
  clsLengthFrequency lf_;
};

// On the first show, MaxFish still has its default and covariance is off, so the covariance button
// is disabled. The graph draws 11 points with the default ten years. Typing 30 into Lc75 makes the
// values valid, so OK can close the dialog.
TEST_F(LengthFrequencyDialog, FirstOkStoresLc50AndTheSwitchesThenNothingChanges) {
  OnDialog<frmLengthFrequency>([](frmLengthFrequency& f) {
    EXPECT_EQ(f.txtLinfinity->text().toStdString(), "80");
    EXPECT_EQ(f.txtLc50->text().toStdString(), "26.37");
    EXPECT_EQ(f.txtMaxFish->text().toStdString(), "10000");
    EXPECT_TRUE(f.optCovarianceFalse->isChecked());
    EXPECT_FALSE(f.cmdEnterCovariance->isEnabled());
    EXPECT_TRUE(f.gphFishingMortality->Visible());
    EXPECT_EQ(f.gphFishingMortality->Drawn().NumPoints(), 11);
    TypeInto(f, "txtLc75", "30");
    Click(f, "cmdOK");
  });
  // The first OK stores the displayed 26.37 and both switches, so all properties now count as
  // entered. With Lc75 at 30, Selectivity(30) comes out at 0.75.
  EXPECT_EQ(lf_.Show(), 2);
  EXPECT_EQ(lf_.Lc50(), 26.37);
  EXPECT_TRUE(lf_.AllPropertiesEntered());
  EXPECT_NEAR(lf_.Selectivity(30), 0.75, 1e-9);
  // OK again with no edit returns 3 rather than 2.
  OnDialog<frmLengthFrequency>([](frmLengthFrequency& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(lf_.Show(), 3);
  OnDialog<frmLengthFrequency>([](frmLengthFrequency& f) {
    TypeInto(f, "txtSampleSize", "500");
    // The close box discards the typed 500. Show returns 0, and SampleSize keeps its default of
    // 400.
    testsupport::LeaveWithout(f, testsupport::Leave::CloseBox);
  });
  EXPECT_EQ(lf_.Show(), 0);
  EXPECT_EQ(lf_.SampleSize(), 400);
}

// Each case changes exactly one setting, clicks OK, and expects 2 along with the new value. The
// cases run in sequence on the same lf_, so every edit builds on the ones before it.
TEST_F(LengthFrequencyDialog, EachSettingEditedAloneIsStored) {
  clsCovarGrowth& covariance = *lf_.CovarGrowth();
  // MeanGPars takes indices 1 to 3 and CovarGrowth is 3 by 3, addressed as (col, row). Filling the
  // means with 1 and the matrix with the identity makes the covariances complete, so turning
  // covariance on later is not refused.
  for (short i = 1; i <= 3; ++i) covariance.MeanGPars(i, 1);
  for (long col = 1; col <= 3; ++col) {
    for (long row = 1; row <= 3; ++row) covariance.CovarGrowth(col, row, col == row ? 1 : 0);
  }
  // 26.37 equals what the dialog computes from growth, and 40 is inside the Lc75 range, so the
  // first OK changes only the two switches.
  lf_.Lc50(26.37);
  lf_.Lc75(40);
  // Every box as held, but the two switches were never entered: OK stores them.
  OnDialog<frmLengthFrequency>([](frmLengthFrequency& f) { Click(f, "cmdOK"); });
  ASSERT_EQ(lf_.Show(), 2);
  EXPECT_TRUE(lf_.AllPropertiesEntered());

  const auto type = [](const char* box, const char* text) {
    return [=](frmLengthFrequency& f) { TypeInto(f, box, text); };
  };
  // The handler for the nested covariance dialog has to be queued before cmdEnterCovariance is
  // clicked, because that click opens the dialog and runs the handler.
  const auto inCovariance = [](const char* box, const char* text) {
    return [=](frmLengthFrequency& f) {
      OnDialog<frmCovarGrowth>([=](frmCovarGrowth& c) {
        TypeInto(c, box, text);
        Click(c, "cmdOK");
      });
      Click(f, "cmdEnterCovariance");
    };
  };
  // Booleans come back as 1. Covariance boxes are numbered row by row from 1 to 9, so box 5 is (2,
  // 2). A table cell at row 0, column 1 is the F of the first pair, and typing into row 1, the
  // line after the rows, adds a second pair.
  const struct {
    const char* what;
    std::function<void(frmLengthFrequency&)> edit;
    std::function<double()> stored;
    double expected;
  } cases[] = {
      {"txtStartF", type("txtStartF", "0.5"), [&] { return lf_.StartF(); }, 0.5},
      {"txtNumYears", type("txtNumYears", "12"), [&] { return lf_.NumYears(); }, 12},
      {"txtMaxFish", type("txtMaxFish", "20000"), [&] { return lf_.MaxFish(); }, 20000},
      {"txtEndSample", type("txtEndSample", "5"), [&] { return lf_.EndSample(); }, 5},
      {"txtStartSample", type("txtStartSample", "2"), [&] { return lf_.StartSample(); }, 2},
      {"txtSampleSize", type("txtSampleSize", "500"), [&] { return lf_.SampleSize(); }, 500},
      {"txtLFMin", type("txtLFMin", "5"), [&] { return lf_.LFMin(); }, 5},
      {"txtLFMax", type("txtLFMax", "90"), [&] { return lf_.LFMax(); }, 90},
      {"txtLFStep", type("txtLFStep", "2"), [&] { return lf_.LFStep(); }, 2},
      {"txtLc75", type("txtLc75", "45"), [&] { return lf_.Lc75(); }, 45},
      {"an F in the table",
       [](frmLengthFrequency& f) { fishingtest::TypeCell(*f.grdTransientFishing, 0, 1, "0.25"); },
       [&] { return lf_.FData(1, 0); }, 0.25},
      {"a row added to the table",
       [](frmLengthFrequency& f) { fishingtest::TypeCell(*f.grdTransientFishing, 1, 1, "0.3"); },
       [&] { return lf_.NumPairs(); }, 2},
      {"chkManagement", [](frmLengthFrequency& f) { f.chkManagement->click(); },
       [&] { return lf_.UseManagement(); }, 1},
      {"optCovarianceTrue", [](frmLengthFrequency& f) { f.optCovarianceTrue->click(); },
       [&] { return lf_.UseCovariance(); }, 1},
      {"txtMeanGPars2", inCovariance("txtMeanGPars2", "-1"),
       [&] { return lf_.CovarGrowth()->MeanGPars(2); }, -1},
      {"txtCovarGrowth5", inCovariance("txtCovarGrowth5", "2"),
       [&] { return lf_.CovarGrowth()->CovarGrowth(2, 2); }, 2},
  };
  for (const auto& c : cases) {
    OnDialog<frmLengthFrequency>([&](frmLengthFrequency& f) {
      c.edit(f);
      Click(f, "cmdOK");
    });
    EXPECT_EQ(lf_.Show(), 2) << c.what;
    EXPECT_EQ(c.stored(), c.expected) << c.what;
  }
  // Lc50 is calculated from growth, which changed behind the dialog.
  lf_.AgesAndLengths()->Tc()->Value(3);
  OnDialog<frmLengthFrequency>([](frmLengthFrequency& f) { Click(f, "cmdOK"); });
  EXPECT_EQ(lf_.Show(), 2);
  EXPECT_EQ(lf_.Lc50(), 36.1);  // 80 (1 - e^-0.6) = 36.095
  // No edit in the whole sequence raised a message box.
  EXPECT_EQ(boxes_.Count(), 0u);
}

// Each case types a single value and clicks Apply, which checks without closing. An out-of-range
// value raises exactly one prompt, in the form message, \r, then range, and puts focus on the
// failing box. A value of 3000000000, which is larger than 32 bits, still gets the range prompt.
// For Lc75, the range runs from Lc50, 26.37, up to Linf, 80; the cases expect 26.37 to pass and 80
// to be refused.
TEST_F(LengthFrequencyDialog, ChecksRunInOrderWithTheirRanges) {
  const struct {
    const char* box;
    const char* text;
    std::string prompt;  // empty: passes
  } cases[] = {
      {"txtStartSample", "0", "Must be a valid number: \r1 <= Start sampling <= 10000"},
      {"txtStartSample", "0.5", "Must be a valid number: \r1 <= Start sampling <= 10000"},
      {"txtStartSample", "1", ""},
      {"txtEndSample", "0", "Must be a valid number: \r1 <= End sampling <= 10000"},
      {"txtSampleSize", "3000000000", "Must be a valid number: \r10 <= Sample size <= 100000"},
      {"txtMaxFish", "999",
       "Must be a valid number: \r1000 <= Simulated population size <= 500000"},
      {"txtLFMax", "10", "Must be a valid number: \r10 <= Maximum length <= 3500"},
      {"txtLFStep", "0.09", "Must be a valid number: \r0.1 <= Histogram intervals <= 100"},
      {"txtStartF", "100.01", "Must be a valid number: \r0 <= Initial equilibrium F <= 100"},
      {"txtNumYears", "2.5", ""},
      {"txtLc75", "26.36",
       "Must be a valid number: \r26.37 <= Length at capture (75% of fish) <= 80"},
      {"txtLc75", "80", "Must be a valid number: \r26.37 <= Length at capture (75% of fish) <= 80"},
      {"txtLc75", "26.37", ""},
  };
  for (const auto& c : cases) {
    OnDialog<frmLengthFrequency>([&](frmLengthFrequency& f) {
      // Lc75 is typed first because its default of 4 lies below Lc50 26.37 and would fail the
      // check before the box under test.
      TypeInto(f, "txtLc75", "40");
      TypeInto(f, c.box, c.text);
      const std::size_t before = boxes_.Count();
      Click(f, "cmdApply");
      if (c.prompt.empty()) {
        EXPECT_EQ(boxes_.Count(), before) << c.box << " " << c.text;
      } else {
        ASSERT_EQ(boxes_.Count(), before + 1) << c.box << " " << c.text;
        EXPECT_EQ(boxes_.Last().prompt, c.prompt);
        EXPECT_TRUE(testsupport::Child(f, c.box)->hasFocus()) << c.box;
      }
      // Cancel after Apply still makes Show return 0, including when Apply passed.
      Click(f, "cmdCancel");
    });
    EXPECT_EQ(lf_.Show(), 0);
  }
}

// With K at -1, growth gives no length at the capture age. The Lc50 box stays empty and shows the
// placeholder n/a, OK is refused with a prompt while the dialog stays open, and Cancel leaves Lc50
// at its default of 0.3.
TEST_F(LengthFrequencyDialog, AnUnavailableLc50IsShownAsSuchAndRefused) {
  lf_.VonBertalanffy()->K()->Value(-1);  // no length at the age of capture
  OnDialog<frmLengthFrequency>([this](frmLengthFrequency& f) {
    EXPECT_EQ(f.txtLc50->text().toStdString(), "");
    EXPECT_EQ(f.txtLc50->placeholderText().toStdString(), "n/a");
    TypeInto(f, "txtLc75", "30");
    Click(f, "cmdOK");
    ASSERT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(boxes_.Last().prompt, "Length at capture (50% of fish) is unavailable");
    EXPECT_TRUE(f.isVisible());
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(lf_.Show(), 0);
  EXPECT_EQ(lf_.Lc50(), 0.3);
}

// The nested dialog fills the three means and boxes 1, 2, 3, 5, 6 and 9, with 1 on the diagonal,
// where k % 4 == 1. The test expects the first OK to be refused with the covariance prompt and the
// second OK to succeed and store the means.
TEST_F(LengthFrequencyDialog, CovariancesMustBeCompleteBeforeOk) {
  OnDialog<frmLengthFrequency>([this](frmLengthFrequency& f) {
    TypeInto(f, "txtLc75", "30");
    f.optCovarianceTrue->click();
    EXPECT_TRUE(f.cmdEnterCovariance->isEnabled());
    OnDialog<frmCovarGrowth>([](frmCovarGrowth& c) {
      const char* values[] = {"4.5", "-1.5", "3"};
      for (int i = 1; i <= 3; ++i) {
        TypeInto(c, ("txtMeanGPars" + std::to_string(i)).c_str(), values[i - 1]);
      }
      for (int k : {1, 2, 3, 5, 6, 9}) {
        TypeInto(c, ("txtCovarGrowth" + std::to_string(k)).c_str(), k % 4 == 1 ? "1" : "0");
      }
      Click(c, "cmdOK");
    });
    Click(f, "cmdOK");
    ASSERT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(boxes_.Last().prompt, "Covariance parameters have not been entered");
    EXPECT_TRUE(f.isVisible());
    Click(f, "cmdOK");
  });
  EXPECT_EQ(lf_.Show(), 2);
  EXPECT_TRUE(lf_.UseCovariance());
  EXPECT_EQ(lf_.CovarGrowth()->MeanGPars(2), -1.5);
}

// With management on, the table and graph are hidden and the graph frame is disabled. A year of 12
// in the hidden table still fails the year check against the default ten years. Clicking the box
// again shows both.
TEST_F(LengthFrequencyDialog, ManagementHidesTheTableAndGraphButTheTableIsStillChecked) {
  lf_.UseManagement(true);
  OnDialog<frmLengthFrequency>([this](frmLengthFrequency& f) {
    EXPECT_TRUE(f.grdTransientFishing->isHidden());
    EXPECT_FALSE(f.gphFishingMortality->Visible());
    EXPECT_FALSE(f.fraGraph->isEnabled());
    TypeInto(f, "txtLc75", "30");
    // The cell is stored directly because the hidden table cannot be typed into.
    f.Rows().StoreCell(0, 0, std::string("12"));
    Click(f, "cmdApply");
    ASSERT_EQ(boxes_.Count(), 1u);
    EXPECT_EQ(boxes_.Last().prompt, "Year must be <= 10");
    f.chkManagement->click();
    EXPECT_FALSE(f.grdTransientFishing->isHidden());
    EXPECT_TRUE(f.gphFishingMortality->Visible());
    Click(f, "cmdCancel");
  });
  EXPECT_EQ(lf_.Show(), 0);
}

// Saves three screenshots: the default view, the view with covariance and management switched on,
// and a fresh clsLengthFrequency with no growth entered. Each handler is queued before the Show
// that opens its dialog, and every dialog ends with Cancel.
TEST_F(LengthFrequencyDialog, RendersToPng) {
  const QString folder = QStringLiteral(TOLVANE_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  OnDialog<frmLengthFrequency>([&](frmLengthFrequency& f) {
    testsupport::Grab(f).save(folder + QStringLiteral("/frmLengthFrequency.png"));
    f.optCovarianceTrue->click();
    f.chkManagement->click();
    testsupport::Grab(f).save(folder + QStringLiteral("/frmLengthFrequencyManagement.png"));
    Click(f, "cmdCancel");
  });
  lf_.Show();
  clsLengthFrequency bare;
  OnDialog<frmLengthFrequency>([&](frmLengthFrequency& f) {
    testsupport::Grab(f).save(folder + QStringLiteral("/frmLengthFrequencyNoGrowth.png"));
    Click(f, "cmdCancel");
  });
  bare.Show();
}

}  // namespace
