/*
 * Builds and wires the parts the curve dialogs share: a framed preview graph and a column of OK,
 * Cancel, Apply and Help buttons. AddCurveParts creates the widgets and fills the caller's
 * CurveDialogParts. ConnectCurveDialog then reads those pointers, so it must run after
 * AddCurveParts. The caller supplies the validity test and the drawing step; the slots call them
 * and set the OK flag through the given pointer.
 */
#include "growth/GrowthForms.h"

#include <QDialog>
#include <QFrame>
#include <QPushButton>

#include "errors/Trap.h"
#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/GraphControl.h"
#include "valuecontrol/ctrDualval.h"

namespace growth {

void ShowDialogHelp(long context, const std::string& failureText, const std::string& form) {
  modUsefulFunctions::ShowDialogHelp(kHelpFile, context, failureText, form, kDeliverable);
}

platform::GraphControl* AddCurveParts(QDialog* dialog, CurveDialogParts& parts, int frameTop,
                                      const char* graphName, const char* bottomTitle,
                                      const char* leftTitle) {
  using dialogs::TwipRect;
  // Every widget is parented to the dialog or to the frame, so Qt deletes them with the dialog;
  // the graph's place is measured inside the frame.
  parts.fraGraph = new QFrame(dialog);
  parts.fraGraph->setObjectName(QStringLiteral("fraGraph"));
  parts.fraGraph->setFrameStyle(QFrame::Box | QFrame::Sunken);
  parts.fraGraph->setGeometry(TwipRect(120, frameTop, 3975, 3195));
  auto* graph = new platform::GraphControl(parts.fraGraph);
  graph->setObjectName(QString::fromLatin1(graphName));
  graph->setGeometry(TwipRect(120, 180, 3735, 2895));
  graph->BottomTitle(bottomTitle);
  graph->LeftTitle(leftTitle);

  // The buttons stand 420 twips apart down the right side, with an extra 180 before Help.
  parts.cmdOK = dialogs::Button(dialog, "cmdOK", "OK", TwipRect(4320, 240, 1095, 375));
  parts.cmdOK->setDefault(true);
  parts.cmdCancel = dialogs::Button(dialog, "cmdCancel", "Cancel", TwipRect(4320, 660, 1095, 375));
  parts.cmdApply = dialogs::Button(dialog, "cmdApply", "&Apply", TwipRect(4320, 1080, 1095, 375));
  parts.cmdHelp = dialogs::Button(dialog, "cmdHelp", "&Help", TwipRect(4320, 1680, 1095, 375));
  return graph;
}

void ConnectCurveDialog(QDialog* dialog, const char* form, long helpContext,
                        const CurveDialogParts& parts, std::initializer_list<ctrDualval*> entries,
                        bool* mblnOK, std::function<bool()> valid, std::function<void()> draw) {
  for (ctrDualval* control : entries) {
    // The slot keeps its own copies of the form pointer and draw; RunTrapped reports a drawing
    // failure under the name DrawGraph instead of letting it reach Qt.
    QObject::connect(control, &ctrDualval::MeanChanged, dialog, [=] {
      errors::RunTrapped({"SUB", "DrawGraph", form, kDeliverable}, [&] { draw(); });
    });
  }
  QObject::connect(parts.cmdOK, &QPushButton::clicked, dialog, [=] {
    dialogs::Guarded("cmdOK_Click", form, kDeliverable, [&] {
      // An invalid entry leaves the dialog open and *mblnOK untouched.
      if (valid()) {
        *mblnOK = true;
        dialog->accept();
      }
    });
  });
  QObject::connect(parts.cmdCancel, &QPushButton::clicked, dialog, &QDialog::reject);
  QObject::connect(parts.cmdApply, &QPushButton::clicked, dialog, [=] {
    dialogs::Guarded("cmdApply_Click", form, kDeliverable, [&] {
      if (valid()) draw();
    });
  });
  QObject::connect(parts.cmdHelp, &QPushButton::clicked, dialog,
                   [=] { ShowDialogHelp(helpContext, "Error when displaying help", form); });
}

}  // namespace growth
