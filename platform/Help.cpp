#include "platform/Help.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cstdlib>
#include <iostream>

#include "platform/Testing.h"

namespace platform {
namespace {

HelpResponder& Responder() {
  static HelpResponder responder;
  return responder;
}

// One help window for the whole program, reused for every topic.
class HelpWindow : public QDialog {
 public:
  HelpWindow() {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Orvanta Help"));
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("lblTopic"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("txtTopic"));
    layout->addWidget(heading_);
    layout->addWidget(browser_);
    resize(560, 420);
    setAttribute(Qt::WA_DeleteOnClose);
  }

  void Open(const HelpRequest& request) {
    const QString file = QString::fromStdString(request.helpFile);
    const QString stem = QFileInfo(file).completeBaseName();
    const QString page = request.command == HelpCommand::Context
                             ? QString::number(request.context) + QStringLiteral(".html")
                             : QStringLiteral("index.html");
    heading_->setText(request.command == HelpCommand::Context
                          ? QStringLiteral("Help file %1, topic %2").arg(file).arg(request.context)
                          : QStringLiteral("Help file %1, contents").arg(file));
    const QString path = QDir(QString::fromStdString(HelpFolder())).filePath(stem + "/" + page);
    if (QFile::exists(path)) {
      browser_->setSource(QUrl::fromLocalFile(path));
    } else {
      browser_->setPlainText(QStringLiteral("No page is installed for this topic."));
    }
    show();
    raise();
    activateWindow();
  }

 private:
  QLabel* heading_;
  QTextBrowser* browser_;
};

}  // namespace

std::string HelpFolder() {
  if (const char* env = std::getenv("ORVANTA_HELP_DIR"); env != nullptr && *env != '\0') {
    return env;
  }
  if (QCoreApplication::instance() == nullptr) return "help";
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QStringLiteral("help"))
      .toStdString();
}

bool ShowHelp(const HelpRequest& request) {
  if (Responder()) return Responder()(request);
  if (TestingMode() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    std::cerr << "[help without responder] " << request.helpFile << " " << request.context << '\n';
    return false;
  }
  OpenHelpWindow(request);
  return true;
}

void OpenHelpWindow(const HelpRequest& request) {
  static QPointer<HelpWindow> window;
  if (window.isNull()) window = new HelpWindow();
  // A modal dialog blocks every window but its own: asked from one, the help window becomes that
  // dialog's window, so its page scrolls and its links work while the dialog is open.
  QWidget* owner = QApplication::activeModalWidget();
  if (window->parentWidget() != owner) window->setParent(owner, window->windowFlags());
  window->Open(request);
}

bool ShowHelpContext(const std::string& helpFile, long context) {
  return ShowHelp(HelpRequest{helpFile, HelpCommand::Context, context});
}

bool ShowHelpContents(const std::string& helpFile) {
  return ShowHelp(HelpRequest{helpFile, HelpCommand::Contents, 0});
}

HelpResponder SetHelpResponder(HelpResponder responder) {
  HelpResponder previous = std::move(Responder());
  Responder() = std::move(responder);
  return previous;
}

}  // namespace platform
