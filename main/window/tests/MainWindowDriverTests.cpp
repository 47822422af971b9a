/*
 * Runs the main window's calculation commands end to end, with their input dialogs answered by
 * queued handlers and their result windows replaced by recording lambdas through
 * resultwindows::Windows(). Each test saves the openers, replaces the ones it needs, chooses menu
 * items, puts the saved openers back and then checks the recorded data, the status text and
 * whether the window is enabled. ProgressWatch follows the progress bars of progress windows
 * through an application event filter, which lets one test raise SIGTERM in the middle of a run.
 * Another test wraps runs in FailingWrites so that result file writes fail. Counting temp folder
 * entries before and after shows that stopped or failed runs leave no result files behind.
 */
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>

#include "equilibrium/frmEquilibrium.h"
#include "equilibrium/frmYPRReferencePoints.h"
#include "equilibrium/frmYieldReferencePoints.h"
#include "fishing/frmTransient.h"
#include "main/window/frmSSBRefPtFrontEnd.h"
#include "main/window/tests/MainWindowSupport.h"
#include "platform/Folders.h"
#include "platform/TerminationSignals.h"
#include "results/ResultWindows.h"
#include "results/clsNumSimulations.h"
#include "results/frmProgress.h"
#include "results/tests/FailingWrites.h"
#include "testsupport/DialogDriver.h"

namespace {

using mainwindow::MainWindowTest;

TEST_F(MainWindowTest, BothEquilibriumCurveItemsRunToTheirResultWindows) {
  modeltest::Consistent(Model());
  Model().NumSimulations()->Value(5);
  // The saved openers are put back before any ASSERT, so a failed assertion cannot leave these
  // recording lambdas in place for later tests.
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
  // A range of 0 to 1 in steps of 0.1 gives 11 levels (0, 0.1, ..., 1.0), which the NumFLevels
  // check expects.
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
    EXPECT_EQ(data.NumFLevels, 11) << name;
    EXPECT_NE(data.FileNum, 0) << name;
    EXPECT_NE(data.ZeroFileNum, 0) << name;
  }
  // The status seen is the one left by the second item, the yield curve.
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
    // The schedule dialog is closed by setting its mblnOK flag and accepting it, not by clicking a
    // button.
    f.mblnOK = true;
    f.accept();
  });
  Choose("mnuTransientYearlyFishing");
  EXPECT_EQ(Status(), "Yearly projection calculations... finished");
  EXPECT_TRUE(Window().isEnabled());
  resultwindows::Windows() = saved;
  const std::vector<std::pair<std::string, long>> expected = {
      {"YPR", 4}, {"Yield", 4}, {"Transient", 4}};
  // Every opener must have received 4 simulations, and the three must have been called in the
  // order YPR, Yield, Transient.
  EXPECT_EQ(opened, expected);
}

// F1 in each calculation's dialog and result window opens the page of that window's Help button.
TEST_F(MainWindowTest, F1InTheCalculationsWindowsOpensThePageOfTheirHelpButton) {
  modeltest::Consistent(Model());
  Model().NumSimulations()->Value(3);
  std::vector<std::string> seen;
  // Records the dialog's object name, runs the F1 check and then leaves the dialog with the given
  // action.
  const auto check = [&](QDialog& dialog, const std::function<void(QDialog&)>& leave) {
    seen.push_back(dialog.objectName().toStdString());
    ExpectF1OpensThePageOfTheHelpButton(dialog);
    leave(dialog);
  };
  const auto ok = [](QDialog& dialog) { testsupport::Click(dialog, "cmdOK"); };
  const auto close = [](QDialog& dialog) { dialog.reject(); };
  const struct {
    const char* item;
    std::function<void(QDialog&)> accept;
  } runs[] = {
      {"mnuEqmYPRvF", ok},
      {"mnuEqmYieldvF", ok},
      {"mnuEqmYPRReferencePoints", ok},
      {"mnuEqmYieldReferencePoints", ok},
      {"mnuTransientYearlyFishing",
       [](QDialog& dialog) {
         // The handler receives a QDialog, so a cast is needed to reach the frmTransient flag.
         auto& schedule = dynamic_cast<frmTransient&>(dialog);
         schedule.mblnOK = true;
         schedule.accept();
       }},
      {"mnuTransientSSBRefPt", ok},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.item);
    // Two handlers per item: the first meets the input dialog and accepts it, the second meets the
    // result window and closes it, so seen alternates input and result names, twelve in all.
    testsupport::OnNextDialog([&](QDialog& dialog) { check(dialog, run.accept); });
    testsupport::OnNextDialog([&](QDialog& dialog) { check(dialog, close); });
    Choose(run.item);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "frmEquilibrium", "frmYPRvFResults", "frmEquilibrium", "frmYieldvFResults",
                      "frmYPRReferencePoints", "frmYPRResults", "frmYieldReferencePoints",
                      "frmYieldResults", "frmTransient", "frmTransientResults",
                      "frmSSBRefPtFrontEnd", "frmTransientSSB"}));
}

