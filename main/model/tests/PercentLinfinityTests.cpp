/*
 * Tests clsPercentLinfinity and its dialog frmPercentLinfinity. It covers the value's range of 50
 * to 95 and its default of 90, writing, reading and copying the parameter block, how the dialog's
 * ten-entry list picks its selection, the code Show returns for each way out, the help topic, and
 * a saved screenshot. Dialogs are answered through testsupport seams that run a callback on each
 * dialog once it opens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTest>
#include <fstream>

#include "errors/RaisedError.h"
#include "main/model/clsPercentLinfinity.h"
#include "main/model/frmPercentLinfinity.h"
#include "testsupport/DialogDriver.h"
#include "testsupport/Screenshot.h"
#include "testsupport/Seams.h"

namespace {

TEST(PercentLinfinity, HoldsFiftyToNinetyFiveAndStartsAtNinety) {
  clsPercentLinfinity percent;
  EXPECT_EQ(percent.Name(), "clsPercentLinfinity");
  EXPECT_EQ(percent.Value(), 90);
  EXPECT_TRUE(percent.AllPropertiesEntered());
  // Values outside 50..95 throw RaisedError, and the held value stays at 90 after each refusal.
  for (short refused : {49, 96, -1}) {
    EXPECT_THROW(percent.Value(refused), RaisedError) << refused;
    EXPECT_EQ(percent.Value(), 90);
  }
  percent.Value(50);
  percent.Value(95);
  EXPECT_EQ(percent.Value(), 95);
  // SetNothingEntered puts back the default of 90 rather than an empty value, so the parameter
  // still counts as entered.
  percent.SetNothingEntered();
  EXPECT_EQ(percent.Value(), 90);
  EXPECT_TRUE(percent.AllPropertiesEntered());
}

TEST(PercentLinfinity, BlockRoundTripAndNoValueSavedKeepsTheValue) {
  testsupport::DriveC drive;
  testsupport::TempDir dir;
  const std::string file = dir.File("percent.txt");
  clsPercentLinfinity written;
  written.Value(65);
  written.WriteParameters(file);
  clsPercentLinfinity read;
  read.ReadParameters(file);
  EXPECT_EQ(read.Value(), 65);

  // The block is written by hand with CRLF line ends, in binary mode so the stream adds no
  // translation. Its value is "No value saved", and reading it leaves the earlier 65 in place.
  std::ofstream(dir.File("none.txt"), std::ios::binary)
      << "\"Name\",\"clsPercentLinfinity\"\r\n\"PercentLinfinity\",\"No value saved\"\r\n";
  read.ReadParameters(dir.File("none.txt"));
  EXPECT_EQ(read.Value(), 65);
  clsPercentLinfinity copy;
  read.Copy(copy);
  EXPECT_EQ(copy.Value(), 65);
}

TEST(PercentLinfinityDialog, SelectsTheEntryAtOrBelowTheValue) {
  struct Case {
    std::vector<short> set;  // in order, on one new dialog
    const char* selected;
  };
  // The entries step by 5 from 50 to 95. A value between entries selects the one below it, so 93
  // gives 90. A value outside the list leaves the selection as it was: 40 and 100 keep the
  // starting 90, and 70 then 100 keeps 70.
  const Case cases[] = {
      {{90}, "90"}, {{95}, "95"},  {{50}, "50"},      {{93}, "90"},
      {{40}, "90"}, {{100}, "90"}, {{70, 100}, "70"}, {{55, 60}, "60"},
  };
  for (const Case& c : cases) {
    frmPercentLinfinity form;
    for (short value : c.set) form.PercentLinfinity(value);
    ASSERT_EQ(form.cboPercentLinfinity->count(), 10);
    EXPECT_EQ(form.cboPercentLinfinity->itemText(0), "50");
    EXPECT_EQ(form.cboPercentLinfinity->itemText(9), "95");
    EXPECT_EQ(form.cboPercentLinfinity->currentText().toStdString(), c.selected) << c.set.back();
    EXPECT_EQ(form.PercentLinfinity(), QString::fromLatin1(c.selected).toShort());
  }
  frmPercentLinfinity form;
  EXPECT_FALSE(form.cboPercentLinfinity->isEditable());
  EXPECT_NE(form.cboPercentLinfinity->toolTip().indexOf("Re-generate the length-at-capture"), -1);
  EXPECT_EQ(form.windowTitle(), "Re-generate lengths");
}

TEST(PercentLinfinityDialog, ShowCodesForEachWayOut) {
  clsPercentLinfinity percent;
  testsupport::OnDialog<frmPercentLinfinity>([](frmPercentLinfinity& form) {
    QTest::keyClick(&form, Qt::Key_Return);  // Enter is OK
  });
  // Return counts as OK with the selection untouched and gives 3. Choosing index 3, which is 65,
  // and clicking OK gives 2 and stores 65.
  EXPECT_EQ(percent.Show(), 3);

  testsupport::OnDialog<frmPercentLinfinity>([](frmPercentLinfinity& form) {
    form.cboPercentLinfinity->setCurrentIndex(3);
    testsupport::Click(form, "cmdOK");
  });
  EXPECT_EQ(percent.Show(), 2);
  EXPECT_EQ(percent.Value(), 65);

  // Cancel, the close box and Escape each give 0 and keep 65, even though the first entry, 50, was
  // selected before leaving.
  for (auto how :
       {testsupport::Leave::Cancel, testsupport::Leave::CloseBox, testsupport::Leave::Escape}) {
    testsupport::OnDialog<frmPercentLinfinity>([how](frmPercentLinfinity& form) {
      form.cboPercentLinfinity->setCurrentIndex(0);
      testsupport::LeaveWithout(form, how);
      EXPECT_FALSE(form.mblnOK);
    });
    EXPECT_EQ(percent.Show(), 0);
    EXPECT_EQ(percent.Value(), 65);
  }
}

TEST(PercentLinfinityDialog, HelpOpensItsTopic) {
  testsupport::HelpRequests help;
  frmPercentLinfinity form;
  testsupport::Click(form, "cmdHelp");
  ASSERT_EQ(help.Shown().size(), 1u);
  // The help seam records the request instead of opening help; the topic's context number must be
  // 10101.
  EXPECT_EQ(help.Shown()[0].context, 10101);
}

TEST(PercentLinfinityDialog, Screenshot) {
  const QString folder = QStringLiteral(ORVANTA_SCREENSHOT_DIR);
  ASSERT_TRUE(QDir().mkpath(folder));
  clsPercentLinfinity percent;
  QImage shot;
  testsupport::OnDialog<frmPercentLinfinity>([&shot](frmPercentLinfinity& form) {
    shot = testsupport::Grab(form);
    testsupport::Click(form, "cmdCancel");
  });
  // Show blocks until the dialog callback has grabbed the image and clicked Cancel, so the image
  // is ready to check only after this call returns.
  percent.Show();
  ASSERT_FALSE(shot.isNull());
  EXPECT_TRUE(shot.save(folder + QStringLiteral("/frmPercentLinfinity.png")));
}

}  // namespace
