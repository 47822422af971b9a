#include "platform/Help.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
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

// One help window for the whole program, reused for every topic. Its heading is the title of the
// page on view, also after a link was followed; Back (Alt+Left) returns along the links followed.
class HelpWindow : public QDialog {
 public:
  HelpWindow() {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Orvanta Help"));
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("lblTopic"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("txtTopic"));
    auto* buttons = new QHBoxLayout;
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    back->setObjectName(QStringLiteral("cmdBack"));
    back->setToolTip(QStringLiteral("Back to the page before (Alt+Left)"));
    back->setEnabled(false);
    back->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setToolTip(QStringLiteral("Close the help (Esc)"));
    close->setAutoDefault(false);
    buttons->addWidget(back);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addWidget(heading_);
    layout->addWidget(browser_);
    layout->addLayout(buttons);
    back->installEventFilter(this);
    close->installEventFilter(this);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { ShowTitle(); });
    resize(560, 420);
    setAttribute(Qt::WA_DeleteOnClose);
  }

  void Open(const HelpRequest& request) {
    const QString file = QString::fromStdString(request.helpFile);
    const QString stem = QFileInfo(file).completeBaseName();
    const QString page = request.command == HelpCommand::Context
                             ? QString::number(request.context) + QStringLiteral(".html")
                             : QStringLiteral("index.html");
    const QString path = QDir(QString::fromStdString(HelpFolder())).filePath(stem + "/" + page);
    if (QFile::exists(path)) {
      browser_->setSource(QUrl::fromLocalFile(path));
    } else {
      browser_->setPlainText(QStringLiteral("No page is installed for this topic."));
    }
    // Back leads along the links followed from the topic asked for, not to earlier topics.
    browser_->clearHistory();
    ShowTitle();
    show();
    raise();
    activateWindow();
  }

 protected:
  // Alt+Left goes back wherever the focus is: the page takes it itself, a button would move the
  // focus with it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Left && key->modifiers() == Qt::AltModifier) {
        browser_->backward();
        return true;
      }
    }
    return QDialog::eventFilter(watched, event);
  }

 private:
  void ShowTitle() {
    const QString title = browser_->documentTitle().trimmed();
    heading_->setText(title.isEmpty() ? QStringLiteral("Orvanta Help") : title);
  }

  QLabel* heading_;
  QTextBrowser* browser_;
};

// Presses the Help button of the window that F1 was pressed in.
class HelpKey : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      return false;
    }
    QWidget* window = static_cast<QWidget*>(watched)->window();
    for (auto* button : window->findChildren<QAbstractButton*>(QStringLiteral("cmdHelp"))) {
      // A dialog opened from this window is a child too, but not part of it.
      if (button->window() != window || !button->isVisible() || !button->isEnabled()) continue;
      button->click();
      return true;
    }
    return false;
  }
};

}  // namespace

void UseF1ForHelpButtons() {
  static QPointer<HelpKey> filter;
  if (!filter.isNull() || QCoreApplication::instance() == nullptr) return;
  filter = new HelpKey;
  filter->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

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