// Calls `onStep` with each value the progress windows shown from now on take.
class ProgressWatch : public QObject {
 public:
  // The filter sits on the application so it sees Show events of every object, including progress
  // windows created later; the destructor removes it.
  explicit ProgressWatch(std::function<void(int)> onStep) : onStep_(std::move(onStep)) {
    QApplication::instance()->installEventFilter(this);
  }
  ~ProgressWatch() override { QApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<results::frmProgress*>(watched);
    // watched_ keeps a window that is shown again from getting a second connection, which would
    // report each value twice. Returning false lets every event carry on as usual.
    if (event->type() == QEvent::Show && window != nullptr && !watched_.contains(window)) {
      watched_.insert(window);
      connect(window->prgProgress, &QProgressBar::valueChanged, this,
              [this](int value) { onStep_(value); });
    }
    return false;
  }

 private:
  std::function<void(int)> onStep_;
  QSet<QObject*> watched_;
};

// SIGTERM in the middle of a run (raised once the run has recorded its first simulation) stops it
// as its Cancel does, so that the program leaves at once and its result files go with the run.
TEST_F(MainWindowTest, ATerminationSignalCancelsTheRunningCalculation) {
  modeltest::Consistent(Model());
  // 2000 simulations make the run long enough that the signal lands early; the test requires the
  // highest progress value to stay under 1000.
  constexpr long kSimulations = 2000;
  Model().NumSimulations()->Value(kSimulations);
  resultwindows::Openers saved = resultwindows::Windows();
  bool opened = false;
  resultwindows::Windows().YPRvF = [&](const resultwindows::FCurveWindowData&) {
    opened = true;
    return true;
  };
  const auto tempFiles = [] {
    const std::filesystem::path folder = platform::TempFolder();
    // Counts only the entries directly inside the temp folder.
    return std::distance(std::filesystem::directory_iterator(folder), {});
  };
  const auto filesBefore = tempFiles();
  // The termination handler ends the window from outside; it is cleared afterwards so later tests
  // run without it.
  platform::OnTerminationSignal([this] { Window().EndFromOutside(); });
  int highest = 0;
  bool raised = false;
  {
    const ProgressWatch watch([&](int value) {
      highest = std::max(highest, value);
      // The raised flag makes sure SIGTERM is sent only once, even as more progress values arrive.
      if (value >= 1 && !raised) {
        raised = true;
        std::raise(SIGTERM);
      }
    });
    testsupport::OnDialog<frmEquilibrium>(
        [](frmEquilibrium& f) { testsupport::Click(f, "cmdOK"); });
    Choose("mnuEqmYPRvF");
  }
  platform::OnTerminationSignal({});
  resultwindows::Windows() = saved;
  EXPECT_TRUE(raised);
  EXPECT_FALSE(opened);
  EXPECT_LT(highest, kSimulations / 2);
  EXPECT_EQ(Status(), "Calculating yield-per-recruit v fishing mortality... cancelled");
  // The window closing with no box and the same temp entry count shows that the signal ended the
  // run as a cancel and not as a failure.
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(boxes_.Count(), 0u);
  EXPECT_EQ(tempFiles(), filesBefore);
}

