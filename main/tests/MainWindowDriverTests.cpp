/*
 * Drives a shown main window through its menu items and checks that each run reaches its result
 * window with the settings that were entered. Each test swaps the result-window openers in
 * resultwindows::Windows() for recorders, answers the input dialog through a seam and chooses the
 * item. It then restores the saved openers before any ASSERT, because an ASSERT returns early and
 * would leave the recorders in place for later tests. The recorders also check that the window is
 * disabled while a result window is open and enabled afterwards, and the status line must report
 * how each run ended.
 */
#include <gtest/gtest.h>

#include "equilibrium/frmEquilibrium.h"
#include "equilibrium/frmYPRReferencePoints.h"
#include "equilibrium/frmYieldReferencePoints.h"
#include "fishing/frmTransient.h"
#include "main/tests/MainWindowSupport.h"
#include "main/window/frmSSBRefPtFrontEnd.h"
#include "results/ResultWindows.h"
#include "results/clsNumSimulations.h"
#include "testsupport/DialogDriver.h"

namespace {

using mainwindow::MainWindowTest;

TEST_F(MainWindowTest, BothEquilibriumCurveItemsRunToTheirResultWindows) {
  modeltest::Consistent(Model());
  Model().NumSimulations()->Value(5);
  // A copy of every opener, put back whole once the menu items have run.
  resultwindows::Openers saved = resultwindows::Windows();
  std::vector<std::pair<std::string, resultwindows::FCurveWindowData>> opened;
  resultwindows::Windows().YPRvF = [&](const resultwindows::FCurveWindowData& data) {
    opened.emplace_back("YPR", data);
    EXPECT_FALSE(Window().isEnabled());  // locked while the result window is open
    return true;
  };
  resultwindows::Windows().YieldvF = [&](const resultwindows::FCurveWindowData& data) {
    opened.emplace_back("Yield", data);
    return true;
  };
  // An answer for the frmEquilibrium dialog is set up again before each item, since each choice
  // opens the dialog anew.
  for (const char* item : {"mnuEqmYPRvF", "mnuEqmYieldvF"}) {
    testsupport::OnDialog<frmEquilibrium>([](frmEquilibrium& f) {
      testsupport::TypeInto(f, "txtStartF", "0");
      testsupport::TypeInto(f, "txtEndF", "1");
      testsupport::TypeInto(f, "txtStepF", "0.1");
      testsupport::Click(f, "cmdOK");
    });
    Choose(item);
    EXPECT_TRUE(Window().isEnabled()) << item;
  }
  resultwindows::Windows() = saved;
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].first, "YPR");
  EXPECT_EQ(opened[1].first, "Yield");
  for (const auto& [name, data] : opened) {
    EXPECT_EQ(data.NumSimulations, 5) << name;
    // F from 0 to 1 in steps of 0.1 gives 11 levels, both ends included.
    EXPECT_EQ(data.NumFLevels, 11) << name;
    // Both file numbers in the window data must be set.
    EXPECT_NE(data.FileNum, 0) << name;
    EXPECT_NE(data.ZeroFileNum, 0) << name;
  }
  // The status line and the changed flag reflect the last of the two runs.
  EXPECT_EQ(Status(), "Calculating yield at equilibrium... finished");
  EXPECT_TRUE(Window().ParametersChanged());
}

TEST_F(MainWindowTest, TheReferencePointAndProjectionItemsRunToTheirResultWindows) {
  modeltest::Consistent(Model());
  Model().NumSimulations()->Value(4);
  resultwindows::Openers saved = resultwindows::Windows();
  std::vector<std::pair<std::string, long>> opened;
  resultwindows::Windows().YPRResults = [&](const resultwindows::YPRResultsWindowData& data) {
    opened.emplace_back("YPR", data.NumSimulations);
    EXPECT_FALSE(Window().isEnabled());
    return true;
  };
  resultwindows::Windows().YieldResults = [&](const resultwindows::YieldResultsWindowData& data) {
    opened.emplace_back("Yield", data.NumSimulations);
    return true;
  };
  resultwindows::Windows().Transient = [&](const resultwindows::TransientWindowData& data) {
    opened.emplace_back("Transient", data.NumSimulations);
    return true;
  };
  testsupport::OnDialog<frmYPRReferencePoints>(
      [](frmYPRReferencePoints& f) { testsupport::Click(f, "cmdOK"); });
  Choose("mnuEqmYPRReferencePoints");
  EXPECT_EQ(Status(), "Yield reference points calculated");
  testsupport::OnDialog<frmYieldReferencePoints>(
      [](frmYieldReferencePoints& f) { testsupport::Click(f, "cmdOK"); });
  Choose("mnuEqmYieldReferencePoints");
  testsupport::OnDialog<frmTransient>([](frmTransient& f) {
    // frmTransient is left by setting mblnOK and accepting the dialog directly, rather than by
    // clicking its OK button.
    f.mblnOK = true;
    f.accept();
  });
  Choose("mnuTransientYearlyFishing");
  EXPECT_EQ(Status(), "Yearly projection calculations... finished");
  EXPECT_TRUE(Window().isEnabled());
  resultwindows::Windows() = saved;
  const std::vector<std::pair<std::string, long>> expected = {
      {"YPR", 4}, {"Yield", 4}, {"Transient", 4}};
  // Each opener must be called exactly once, in menu order, with the 4 simulations set above.
  EXPECT_EQ(opened, expected);
}

TEST_F(MainWindowTest, TheTransientSSBItemRunsASmallSearchToItsResultBox) {
  modeltest::Consistent(Model());
  Model().NumSimulations()->Value(3);
  resultwindows::Openers saved = resultwindows::Windows();
  std::vector<std::string> results;
  // This opener takes the result text instead of a data structure and returns nothing.
  resultwindows::Windows().TransientSSB = [&](const std::string& result) {
    results.push_back(result);
    EXPECT_FALSE(Window().isEnabled());  // locked while the box is open
  };
  testsupport::OnDialog<frmSSBRefPtFrontEnd>(
      [](frmSSBRefPtFrontEnd& f) { testsupport::Click(f, "cmdOK"); });
  Choose("mnuTransientSSBRefPt");
  resultwindows::Windows() = saved;
  ASSERT_EQ(results.size(), 1u);
  // rfind from position 0 returns 0 only when the text starts with the given prefix.
  EXPECT_EQ(results[0].rfind("A Fishing Mortality Rate of ", 0), 0u) << results[0];
  EXPECT_TRUE(Window().isEnabled());
  EXPECT_EQ(Status(), "Transient SSB reference point completed");
}

}  // namespace
