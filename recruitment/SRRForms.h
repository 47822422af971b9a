#pragma once
#include <QRect>
#include <string>

#include "errors/Trap.h"

class QDialog;
class QFrame;
class QPushButton;
class QWidget;

namespace platform {
class GraphControl;
}

namespace srrforms {

inline constexpr const char* kDeliverable = "Varnik.dll";
inline constexpr const char* kHelpFile = "orvanta.hlp";

// One trapped step of a dialog procedure: an error is logged under the procedure's trap text and
// the caller goes on. Returns whether the step succeeded.
template <typename Step>
bool Trapped(const char* kind, const char* procedure, const std::string& form, Step&& step) {
  return errors::RunTrapped(errors::TrapSite{kind, procedure, form, kDeliverable},
                            std::forward<Step>(step));
}

// A Help button: the dialog's topic; a failure is shown, not logged.
void ShowHelp(long context, const std::string& form);

// A framed preview graph with its axis titles; the frame's place is in the dialog, the graph's in
// the frame.
platform::GraphControl* PreviewGraph(QWidget* parent, const char* frameName, QFrame*& frame,
                                     const char* graphName, const QRect& framePlace,
                                     const QRect& graphPlace, const char* bottomTitle,
                                     const char* leftTitle);

// The dialog named for tests, with its caption, modal.
void NameDialog(QDialog* dialog, const char* form, const char* caption);

// OK (the default), Cancel, Apply and Help down the dialog's right side, `left` twips in.
struct DialogButtons {
  QPushButton* ok;
  QPushButton* cancel;
  QPushButton* apply;
  QPushButton* help;
};
DialogButtons AddButtons(QDialog* dialog, int left);

// The texts of two value boxes as numbers; false unless both are.
bool BothNumbers(const std::string& first, const std::string& second, double& a, double& b);

}  // namespace srrforms