// A result file that the disk does not take ends the run with one box that says why; the status
// bar says that the run failed, since the user cancelled nothing.
TEST_F(MainWindowTest, ARunWhoseResultFileCannotBeWrittenEndsAsFailed) {
  modeltest::Consistent(Model());
  Model().NumSimulations()->Value(3);
  resultwindows::Openers saved = resultwindows::Windows();
  int opened = 0;
  resultwindows::Windows().YPRvF = [&](const resultwindows::FCurveWindowData&) {
    ++opened;
    return true;
  };
  // YieldvF shares the same counting lambda, so opened counts across all three commands.
  resultwindows::Windows().YieldvF = resultwindows::Windows().YPRvF;
  resultwindows::Windows().Transient = [&](const resultwindows::TransientWindowData&) {
    ++opened;
    return true;
  };
  const auto range = [] {
    testsupport::OnDialog<frmEquilibrium>([](frmEquilibrium& f) {
      testsupport::TypeInto(f, "txtStartF", "0");
      testsupport::TypeInto(f, "txtEndF", "1");
      testsupport::TypeInto(f, "txtStepF", "0.1");
      testsupport::Click(f, "cmdOK");
    });
  };
  const auto schedule = [] {
    testsupport::OnDialog<frmTransient>([](frmTransient& f) {
      f.mblnOK = true;
      f.accept();
    });
  };
  const struct {
    const char* item;
    std::function<void()> answer;
    const char* status;
  } runs[] = {
      {"mnuEqmYPRvF", range, "Calculating yield-per-recruit v fishing mortality... failed"},
      {"mnuEqmYieldvF", range, "Calculating yield at equilibrium... failed"},
      {"mnuTransientYearlyFishing", schedule, "Yearly projection calculations... failed"},
  };
  const auto files = [] {
    const std::filesystem::path folder = platform::TempFolder();
    // This count is recursive, so files left in subfolders of the temp folder are caught as well.
    return std::distance(std::filesystem::recursive_directory_iterator(folder), {});
  };
  const auto filesBefore = files();
  {
    // The failing writes report ENOSPC for the whole loop, so each of the three runs meets a full
    // disk.
    const resultstests::FailingWrites failing(ENOSPC);
    for (const auto& run : runs) {
      SCOPED_TRACE(run.item);
      const std::size_t boxes = boxes_.Count();
      run.answer();
      Choose(run.item);
      EXPECT_EQ(Status(), run.status);
      EXPECT_EQ(boxes_.Count(), boxes + 1);
      std::string prompt = boxes_.Last().prompt;
      // Carriage returns are removed so that the prefix check holds even when the prompt breaks
      // the file name onto another line; rfind with position 0 returning 0 means the text starts
      // with that prefix.
      prompt.erase(std::remove(prompt.begin(), prompt.end(), '\r'), prompt.end());
      EXPECT_EQ(prompt.rfind("Disk full while writing the temporary result file ", 0), 0u);
      EXPECT_TRUE(Window().isEnabled());
    }
  }
  resultwindows::Windows() = saved;
  // No result window may open for a failed run, and the temp folder must hold as many entries as
  // before.
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(files(), filesBefore);
}

TEST_F(MainWindowTest, TheTransientSSBItemRunsASmallSearchToItsResultBox) {
  modeltest::Consistent(Model());
  Model().NumSimulations()->Value(3);
  resultwindows::Openers saved = resultwindows::Windows();
  std::vector<std::string> results;
  // This opener takes the result as a string and returns nothing, unlike the other openers.
  resultwindows::Windows().TransientSSB = [&](const std::string& result) {
    results.push_back(result);
    EXPECT_FALSE(Window().isEnabled());  // locked while the box is open
  };
  testsupport::OnDialog<frmSSBRefPtFrontEnd>(
      [](frmSSBRefPtFrontEnd& f) { testsupport::Click(f, "cmdOK"); });
  Choose("mnuTransientSSBRefPt");
  resultwindows::Windows() = saved;
  ASSERT_EQ(results.size(), 1u);
  // The result text must begin with "A Fishing Mortality Rate of ".
  EXPECT_EQ(results[0].rfind("A Fishing Mortality Rate of ", 0), 0u) << results[0];
  EXPECT_TRUE(Window().isEnabled());
  EXPECT_EQ(Status(), "Transient SSB reference point completed");
}

}  // namespace
