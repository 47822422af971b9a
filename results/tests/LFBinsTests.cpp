/*
 * Tests the histogram bins dialog, both on its own and as opened from the length-frequency
 * window's two bin buttons. The fixture writes a sample file for the default LFRun before each
 * test. The helper Bins arms a handler with OnDialog and then clicks the form's button; the
 * handler reads the three boxes, types the given entries and presses OK. The tests check the order
 * of the dialog's checks and where focus goes, reading in the user's number format, and that only
 * a real change rebuilds a table, and only the table of its own quantity.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/GraphControl.h"
#include "results/frmHistBins.h"
#include "results/tests/LFTestSupport.h"
#include "results/tests/ResultsTestSupport.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Locale.h"

namespace {

using namespace resultstests;
using lftables::Quantity;

class LFBins : public ::testing::Test {
 protected:
  // The sample holds years 0 to NumYears, each with SampleSize slots, because SampleBytes counts
  // years from 0 inclusive.
  LFBins() {
    run_.LFFileName = sample_;
    WriteSample(sample_, run_.NumYears, run_.SampleSize, Catch(run_));
  }

  // Opens the bins dialog of lengths, fills the boxes given and presses OK (then Cancel when OK
  // was refused); returns the boxes as the dialog showed them.
  std::vector<std::string> Bins(frmLFResults& form, std::vector<std::optional<std::string>> typed,
                                const char* button = "cmdLFBins") {
    // Filled inside the handler through the captured reference. Each box is read before anything
    // is typed, so the result is what the dialog opened with.
    std::vector<std::string> shown;
    // The handler has to be armed before the click on the form's button, because that click is
    // what opens the dialog.
    testsupport::OnDialog<frmHistBins>([&](frmHistBins& dialog) {
      const std::vector<const char*> boxes = {"txtMinimum", "txtMaximum", "txtStepSize"};
      for (std::size_t b = 0; b < 3; ++b) {
        shown.push_back(testsupport::ChildAs<QLineEdit>(dialog, boxes[b])->text().toStdString());
        // A nullopt entry leaves the box untouched, so OK sees the value the dialog filled in
        // itself.
        if (typed[b]) testsupport::TypeInto(dialog, boxes[b], *typed[b]);
      }
      testsupport::Click(dialog, "cmdOK");
      // A refused entry leaves the dialog open, as the first test checks. Cancel then closes it
      // without keeping the typed values.
      if (dialog.isVisible()) testsupport::Click(dialog, "cmdCancel");
    });
    testsupport::Click(form, button);
    return shown;
  }

  testsupport::DriveC drive_;
  testsupport::TempDir dir_;
  testsupport::MessageBoxes boxes_;
  // This initializer uses dir_, so dir_ must stay declared above it. Members are built in
  // declaration order.
  const std::string sample_ = dir_.File("LFSample.tmp");
  LFRun run_;
};

// Each case fills all three boxes and presses OK. The first case has every box wrong but reports
// only the minimum, which shows the checks run minimum, maximum, step and stop at the first
// failure.
TEST_F(LFBins, ChecksRunInOrderAndKeepTheDialogOpen) {
  frmHistBins dialog;
  EXPECT_EQ(dialog.FormCaption(), "Histogram bins");
  EXPECT_FALSE(dialog.mblnOK);
  EXPECT_FALSE(dialog.cmdHelp->isEnabled());
  struct Case {
    const char *min, *max, *step;
    const char* message;  // none when accepted
    const char* box;
  };
  // "5", "5" shows the maximum must be strictly above the minimum. A range of 100 in steps of
  // 0.001 is 100000 bins, over the 32767 limit.
  for (const Case& c :
       {Case{"-1", "x", "0", "Not a number, or negative.", "txtMinimum"},
        Case{"ten", "20", "1", "Not a number, or negative.", "txtMinimum"},
        Case{"5", "4", "0", "Not a number or Maximum smaller than Minimum.", "txtMaximum"},
        Case{"5", "5", "1", "Not a number or Maximum smaller than Minimum.", "txtMaximum"},
        Case{"5", "many", "1", "Not a number or Maximum smaller than Minimum.", "txtMaximum"},
        Case{"0", "2", "0", "Step size must be a number > 0", "txtStepSize"},
        Case{"0", "2", "-0.5", "Step size must be a number > 0", "txtStepSize"},
        Case{"0", "100", "0.001", "Step size too small: more than 32767 bins", "txtStepSize"},
        Case{"0", "2", "0.5", nullptr, nullptr}}) {
    dialog.show();
    testsupport::TypeInto(dialog, "txtMinimum", c.min);
    testsupport::TypeInto(dialog, "txtMaximum", c.max);
    testsupport::TypeInto(dialog, "txtStepSize", c.step);
    const std::size_t before = boxes_.Count();
    testsupport::Click(dialog, "cmdOK");
    // Pending events are handled before the visibility and focus checks below.
    QApplication::processEvents();
    if (c.message == nullptr) {
      EXPECT_TRUE(dialog.mblnOK);
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_EQ(boxes_.Count(), before);
      continue;
    }
    ASSERT_EQ(boxes_.Count(), before + 1) << c.min << " " << c.max << " " << c.step;
    EXPECT_EQ(boxes_.Last().prompt, c.message);
    EXPECT_EQ(boxes_.Last().title, "Input entry error");
    EXPECT_FALSE(dialog.mblnOK);
    EXPECT_TRUE(dialog.isVisible());
    // A refused entry moves focus to the box that failed.
    EXPECT_TRUE(testsupport::Child(dialog, c.box)->hasFocus()) << c.message;
  }
}

TEST_F(LFBins, ReadsTheUsersFormatAndShowsOnlySettingsGiven) {
  // The German format uses a comma for decimals, so "80,5" means 80.5.
  testsupport::DefaultLocale german("de_DE");
  frmLFResults form;
  form.NumYears(run_.NumYears);
  form.SampleSize(run_.SampleSize);
  form.LFFileName(sample_);
  // Only the minimum is set here; the maximum and step are left unset, so the dialog should show
  // them empty.
  form.LFMin(10);
  form.DrawGraph();
  EXPECT_EQ(Bins(form, {std::nullopt, "80,5", "2,5"}), (std::vector<std::string>{"10", "", ""}));
  // Worked case: 10 to 80.5 in steps of 2.5 spans 28.2 steps, which gives the 29 bins checked
  // below.
  EXPECT_DOUBLE_EQ(form.LFStep(), 2.5);
  // The maximum keeps its fraction; its get rounds halves to even.
  EXPECT_EQ(form.BinSettings(Quantity::Lengths).Max, 80.5);
  EXPECT_EQ(form.LFMax(), 80);
  EXPECT_EQ(form.NumBins(Quantity::Lengths), 29);
  EXPECT_EQ(Bins(form, {std::nullopt, std::nullopt, std::nullopt}),
            (std::vector<std::string>{"10", "80,5", "2,5"}));
  // 81.5 rounds half to even, giving 82, while 80.5 gave 80.
  Bins(form, {std::nullopt, "81,5", std::nullopt});
  EXPECT_EQ(form.LFMax(), 82);
  EXPECT_EQ(boxes_.Count(), 0u);
}

// Building the lengths table and then switching to ages makes two sample reads. A refused entry or
// an unchanged OK must not add a read or a redraw; a new age step must rebuild the ages table
// alone.
TEST_F(LFBins, OnlyAChangeRebuildsAndOnlyItsOwnQuantity) {
  auto form = run_.Form();
  form->DrawGraph();
  form->optAges->click();
  ASSERT_EQ(form->SampleReads(), 2);
  const long ageScale = form->GetScale();
  // The draw count before the dialogs runs, used to show that a refused entry does not redraw.
  const int draws = form->gphResults[0]->DrawCount();

  // The boxes show the stored values; OK with them as they are, or Cancel, changes nothing.
  EXPECT_EQ(Bins(*form, {std::nullopt, std::nullopt, std::nullopt}, "cmdAgeFBins"),
            (std::vector<std::string>{"0", "12", "1"}));
  // A refused entry and Cancel keep nothing.
  Bins(*form, {"-3", std::nullopt, std::nullopt}, "cmdAgeFBins");
  EXPECT_EQ(boxes_.Count(), 1u);
  EXPECT_EQ(form->SampleReads(), 2);
  EXPECT_EQ(form->gphResults[0]->DrawCount(), draws);

  // Wider age bins: the ages table alone is built again, with a new common scale.
  Bins(*form, {std::nullopt, std::nullopt, "6"}, "cmdAgeFBins");
  EXPECT_EQ(form->SampleReads(), 3);
  // Ages 0 to 12 in steps of 6 give two bins, labelled 0 and 6.
  EXPECT_EQ(form->NumBins(Quantity::Ages), 2);
  EXPECT_GT(form->GetScale(), ageScale);
  EXPECT_TRUE(form->TableMade(Quantity::Lengths));
  EXPECT_EQ(form->gphResults[0]->Drawn().labels, (std::vector<std::string>{"0", "6"}));
  EXPECT_DOUBLE_EQ(form->gphResults[0]->Drawn().valueAxis.maximum,
                   static_cast<double>(form->GetScale()));
  form->optLengths->click();
  // The lengths table built at the start is reused, so switching back reads nothing.
  EXPECT_EQ(form->SampleReads(), 3);
}

}  // namespace
