/*
 * Holds stateless helpers that the stock-recruitment dialogs share: the help topic, a framed
 * preview graph, the dialog's name and caption, the button column, and reading two typed numbers.
 * Each call works only on the widgets or strings passed in.
 */
#include "recruitment/SRRForms.h"

#include <QDialog>
#include <QFrame>
#include <QPushButton>

#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/GraphControl.h"
#include "platform/Numbers.h"

namespace srrforms {

void ShowHelp(long context, const std::string& form) {
  // A failure is reported with "cmdHelp_Click of" followed by the form's name.
  modUsefulFunctions::ShowDialogHelp(kHelpFile, context, "ERROR SHOWING HELP",
                                     "cmdHelp_Click of " + form, kDeliverable);
}

platform::GraphControl* PreviewGraph(QWidget* parent, const char* frameName, QFrame*& frame,
                                     const char* graphName, const QRect& framePlace,
                                     const QRect& graphPlace, const char* bottomTitle,
                                     const char* leftTitle) {
  frame = new QFrame(parent);
  frame->setObjectName(QString::fromLatin1(frameName));
  frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  frame->setGeometry(framePlace);
  // The graph is the frame's child, so graphPlace is relative to the frame, and hiding the frame
  // hides the graph.
  auto* graph = new platform::GraphControl(frame);
  graph->setObjectName(QString::fromLatin1(graphName));
  graph->setGeometry(graphPlace);
  graph->BottomTitle(bottomTitle);
  graph->LeftTitle(leftTitle);
  return graph;
}

void NameDialog(QDialog* dialog, const char* form, const char* caption) {
  dialog->setObjectName(QString::fromLatin1(form));
  dialog->setWindowTitle(QString::fromLatin1(caption));
  dialog->setModal(true);
}

DialogButtons AddButtons(QDialog* dialog, int left) {
  using dialogs::TwipRect;
  DialogButtons buttons{};
  // All four share one x position; the rows fall at 240, 660, 1080 and 1680 twips, which leaves a
  // wider gap before Help.
  buttons.ok = dialogs::Button(dialog, "cmdOK", "OK", TwipRect(left, 240, 1095, 375));
  buttons.ok->setDefault(true);
  buttons.cancel = dialogs::Button(dialog, "cmdCancel", "Cancel", TwipRect(left, 660, 1095, 375));
  buttons.apply = dialogs::Button(dialog, "cmdApply", "&Apply", TwipRect(left, 1080, 1095, 375));
  buttons.help = dialogs::Button(dialog, "cmdHelp", "&Help", TwipRect(left, 1680, 1095, 375));
  return buttons;
}

bool BothNumbers(const std::string& first, const std::string& second, double& a, double& b) {
  const auto x = platform::ParseUserNumber(first);
  const auto y = platform::ParseUserNumber(second);
  // a and b are written only when both texts parse, so on false the caller's values are unchanged.
  if (!x || !y) return false;
  a = *x;
  b = *y;
  return true;
}

}  // namespace srrforms
