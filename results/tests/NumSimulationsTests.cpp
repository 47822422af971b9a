/*
 * Tests the number-of-simulations parameter and its dialog: the value's range and default, its
 * two-line block in a parameter file, and the dialog's rounding, refusals and return codes. Each
 * dialog test first queues a handler with OnDialog, which drives the form once Show opens it. The
 * test then checks Show's result and the stored value. Message boxes are captured by the fixture's
 * MessageBoxes so that refusals can be counted and read.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <fstream>

#include "errors/ErrorLogging.h"
#include "platform/Modal.h"
#include "results/clsNumSimulations.h"
#include "results/frmNumSimulations.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Locale.h"
#include "testsupport/Raised.h"
#include "testsupport/Screenshot.h"

namespace {

using testsupport::RaisedBy;

class NumSimulations : public ::testing::Test {
 protected:
  // Every modal responder queued by a test must have been used by its dialog; clearing afterwards
  // keeps a leftover one from reaching the next test.
  void TearDown() override {
    EXPECT_EQ(platform::PendingModalResponders(), 0u);
    platform::ClearModalResponders();
  }
  // Reads the day's error log, where ReadParameters records the input it refuses.
  std::string Log() const { return testsupport::ReadAll(ErrorLogging::TodaysLogPath()); }

  testsupport::DriveC drive_;
  testsupport::TempDir dir_;
  testsupport::MessageBoxes boxes_;
};

TEST_F(NumSimulations, AcceptsOneToTwentyThousandAndIsAlwaysEntered) {
  clsNumSimulations number;
  // A fresh object already counts as entered, with 100 runs.
  EXPECT_EQ(number.Value(), 100);
  EXPECT_EQ(number.Name(), "clsNumSimulations");
  EXPECT_TRUE(number.AllPropertiesEntered());
  number.Value(20000);
  // The limits are inclusive: 20000 is kept, while 20001, 0 and -1 each raise and leave the stored
  // 20000 untouched.
  for (long refused : {20001L, 0L, -1L}) {
    EXPECT_EQ(RaisedBy([&] { number.Value(refused); }).text,
              "Allowable:  1 <= Number of simulations <= 20000");
  }
  EXPECT_EQ(number.Value(), 20000);
  number.Value(500);
  // SetNothingEntered goes back to the default of 100 rather than to an empty state.
  number.SetNothingEntered();
  EXPECT_EQ(number.Value(), 100);
  EXPECT_TRUE(number.AllPropertiesEntered());

  clsNumSimulations copy;
  number.Name("Runs");
  number.Value(321);
  // Copy writes this object's name and value into its argument.
  number.Copy(copy);
  EXPECT_EQ(copy.Name(), "Runs");
  EXPECT_EQ(copy.Value(), 321);
}

TEST_F(NumSimulations, WritesAndReadsItsBlock) {
  const std::string file = dir_.File("params.txt");
  clsNumSimulations written;
  written.SetNothingEntered();
  written.WriteParameters(file);
  // The block is a quoted name line followed by the value line, each ended by CR LF.
  EXPECT_EQ(testsupport::ReadAll(file),
            "\"Name\",\"clsNumSimulations\"\r\n\"NumSimulations\",100\r\n");

  struct Case {
    const char* value;
    long expected;
  };
  // Reading starts from 77 to show which inputs are kept. 15000 is taken although the dialog would
  // refuse it, and 2.5 is stored as 2. A 0, a quoted word and the quoted no-value text all leave
  // 77 in place.
  for (const Case& c : {Case{"15000", 15000}, Case{"2.5", 2}, Case{"0", 77}, Case{"\"many\"", 77},
                        Case{"\"No value saved\"", 77}}) {
    std::ofstream(file, std::ios::trunc)
        << "\"Name\",\"clsNumSimulations\"\r\n\"NumSimulations\"," << c.value << "\r\n";
    clsNumSimulations read;
    read.Value(77);
    read.ReadParameters(file);
    EXPECT_EQ(read.Value(), c.expected) << c.value;
  }
  // Refused input is logged under ReadParameters, and the call itself returns normally.
  EXPECT_NE(Log().find(" in SUB ReadParameters of clsNumSimulations (Kestova.dll)"),
            std::string::npos);
}

TEST_F(NumSimulations, TheDialogRoundsAndRefusesOutsideOneToTenThousand) {
  struct Case {
    const char* typed;
    bool accepted;
    long stored;
  };
  // The dialog allows only 1 to 10000 and rounds halves to even, so 2.5 gives 2 and 3.5 gives 4.
  // The range is checked before rounding, which is why 10000.4 and 0.9 are refused even though
  // they would round into it.
  const Case cases[] = {{"10000", true, 10000}, {"2.5", true, 2},    {"3.5", true, 4},
                        {"1.4", true, 1},       {"10001", false, 0}, {"10000.4", false, 0},
                        {"0.9", false, 0},      {"abc", false, 0},   {"", false, 0}};
  for (const Case& c : cases) {
    clsNumSimulations number;
    testsupport::OnDialog<frmNumSimulations>([&](frmNumSimulations& form) {
      EXPECT_EQ(form.txtNumSimulations->text(), QStringLiteral("100"));
      testsupport::TypeInto(form, "txtNumSimulations", c.typed);
      // Each refused OK adds exactly one box and keeps the form open, so the case then leaves by
      // Cancel.
      const std::size_t before = boxes_.Count();
      testsupport::Click(form, "cmdOK");
      if (!c.accepted) {
        ASSERT_EQ(boxes_.Count(), before + 1) << c.typed;
        EXPECT_EQ(boxes_.Last().title, "Input entry error");
        EXPECT_EQ(boxes_.Last().prompt, "Allowable:  1 <= Number of simulations <= 10000");
        EXPECT_TRUE(form.isVisible());
        testsupport::Click(form, "cmdCancel");
      }
    });
    const short result = number.Show();
    // Show returns 2 when a new value is accepted and 0 when the dialog is left, in which case the
    // value stays 100.
    EXPECT_EQ(result, c.accepted ? 2 : 0) << c.typed;
    EXPECT_EQ(number.Value(), c.accepted ? c.stored : 100) << c.typed;
  }
}

// To a user of the decimal comma "1.000" is a thousand; it must not be stored as one.
TEST_F(NumSimulations, APeriodThatGroupsThousandsIsRefusedWithAHint) {
  // The refusal text is the usual range message, then a blank line, then a hint that mentions the
  // comma.
  testsupport::DefaultLocale german("de_DE");
  for (const char* typed : {"1.000", "10.000"}) {
    clsNumSimulations number;
    testsupport::OnDialog<frmNumSimulations>([&](frmNumSimulations& form) {
      testsupport::TypeInto(form, "txtNumSimulations", typed);
      testsupport::Click(form, "cmdOK");
      ASSERT_TRUE(form.isVisible()) << typed;
      EXPECT_NE(boxes_.Last().prompt.find("Allowable:  1 <= Number of simulations <= 10000\n\n"),
                std::string::npos);
      EXPECT_NE(boxes_.Last().prompt.find("comma (1,5)"), std::string::npos)
          << boxes_.Last().prompt;
      testsupport::Click(form, "cmdCancel");
    });
    EXPECT_EQ(number.Show(), 0) << typed;
    EXPECT_EQ(number.Value(), 100) << typed;
  }
}

TEST_F(NumSimulations, UnchangedGivesThreeAndLeavingGivesZero) {
  clsNumSimulations number;
  testsupport::OnDialog<frmNumSimulations>([](frmNumSimulations& form) {
    testsupport::TypeInto(form, "txtNumSimulations", "100.0");
    testsupport::Click(form, "cmdOK");
  });
  // Typing 100.0, which equals the stored 100, makes Show return 3 instead of 2.
  EXPECT_EQ(number.Show(), 3);
  // Cancel, the close box and Escape each return 0 and drop the typed 50.
  for (auto how :
       {testsupport::Leave::Cancel, testsupport::Leave::CloseBox, testsupport::Leave::Escape}) {
    testsupport::OnDialog<frmNumSimulations>([how](frmNumSimulations& form) {
      testsupport::TypeInto(form, "txtNumSimulations", "50");
      testsupport::LeaveWithout(form, how);
    });
    EXPECT_EQ(number.Show(), 0);
    EXPECT_EQ(number.Value(), 100);
  }
  // A number from a file above the dialog's limit is shown, and refused until lowered.
  number.Value(15000);
  testsupport::OnDialog<frmNumSimulations>([this](frmNumSimulations& form) {
    EXPECT_EQ(form.txtNumSimulations->text(), QStringLiteral("15000"));
    testsupport::Click(form, "cmdOK");
    // This is the test's first box, shown for 15000; the form stays open for the second entry.
    EXPECT_EQ(boxes_.Count(), 1u);
    testsupport::TypeInto(form, "txtNumSimulations", "10000");
    testsupport::Click(form, "cmdOK");
  });
  EXPECT_EQ(number.Show(), 2);
  EXPECT_EQ(number.Value(), 10000);
}

TEST_F(NumSimulations, HelpOpensItsTopic) {
  testsupport::HelpRequests help;
  clsNumSimulations number;
  testsupport::OnDialog<frmNumSimulations>([](frmNumSimulations& form) {
    testsupport::Click(form, "cmdHelp");
    testsupport::Click(form, "cmdCancel");
  });
  number.Show();
  ASSERT_EQ(help.Shown().size(), 1u);
  // Help asks once for context 11259, and the dialog still needs Cancel to close.
  EXPECT_EQ(help.Shown()[0].context, 11259);
}

TEST_F(NumSimulations, RendersTheDialogToPng) {
  // The folder comes from the KESTOVA_SCREENSHOT_DIR definition and is created if absent.
  const QString folder = QStringLiteral(KESTOVA_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  clsNumSimulations number;
  number.Value(15000);
  testsupport::OnDialog<frmNumSimulations>([&](frmNumSimulations& form) {
    EXPECT_TRUE(testsupport::Grab(form).save(folder + QStringLiteral("/frmNumSimulations.png")));
    // The odd state: a number from a file above the dialog's limit, refused.
    testsupport::Click(form, "cmdOK");
    EXPECT_TRUE(
        testsupport::Grab(form).save(folder + QStringLiteral("/frmNumSimulations_refused.png")));
    testsupport::Click(form, "cmdCancel");
  });
  // Both images are taken before Cancel, so Show returns 0.
  EXPECT_EQ(number.Show(), 0);
}

}  // namespace
