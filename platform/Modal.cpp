#include "platform/Modal.h"

#include <QCoreApplication>
#include <QDialog>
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
}  // namespace

int RunModal(QDialog& dialog) {
  UseF1ForHelpButtons();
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
