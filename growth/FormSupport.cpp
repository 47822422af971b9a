#include "growth/FormSupport.h"

#include <QApplication>
#include <QPushButton>
#include <optional>

#include "errors/Pelagon_Error.h"
#include "errors/Trap.h"
#include "errors/TrappedError.h"
#include "platform/Help.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/MessageBox.h"
#include "valuecontrol/ctrDualval.h"

namespace growth {

ctrDualval* EntryControl(QWidget* parent, const char* name, const QRect& place) {
  auto* control = new ctrDualval(parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(place);
  return control;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const QRect& place) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  button->setAutoDefault(false);
  return button;
}

QWidget* DialogOwner() { return QApplication::activeWindow(); }

void ShowDialogHelp(long context, const std::string& failureText, const std::string& form) {
  modUsefulFunctions::ShowDialogHelp(kHelpFile, context, failureText, form, kDeliverable);
}

void ReportHandlerError(const std::string& procedure, const std::string& form) noexcept {
  try {
    TrappedError error = TrappedError::FromCurrentException();
    Pelagon_Error service;
    service.ShowMessage(error.Description, static_cast<long>(platform::box::Exclamation),
                        form + " (" + kDeliverable + ")");
    const std::string title =
        errors::TrapText(error.Number, error.Description, "SUB", procedure, form, kDeliverable);
    service.HandleError(error, std::nullopt, title, false, true);
  } catch (...) {
  }
}

}  // namespace growth
