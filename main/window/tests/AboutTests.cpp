/*
 * Tests the About box. It is opened from Help > About with status lines before and after, and
 * closes on Enter or Escape. Its version is major.minor and its description keeps its layout. Each
 * Citation press opens one new child dialog that is gone once closed. System information reports
 * itself unavailable when the registry lookup fails. Each dialog test queues a handler with
 * OnDialog before the action that opens the dialog, and that handler runs while the dialog is
 * shown.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "main/window/CitationsForm.h"
#include "main/window/CoreVersion.h"
#include "main/window/frmAbout.h"
#include "main/window/tests/MainWindowSupport.h"
#include "testsupport/DialogDriver.h"

namespace {

using mainwindow::MainWindowTest;

TEST_F(MainWindowTest, HelpAboutShowsTheAboutBoxBetweenTwoStatusLines) {
  // Return and Escape are each checked to close the box.
  const struct { Qt::Key key; } cases[] = {{Qt::Key_Return}, {Qt::Key_Escape}};
  for (const auto& c : cases) {
    std::string whileOpen;
    testsupport::OnDialog<frmAbout>([&](frmAbout& about) {
      // Read inside the handler, so it is the status line while the box is still open.
      whileOpen = Status();
      EXPECT_EQ(about.windowTitle().toStdString(), "About Orvanta");
      EXPECT_EQ(about.lblVersion->text().toStdString(),
                std::string("Version ") + orvanta::Version());
      QTest::keyClick(&about, c.key);
      EXPECT_FALSE(about.isVisible()) << c.key;
    });
    // Choosing the item opens the box, which runs the handler queued above before Choose returns.
    Choose("mnuHelpAbout");
    EXPECT_EQ(whileOpen, "Help about Orvanta...");
    EXPECT_EQ(Status(), "Help about Orvanta closed");
  }
}

TEST(About, TheVersionIsMajorDotMinorAndTheDescriptionKeepsItsEmptyLine) {
  frmAbout about;
  const std::string version = orvanta::Version();
  // Exactly one '.', as in "1.2".
  ASSERT_EQ(std::count(version.begin(), version.end(), '.'), 1) << version;
  const QStringList lines = about.lblDescription->text().split(QLatin1Char('\n'));
  // The description's four lines, the second of which is the empty line between its paragraphs.
  ASSERT_EQ(lines.size(), 4);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Orvanta is a program for calculating fishery")));
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("uncertainties and recruitment variability.")));
  EXPECT_TRUE(lines[1].isEmpty());
  EXPECT_FALSE(lines[2].isEmpty());
  EXPECT_FALSE(lines[3].isEmpty());
  EXPECT_EQ(about.lblDisclaimer->text().count(QLatin1Char('\n')), 3);
  EXPECT_TRUE(about.cmdOK->isDefault());
}

TEST(About, EachCitationPressOpensOneFreshCitationBoxThatEnterCloses) {
  frmAbout about;
  std::vector<const QDialog*> seen;
  for (int press = 0; press < 2; ++press) {
    testsupport::OnDialog<CitationsForm>([&](CitationsForm& citation) {
      EXPECT_EQ(citation.windowTitle().toStdString(), "Citation");
      EXPECT_EQ(citation.parent(), &about);
      EXPECT_FALSE(citation.Text1->isEnabled());
      EXPECT_TRUE(citation.Text1->toPlainText().contains(QStringLiteral("Orvanta")));
      // Only one citation child exists at any time, so the earlier one has been removed, not just
      // hidden.
      EXPECT_EQ(about.findChildren<CitationsForm*>().size(), 1);
      seen.push_back(&citation);
      QTest::keyClick(&citation, Qt::Key_Return);
      EXPECT_FALSE(citation.isVisible());
    });
    testsupport::Click(about, "cmdCitation");
  }
  EXPECT_EQ(seen.size(), 2u);
  // After both presses no citation child is left under the About box.
  EXPECT_TRUE(about.findChildren<CitationsForm*>().isEmpty());
}

TEST(About, SystemInformationIsUnavailableWithoutARegistry) {
  testsupport::MessageBoxes boxes;
  frmAbout about;
  std::string value = "left over";
  // The lookup must fail and also clear the variable: "left over" shows that it is overwritten,
  // not left as it was.
  EXPECT_FALSE(about.GetKeyValue(platform::RegistryRoot::LocalMachine,
                                 "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", value));
  EXPECT_EQ(value, "");
  // Starting system information after the failed lookup shows exactly one message box.
  about.StartSysInfo();
  ASSERT_EQ(boxes.Count(), 1u);
  EXPECT_EQ(boxes.Last().prompt, "System Information Is Unavailable At This Time");
  EXPECT_EQ(boxes.Last().title, "Orvanta");
  EXPECT_EQ(boxes.Last().buttons, platform::box::OkOnly);
}

}  // namespace
