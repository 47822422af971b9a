#pragma once
#include <QRect>
#include <string>

class QPushButton;
class QWidget;
class ctrDualval;

namespace growth {

inline constexpr const char* kDeliverable = "Ombrin.dll";
inline constexpr const char* kHelpFile = "orvanta.hlp";

// Twips at 96 dpi.
constexpr int Px(int twips) { return twips / 15; }
inline QRect TwipRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

// An entry control or a push button placed on a dialog, named for tests and handlers.
ctrDualval* EntryControl(QWidget* parent, const char* name, const QRect& place);
QPushButton* Button(QWidget* parent, const char* name, const char* caption, const QRect& place);

// The owner a growth dialog opens over: the active window, if any.
QWidget* DialogOwner();

// Opens help at the dialog's topic; a failure is shown with the given text and the dialog's name.
void ShowDialogHelp(long context, const std::string& failureText, const std::string& form);

// For use inside a catch block of a button handler: shows the error's text and logs it, so that
// the dialog stays open and the program goes on. Never throws.
void ReportHandlerError(const std::string& procedure, const std::string& form) noexcept;

// Runs a button handler's body; an error in it is reported as above and the dialog stays open.
template <typename Body>
void Guarded(const std::string& procedure, const std::string& form, Body&& body) noexcept {
  try {
    body();
  } catch (...) {
    ReportHandlerError(procedure, form);
  }
}

}  // namespace growth
