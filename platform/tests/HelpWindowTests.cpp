#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <functional>

#include "platform/Help.h"
#include "platform/Modal.h"
#include "testsupport/Seams.h"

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

  void Write(const char* page, const char* body, const char* title = "") {
    QFile file(QDir(folder_.path()).filePath(QStringLiteral("orvanta/") + QLatin1String(page)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("<html><head><title>") + title + "</title></head><body><p>" + body +
               "</p></body></html>");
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

// The heading is the title of the page on view, also after a link was followed; Back and Alt+Left
// return along the links, Close and Esc close the window.
TEST_F(HelpWindow, TheHeadingIsThePageTitleAndBackAndCloseAreButtons) {
  Write("11201.html", "Growth, see <a href=\"11208.html\">weight</a>", "Von Bertalanffy growth");
  Write("11208.html", "Weight", "Length-weight");
  Write("index.html", "Contents", "Orvanta Help: contents");
  platform::OpenHelpWindow({"orvanta.hlp", HelpCommand::Context, 11201});
  QWidget* window = Window();
  ASSERT_NE(window, nullptr);
  auto* heading = window->findChild<QLabel*>(QStringLiteral("lblTopic"));
  auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("txtTopic"));
  auto* back = window->findChild<QPushButton*>(QStringLiteral("cmdBack"));
  auto* close = window->findChild<QPushButton*>(QStringLiteral("cmdClose"));
  ASSERT_TRUE(heading && browser && back && close);
  EXPECT_EQ(heading->text().toStdString(), "Von Bertalanffy growth");
  EXPECT_FALSE(back->isEnabled());
  const QUrl growth = browser->source();

  // What a click on the link does.
  const auto follow = [&] { browser->setSource(growth.resolved(QUrl("11208.html"))); };
  follow();
  EXPECT_EQ(heading->text().toStdString(), "Length-weight");
  EXPECT_TRUE(back->isEnabled());
  back->click();
  EXPECT_EQ(browser->source(), growth);
  EXPECT_EQ(heading->text().toStdString(), "Von Bertalanffy growth");
  EXPECT_FALSE(back->isEnabled());
  for (QWidget* focus : {static_cast<QWidget*>(browser), static_cast<QWidget*>(close)}) {
    follow();
    QTest::keyClick(focus, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(browser->source(), growth) << focus->objectName().toStdString();
  }

  // Back never leads to the topic asked for before; a topic without a page has a plain heading.
  platform::OpenHelpWindow({"orvanta.hlp", HelpCommand::Contents, 0});
  EXPECT_EQ(heading->text().toStdString(), "Orvanta Help: contents");
  EXPECT_FALSE(back->isEnabled());
  platform::OpenHelpWindow({"orvanta.hlp", HelpCommand::Context, 99999});
  EXPECT_EQ(heading->text().toStdString(), "Orvanta Help");

  close->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(Window(), nullptr);
  platform::OpenHelpWindow({"orvanta.hlp", HelpCommand::Context, 11201});
  ASSERT_NE(Window(), nullptr);
  QTest::keyClick(Window(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(Window(), nullptr);
}

// F1 in a modal window presses that window's own Help button, where it can be pressed.
TEST(HelpKey, F1PressesTheHelpButtonOfTheWindowItIsPressedIn) {
  QDialog dialog;
  auto* box = new QLineEdit(&dialog);
  auto* help = new QPushButton(QStringLiteral("&Help"), &dialog);
  help->setObjectName(QStringLiteral("cmdHelp"));
  help->move(0, 40);
  int pressed = 0;
  QObject::connect(help, &QPushButton::clicked, [&] { ++pressed; });
  // A window opened from this one holds a Help button of its own, which F1 here must leave alone.
  QDialog other(&dialog);
  auto* otherHelp = new QPushButton(QStringLiteral("&Help"), &other);
  otherHelp->setObjectName(QStringLiteral("cmdHelp"));
  int otherPressed = 0;
  QObject::connect(otherHelp, &QPushButton::clicked, [&] { ++otherPressed; });
  other.show();

  const struct {
    const char* name;
    std::function<void()> set;
    Qt::KeyboardModifiers modifiers;
    int expected;
  } cases[] = {
      {"from a text box", [] {}, Qt::NoModifier, 1},
      {"Shift+F1 is another key", [] {}, Qt::ShiftModifier, 0},
      {"a disabled button", [&] { help->setEnabled(false); }, Qt::NoModifier, 0},
      {"a hidden button",
       [&] {
         help->setEnabled(true);
         help->hide();
       },
       Qt::NoModifier, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pressed = 0;
    c.set();
    testsupport::OnNextDialog([&](QDialog&) { QTest::keyClick(box, Qt::Key_F1, c.modifiers); });
    platform::RunModal(dialog);
    EXPECT_EQ(pressed, c.expected);
  }
  EXPECT_EQ(otherPressed, 0);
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
