/*
 * Builds the constant-F dialog and implements clsConstantFishing::Show. Show seeds the box with an
 * entered F, runs the dialog modally and stores the typed F only after OK. OK closes the dialog
 * only once IsConstantFValid accepts the box, and it sets mblnOK first so Show can tell OK from a
 * cancel.
 */
#include "fishing/frmConstantFishing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "fishing/FishingForms.h"
#include "fishing/FishingStrings.h"
#include "fishing/clsConstantFishing.h"
#include "parameters/DialogSupport.h"
#include "parameters/NumberBox.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/Modal.h"

namespace {

constexpr const char* kForm = "frmConstantFishing";

}  // namespace

frmConstantFishing::frmConstantFishing(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Constant fishing"));
  setModal(true);

  lblConstantF = new QLabel(QStringLiteral("Fishing mortality (F):"), this);
  lblConstantF->setObjectName(QStringLiteral("lblConstantF"));
  lblConstantF->setGeometry(TwipRect(120, 180, 2100, 255));
  txtConstantF = fishing::TextBox(this, "txtConstantF", 2280, 120, 1815, 350);
  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(120, 660, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(1560, 660, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(3000, 660, 1095, 375));
  cmdHelp->setEnabled(false);
  setFixedSize(dialogs::Px(4215), dialogs::Px(1155));

  connect(cmdOK, &QPushButton::clicked, this, [this] {
    if (IsConstantFValid()) {
      mblnOK = true;
      accept();
    }
  });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmConstantFishing::IsConstantFValid() {
  const std::optional<double> f = fishing::BoxNumber(txtConstantF);
  // Both bounds are inclusive, so 0 and 100 pass; a box that is not a number fails before the
  // range is looked at.
  if (f && *f >= 0 && *f <= 100) return true;
  modUsefulFunctions::RudeMessage(txtConstantF, fishing::FRangeMessage());
  return false;
}

short clsConstantFishing::Show() {
  frmConstantFishing form(dialogs::DialogOwner());
  // An F never entered leaves the box empty as built.
  if (fEntered_) numberbox::ShowNumber(form.txtConstantF, f_);
  platform::RunModal(form);
  if (!form.mblnOK) return 0;
  // OK validated the box, so it holds a number.
  const double typed = *numberbox::NumberIn(form.txtConstantF);
  // An F never entered is stored by any OK, even one that matches the value it starts with.
  if (fEntered_ && typed == f_) return 3;
  // With an entered F of 0.3, typing 0.3 returns 3 without storing; typing 0.4 stores it and
  // returns 2.
  F(typed);
  return 2;
}
