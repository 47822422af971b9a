#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {
namespace {
// Without a window system (or in a bare test) the text is kept here.
std::string& Fallback() {
  static std::string text;
  return text;
}
}  // namespace

void SetClipboardText(const std::string& text) {
  Fallback() = text;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  }
}

std::string ClipboardText() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty()) return text.toStdString();
  }
  return Fallback();
}

}  // namespace platform
