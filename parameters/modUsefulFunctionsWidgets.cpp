#include "parameters/modUsefulFunctionsWidgets.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include "errors/Pelagon_Error.h"
#include "errors/Trap.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"

namespace modUsefulFunctions {
namespace {

// Selects after the event that gave the focus has been handled: a mouse click would otherwise
// put the caret where it landed and undo the selection.
class HighlightOnFocusFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      QPointer<QWidget> box = qobject_cast<QWidget*>(watched);
      QTimer::singleShot(0, this, [box] {
        if (box) HighlightText(box);
      });
    }
    return false;
  }
};

}  // namespace

std::string WithNumberHint(QWidget* textBox, const std::string& message) {
  const auto* line = qobject_cast<const QLineEdit*>(textBox);
  if (line == nullptr) return message;
  const std::string hint = platform::AmbiguousNumberHint(line->text().toStdString());
  return hint.empty() ? message : message + "\n\n" + hint;
}

void RudeMessage(QWidget* textBox, const std::string& message) {
  platform::MsgBox(WithNumberHint(textBox, message), platform::box::OkOnly + platform::box::Exclamation,
                   "Input entry error");
  if (textBox == nullptr) return;
  textBox->setFocus(Qt::OtherFocusReason);
  HighlightText(textBox);
}

void HighlightText(QWidget* textBox) {
  if (auto* line = qobject_cast<QLineEdit*>(textBox)) {
    line->setSelection(0, static_cast<int>(line->text().size()));
  } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(textBox)) {
    spin->selectAll();
  } else if (auto* combo = qobject_cast<QComboBox*>(textBox)) {
    if (QLineEdit* edit = combo->lineEdit()) edit->selectAll();
  } else if (auto* text = qobject_cast<QTextEdit*>(textBox)) {
    text->selectAll();
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(textBox)) {
    plain->selectAll();
  }
}

void HighlightOnFocus(QWidget* textBox) {
  if (textBox == nullptr) return;
  textBox->installEventFilter(new HighlightOnFocusFilter(textBox));
}

void ShowDialogHelp(const std::string& helpFile, long context, const std::string& failureText,
                    const std::string& form, const std::string& deliverable,
                    long buttons) noexcept {
  bool shown = false;
  try {
    shown = platform::ShowHelpContext(helpFile, context);
  } catch (...) {
    shown = false;
  }
  if (shown) return;
  try {
    Pelagon_Error().ShowMessage(failureText, buttons, form + " (" + deliverable + ")");
  } catch (...) {
    errors::TrapError("SUB", "cmdHelp_Click", form, deliverable);
  }
}

}  // namespace modUsefulFunctions
