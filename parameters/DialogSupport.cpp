/*
 * Builds named, placed dialog widgets and turns an exception caught in a button handler into a
 * message box and a trap log entry, so the dialog survives the error. Widgets are owned by the
 * parent passed to their Qt constructor.
 */
#include "parameters/DialogSupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>

#include "errors/Pelagon_Error.h"
#include "errors/Trap.h"
#include "errors/TrappedError.h"
#include "platform/MessageBox.h"

namespace dialogs {

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const QRect& place) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  // Without this, a button that takes focus would become the default and fire on Enter.
  button->setAutoDefault(false);
  return button;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, const QRect& place) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setGeometry(place);
  return frame;
}

QWidget* DialogOwner() { return QApplication::activeWindow(); }

void ReportHandlerError(const std::string& procedure, const std::string& form,
                        const std::string& deliverable) noexcept {
  // Showing the message is best effort: anything thrown while building or showing it is swallowed,
  // so the function keeps its noexcept promise and still reaches the log below.
  try {
    const TrappedError error = TrappedError::FromCurrentException();
    Pelagon_Error().ShowMessage(error.Description, static_cast<long>(platform::box::Exclamation),
                                form + " (" + deliverable + ")");
  } catch (...) {
  }
  // Still inside the caller's catch block: the error being handled is logged as trapped.
  errors::TrapError("SUB", procedure, form, deliverable);
}

}  // namespace dialogs
