#include "parameters/DialogSupport.h"

#include <QApplication>
#include <QPushButton>
#include <optional>

#include "errors/Pelagon_Error.h"
#include "errors/Trap.h"
#include "errors/TrappedError.h"
#include "platform/MessageBox.h"

namespace dialogs {

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const QRect& place) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setAutoDefault(false);
  return button;
}

QWidget* DialogOwner() { return QApplication::activeWindow(); }

void ReportHandlerError(const std::string& procedure, const std::string& form,
                        const std::string& deliverable) noexcept {
  try {
    TrappedError error = TrappedError::FromCurrentException();
    Pelagon_Error service;
    service.ShowMessage(error.Description, static_cast<long>(platform::box::Exclamation),
                        form + " (" + deliverable + ")");
    const std::string title =
        errors::TrapText(error.Number, error.Description, "SUB", procedure, form, deliverable);
    service.HandleError(error, std::nullopt, title, false, true);
  } catch (...) {
  }
}

}  // namespace dialogs
