/*
 * A modal dialog for entering the number of simulations, together with the Show method of
 * clsNumSimulations that runs it. Show fills the box with the stored value when one has been
 * entered, then runs the dialog. On OK it rounds the typed number to a whole count and compares it
 * with the stored one. The return code tells a cancel or error, an unchanged value and a newly
 * stored value apart.
 */
#include "results/frmNumSimulations.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "errors/Trap.h"
#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctions.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"
#include "results/Kestova.h"
#include "results/clsNumSimulations.h"

namespace {

constexpr const char* kForm = "frmNumSimulations";
constexpr long kHelpContext = 11259;
// The upper bound checked by IsNumSimulationsValid; it matches the 10000 in the error message.
constexpr double kMostInDialog = 10000;

// Text that ParseUserNumber cannot read gives no value, and the callers treat that as invalid or
// as 0.
std::optional<double> Typed(const QLineEdit* box) {
  return platform::ParseUserNumber(box->text().toStdString());
}

}  // namespace

frmNumSimulations::frmNumSimulations(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Number of simulations"));
  setModal(true);

  lblNumSimulations = new QLabel(QStringLiteral("Number of simulations:"), this);
  lblNumSimulations->setObjectName(QStringLiteral("lblNumSimulations"));
  txtNumSimulations = new QLineEdit(this);
  txtNumSimulations->setObjectName(QStringLiteral("txtNumSimulations"));
  txtNumSimulations->setGeometry(TwipRect(2040, 240, 1095, 350));
  // The label keeps its whole caption in any font: the box moves right when it must.
  const int labelWidth = lblNumSimulations->sizeHint().width();
  lblNumSimulations->setGeometry(dialogs::Px(120), dialogs::Px(300), labelWidth, dialogs::Px(315));
  const int boxLeft = std::max(dialogs::Px(2040), dialogs::Px(120) + labelWidth + 6);
  txtNumSimulations->move(boxLeft, dialogs::Px(240));
  modUsefulFunctions::HighlightOnFocus(txtNumSimulations);

  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(120, 840, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(1320, 840, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(2520, 840, 1095, 375));
  setFixedSize(dialogs::Px(3720), dialogs::Px(1305));

  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK stays False.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

bool frmNumSimulations::IsNumSimulationsValid() {
  bool valid = false;
  errors::RunTrapped({"FUNCTION", "IsNumSimulationsValid", kForm, kestova::kDeliverable}, [&] {
    const std::optional<double> number = Typed(txtNumSimulations);
    // The check allows fractions inside the range. For example, 2.5 passes here and Show later
    // rounds it to 2 (halves to even), while 0.9 and 10000.5 are rejected.
    valid = number && *number >= 1 && *number <= kMostInDialog;
    if (!valid) {
      modUsefulFunctions::RudeMessage(txtNumSimulations,
                                      "Allowable:  1 <= Number of simulations <= 10000");
    }
  });
  return valid;
}

void frmNumSimulations::cmdOK_Click() {
  dialogs::Guarded("cmdOK_Click", kForm, kestova::kDeliverable, [&] {
    if (IsNumSimulationsValid()) {
      mblnOK = true;
      accept();
    }
  });
}

void frmNumSimulations::cmdHelp_Click() {
  modUsefulFunctions::ShowDialogHelp("orvanta.hlp", kHelpContext,
                                     "Error occurred when displaying help", kForm,
                                     kestova::kDeliverable);
}

short clsNumSimulations::Show() {
  // 0 on Cancel or on a trapped error, 2 when a new value is stored, and 3 when OK keeps the
  // stored value.
  short result = 0;
  errors::RunTrapped({"FUNCTION", "Show", "clsNumSimulations", kestova::kDeliverable}, [&] {
    frmNumSimulations form(dialogs::DialogOwner());
    // Without an entered value the box starts empty.
    if (AllPropertiesEntered()) {
      form.txtNumSimulations->setText(QString::number(Value()));
    }
    platform::RunModal(form);
    // Returning from the lambda here leaves result at 0.
    if (!form.mblnOK) return;
    // The box is parsed again from the text that passed validation on OK, so after a normal OK the
    // fallback of 0 is not reached.
    const long typed = modUsefulFunctions::RoundLong(Typed(form.txtNumSimulations).value_or(0));
    // The comparison uses the rounded count. With 5 stored, typing 5.4 reports 3 and stores
    // nothing.
    if (AllPropertiesEntered() && typed == Value()) {
      result = 3;
      return;
    }
    result = 2;
    Value(typed);
  });
  return result;
}
