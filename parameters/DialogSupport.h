#pragma once
#include <QRect>
#include <string>

class QGroupBox;
class QPushButton;
class QWidget;

namespace dialogs {

// Twips at 96 dpi.
constexpr int Px(int twips) { return twips / 15; }
inline QRect TwipRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

// A command button placed on a dialog, named for tests and handlers; never a default on focus.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, const QRect& place);

// A captioned frame placed on a dialog, named for tests.
QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, const QRect& place);

// The owner a dialog opens over: the active window, if any.
QWidget* DialogOwner();

// For use inside a catch block of a button handler: shows the error's text in a box titled
// "<form> (<deliverable>)" and logs it, so that the dialog stays open. Never throws.
void ReportHandlerError(const std::string& procedure, const std::string& form,
                        const std::string& deliverable) noexcept;

// Runs a button handler's body; an error in it is reported as above and the dialog stays open.
template <typename Body>
void Guarded(const std::string& procedure, const std::string& form, const std::string& deliverable,
             Body&& body) noexcept {
  try {
    body();
  } catch (...) {
    ReportHandlerError(procedure, form, deliverable);
  }
}

}  // namespace dialogs
