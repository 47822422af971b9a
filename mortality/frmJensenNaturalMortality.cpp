/*
 * Builds the modal dialog for Jensen's estimator and the clsJensenNaturalMortality::Show that
 * drives it. Show fills the text box from the stored K when every property is entered, runs the
 * dialog modally, and after a valid OK parses the box again. It then either stores the new K or
 * reports it unchanged. The OK handler sets mblnOK only after IsKValid passes, so Show can rely on
 * the text it reads back.
 */
#include "mortality/frmJensenNaturalMortality.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "mortality/MortalitySupport.h"
#include "mortality/clsJensenNaturalMortality.h"
#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/Modal.h"
#include "platform/Numbers.h"

namespace {

constexpr const char* kForm = "frmJensenNaturalMortality";

}  // namespace

frmJensenNaturalMortality::frmJensenNaturalMortality(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Jensen's Mortality Estimator"));
  setModal(true);

  lblK = new QLabel(QStringLiteral("K (von Bertalanffy):"), this);
  lblK->setObjectName(QStringLiteral("lblK"));
  lblK->setGeometry(TwipRect(120, 180, 1800, 300));
  txtK = new QLineEdit(this);
  txtK->setObjectName(QStringLiteral("txtK"));
  txtK->setGeometry(TwipRect(1980, 135, 1500, 345));
  modUsefulFunctions::HighlightOnFocus(txtK);
  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(120, 720, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(1320, 720, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(2520, 720, 1095, 375));
  // The estimator has no help topic.
  cmdHelp->setEnabled(false);
  setFixedSize(dialogs::Px(3735), dialogs::Px(1215));

  connect(cmdOK, &QPushButton::clicked, this, [this] {
    // Guarded runs the check under the form's and the component's labels. A refused K leaves the
    // dialog open with mblnOK still false.
    dialogs::Guarded("cmdOK_Click", kForm, mortality::kDeliverable, [&] {
      if (IsKValid()) {
        mblnOK = true;
        accept();
      }
    });
  });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmJensenNaturalMortality::IsKValid() {
  const std::optional<double> k = platform::ParseUserNumber(txtK->text().toStdString());
  // An unparsable text and a number outside InRange both fall through to the same message, so
  // "abc" and "25.01" are told alike.
  if (k && clsJensenNaturalMortality::InRange(*k)) return true;
  modUsefulFunctions::RudeMessage(txtK, clsJensenNaturalMortality::RangeMessage());
  return false;
}

short clsJensenNaturalMortality::Show() {
  frmJensenNaturalMortality form(dialogs::DialogOwner());
  if (AllPropertiesEntered())
    form.txtK->setText(QString::fromStdString(platform::FormatUserNumber(K())));
  platform::RunModal(form);
  // Show returns 0 for a dialog left without OK, 3 for an entered K confirmed with the same
  // number, and 2 after storing a new one.
  if (!form.mblnOK) return 0;
  // The dereference holds because mblnOK is set only after IsKValid parsed this same text.
  const double typed = *platform::ParseUserNumber(form.txtK->text().toStdString());
  // A K that was not entered before is stored even when the number is the same.
  if (AllPropertiesEntered() && typed == K()) return 3;
  K(typed);
  return 2;
}
