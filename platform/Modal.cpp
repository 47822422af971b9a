#include "platform/Modal.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLayout>
#include <QSpacerItem>
#include <deque>
#include <iostream>

#include "platform/Help.h"
#include "platform/Testing.h"

namespace platform {
namespace {
std::deque<ModalResponder>& Queue() {
  static std::deque<ModalResponder> queue;
  return queue;
}
// Title bars write in a bold font a little larger than the window's; the icon, the close button
// and the gaps between them take about six lines' height.
constexpr double kTitleFontScale = 1.15;
constexpr int kTitleBarLines = 6;

}  // namespace

int CaptionWidth(const QWidget& window) {
  QFont font = window.font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * kTitleFontScale);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(window.windowTitle()) + kTitleBarLines * metrics.height();
}

void FitCaption(QWidget& window) {
  const int needed = CaptionWidth(window);
  QLayout* layout = window.layout();
  if (layout && layout->sizeConstraint() == QLayout::SetFixedSize) {
    // Such a layout sets the window's size from its contents each time it runs, over any width
    // set on the window: a strut among the contents keeps the width while the contents still
    // decide the height. A spacer takes no spacing, so nothing else moves.
    layout->activate();
    if (window.minimumWidth() >= needed) return;
    const QMargins margins = layout->contentsMargins();
    layout->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0,
                                    QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->activate();
    return;
  }
  if (window.minimumWidth() >= needed) return;
  if (window.minimumWidth() == window.maximumWidth()) {
    window.setFixedWidth(needed);
  } else {
    window.setMinimumWidth(needed);
  }
}

int RunModal(QDialog& dialog) {
  UseF1ForHelpButtons();
  FitCaption(dialog);
  if (!Queue().empty()) {
    ModalResponder responder = std::move(Queue().front());
    Queue().pop_front();
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    QCoreApplication::processEvents();
    responder(dialog);
    if (dialog.isVisible()) {
      std::cerr << "[modal dialog left open by its responder, closed as Cancel] "
                << dialog.objectName().toStdString() << '\n';
      dialog.reject();
    }
    return dialog.result();
  }
  if (TestingMode()) {
    std::cerr << "[modal dialog without responder, cancelled] " << dialog.objectName().toStdString()
              << '\n';
    dialog.setResult(QDialog::Rejected);
    return QDialog::Rejected;
  }
  return dialog.exec();
}

void PushModalResponder(ModalResponder responder) { Queue().push_back(std::move(responder)); }
std::size_t PendingModalResponders() { return Queue().size(); }
void ClearModalResponders() { Queue().clear(); }

}  // namespace platform
