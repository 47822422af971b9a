/*
 * Tests clsJensenNaturalMortality's formula, its refusals, its parameter file block, and its
 * dialog together with Show's result codes. Errors here are raised, not logged, so the tests catch
 * them with RaisedBy and check that the log stays empty. The dialog cases run through handlers
 * registered with OnDialog before Show opens the dialog.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "LogFixture.h"
#include "errors/RaisedError.h"
#include "mortality/clsJensenNaturalMortality.h"
#include "mortality/frmJensenNaturalMortality.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Raised.h"

namespace {

using testsupport::ExpectClose;
using testsupport::OnDialog;
using testsupport::RaisedBy;

class Jensen : public mortalitytests::LogFixture {
 protected:
  clsJensenNaturalMortality jensen_;
};

TEST_F(Jensen, MortalityIsOnePointFourFiveKPlusPointTwoOne) {
  const struct {
    Value k;
    double m;
  } cases[] = {{1.0, 1.66}, {0.01, 0.2245}, {25.0, 36.46}, {std::string("2"), 3.11}};
  for (const auto& c : cases) ExpectClose(jensen_.Mortality(c.k), c.m);
  // An argument becomes the stored K.
  EXPECT_EQ(jensen_.K(), 2);
  ExpectClose(jensen_.Mortality(), 3.11);
}

TEST_F(Jensen, RefusesWhatIsNoKAndLogsNothing) {
  // With no K, Mortality raises rather than returning 0.
  EXPECT_EQ(RaisedBy([&] { jensen_.Mortality(); }).number, ObjectErrorBase + 2266);
  jensen_.K(1);
  for (double bad : {0.009, 25.5}) {
    const auto raised = RaisedBy([&] { jensen_.K(bad); });
    EXPECT_EQ(raised.number, ObjectErrorBase + 2253);
    EXPECT_EQ(raised.text, "K is a number such that 0.01 <= K <= 25");
    // A refused K leaves the stored 1 in place.
    EXPECT_EQ(jensen_.K(), 1);
  }
  const auto raised = RaisedBy([&] { jensen_.Mortality(std::string("abc")); });
  EXPECT_EQ(raised.number, ObjectErrorBase + 2265);
  EXPECT_EQ(raised.text, "K must be a number");
  EXPECT_EQ(LogLines(), 0);
}

TEST_F(Jensen, ItsBlockRoundTrips) {
  testsupport::TempDir dir;
  const std::string file = dir.File("p.txt");
  ASSERT_TRUE(jensen_.WriteParameters(file));
  EXPECT_EQ(testsupport::ReadAll(file),
            "\"Name\",\"clsJensenNaturalMortality\"\r\n\"K\",\"No value saved\"\r\n");
  jensen_.K(0.7);
  // Writing again to the same file leaves the earlier block first, so reading this file finds the
  // block without K.
  ASSERT_TRUE(jensen_.WriteParameters(file));
  clsJensenNaturalMortality loaded;
  loaded.ReadParameters(file);  // the first block of that name: no K
  EXPECT_FALSE(loaded.AllPropertiesEntered());
  testsupport::TempDir other;
  // A fresh folder holds only the block with K = 0.7.
  ASSERT_TRUE(jensen_.WriteParameters(other.File("p.txt")));
  loaded.ReadParameters(other.File("p.txt"));
  EXPECT_EQ(loaded.K(), 0.7);
  clsJensenNaturalMortality copy;
  loaded.Copy(copy);
  EXPECT_EQ(copy.K(), 0.7);
  EXPECT_EQ(copy.Name(), "clsJensenNaturalMortality");
}

TEST_F(Jensen, TheDialogAcceptsKFromPointZeroOneToTwentyFive) {
  jensen_.K(1);
  OnDialog<frmJensenNaturalMortality>([this](frmJensenNaturalMortality& f) {
    EXPECT_EQ(f.windowTitle().toStdString(), "Jensen's Mortality Estimator");
    EXPECT_EQ(f.txtK->text().toStdString(), "1");
    EXPECT_FALSE(f.cmdHelp->isEnabled());
    for (const char* refused : {"0", "abc", "25.01"}) {
      testsupport::TypeInto(f, "txtK", refused);
      testsupport::Click(f, "cmdOK");
      EXPECT_EQ(boxes_.Last().prompt, "K is a number such that 0.01 <= K <= 25");
      EXPECT_EQ(boxes_.Last().title, "Input entry error");
      EXPECT_TRUE(f.isVisible()) << refused;
    }
    // One box appears for each of the three refused entries.
    EXPECT_EQ(boxes_.Count(), 3u);
    // After a refusal the whole text is selected for retyping.
    EXPECT_EQ(f.txtK->selectedText(), f.txtK->text());
    testsupport::TypeInto(f, "txtK", "0.01");
    EXPECT_TRUE(f.IsKValid());
    testsupport::TypeInto(f, "txtK", "25");
    testsupport::Click(f, "cmdOK");
    EXPECT_TRUE(f.isHidden());
  });
  // 25 differs from the stored 1, so Show stores it and returns 2.
  EXPECT_EQ(jensen_.Show(), 2);
  EXPECT_EQ(jensen_.K(), 25);
}

TEST_F(Jensen, TheDialogsResultCodes) {
  clsJensenNaturalMortality fresh;
  OnDialog<frmJensenNaturalMortality>([](frmJensenNaturalMortality& f) {
    // A component without K starts the dialog with an empty box.
    EXPECT_TRUE(f.txtK->text().isEmpty());
    testsupport::LeaveWithout(f, testsupport::Leave::CloseBox);
  });
  EXPECT_EQ(fresh.Show(), 0);

  jensen_.K(2);
  OnDialog<frmJensenNaturalMortality>(
      [](frmJensenNaturalMortality& f) { testsupport::Click(f, "cmdOK"); });
  // The stored 2 confirmed unchanged gives 3.
  EXPECT_EQ(jensen_.Show(), 3);
  OnDialog<frmJensenNaturalMortality>([](frmJensenNaturalMortality& f) {
    testsupport::TypeInto(f, "txtK", "3");
    testsupport::Click(f, "cmdCancel");
  });
  // Cancel discards the typed 3.
  EXPECT_EQ(jensen_.Show(), 0);
  EXPECT_EQ(jensen_.K(), 2);

  // The same number on a K that counts as not entered is stored, not ignored.
  jensen_.SetNothingEntered();
  OnDialog<frmJensenNaturalMortality>([](frmJensenNaturalMortality& f) {
    testsupport::TypeInto(f, "txtK", "2");
    testsupport::Click(f, "cmdOK");
  });
  EXPECT_EQ(jensen_.Show(), 2);
  EXPECT_TRUE(jensen_.AllPropertiesEntered());
}

}  // namespace
