#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "platform/Help.h"

namespace {

// The real help window over a help folder of the test's own.
class HelpWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(QDir(folder_.path()).mkpath(QStringLiteral("orvanta")));
    previous_ = qgetenv("ORVANTA_HELP_DIR");
    hadPrevious_ = qEnvironmentVariableIsSet("ORVANTA_HELP_DIR");
    qputenv("ORVANTA_HELP_DIR", folder_.path().toLocal8Bit());
  }

  void TearDown() override {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QStringLiteral("frmHelp")) widget->close();
    }
    QCoreApplication::processEvents();
    if (hadPrevious_) {
      qputenv("ORVANTA_HELP_DIR", previous_);
    } else {
      qunsetenv("ORVANTA_HELP_DIR");
    }
  }

  void Write(const char* page, const char* body) {
    QFile file(QDir(folder_.path()).filePath(QStringLiteral("orvanta/") + QLatin1String(page)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("<html><body><p>") + body + "</p></body></html>");
  }

  static QWidget* Window() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == QStringLiteral("frmHelp") && widget->isVisible()) return widget;
    }
    return nullptr;
  }

  static QString Shown(platform::HelpCommand command, long context) {
    platform::OpenHelpWindow({"orvanta.hlp", command, context});
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() != QStringLiteral("frmHelp") || !widget->isVisible()) continue;
      if (auto* browser = widget->findChild<QTextBrowser*>(QStringLiteral("txtTopic"))) {
        return browser->toPlainText();
      }
    }
    return QStringLiteral("no help window");
  }

 private:
  QTemporaryDir folder_;
  QByteArray previous_;
  bool hadPrevious_ = false;
};

using platform::HelpCommand;

// One window serves every request: a topic without a page in between must not leave its text
// standing when a page is asked for again.
TEST_F(HelpWindow, ShowsThePageOfEachTopicAndTheContents) {
  Write("11201.html", "Growth");
  Write("index.html", "Contents");
  const QString none = QStringLiteral("No page is installed for this topic.");
  EXPECT_EQ(Shown(HelpCommand::Context, 11201).toStdString(), "Growth");
  EXPECT_EQ(Shown(HelpCommand::Contents, 0).toStdString(), "Contents");
  EXPECT_EQ(Shown(HelpCommand::Context, 11203), none);
  EXPECT_EQ(Shown(HelpCommand::Context, 11201).toStdString(), "Growth");
}

// Records whether the modal dialog's blocking reaches the help window.
class BlockWatch : public QObject {
 public:
  bool blocked = false;
  bool eventFilter(QObject* target, QEvent* event) override {
    if (target->objectName() != QStringLiteral("frmHelp")) return false;
    if (event->type() == QEvent::WindowBlocked) blocked = true;
    if (event->type() == QEvent::WindowUnblocked) blocked = false;
    return false;
  }
};

// A Help button sits on a modal dialog: its page must scroll and its links work while the dialog
// stays open, so the dialog must not block the help window.
TEST_F(HelpWindow, AModalDialogDoesNotBlockItsHelp) {
  Write("11201.html", "Growth");
  QDialog dialog;
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
  BlockWatch watch;
  qApp->installEventFilter(&watch);
  EXPECT_EQ(Shown(HelpCommand::Context, 11201).toStdString(), "Growth");
  QCoreApplication::processEvents();
  qApp->removeEventFilter(&watch);
  EXPECT_FALSE(watch.blocked);
  dialog.close();
}

}  // namespace
