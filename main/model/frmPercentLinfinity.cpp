/*
 * Implements the dialog that picks the percentage of Linfinity above which lengths are
 * re-generated, and clsPercentLinfinity::Show, which runs it. Show seeds the dialog from the
 * stored value and runs it modally. On OK it reads the chosen entry back and stores it if it
 * differs. Layout is given in twips through dialogs::Px and TwipRect, with sizes widened where the
 * label text needs more room. The setter and Show run inside errors::RunTrapped under their own
 * names.
 */
#include "main/model/frmPercentLinfinity.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "errors/Trap.h"
#include "main/model/Orvanta.h"
#include "main/model/clsPercentLinfinity.h"
#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/Modal.h"

namespace {

constexpr const char* kForm = "frmPercentLinfinity";
constexpr long kHelpContext = 10101;
constexpr int kEntries = 10;
constexpr int kFirstShown = 8;  // "90"

}  // namespace

// Builds a fixed-size dialog with only a title bar and close box. The wrapped label decides how
// far down the buttons sit, and the buttons and Label1 decide the final size.
frmPercentLinfinity::frmPercentLinfinity(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Re-generate lengths"));
  setModal(true);

  lblPercentLinfinity = new QLabel(
      QStringLiteral("Re-generate if length-at-capture or length-at-maturity greater than"), this);
  lblPercentLinfinity->setObjectName(QStringLiteral("lblPercentLinfinity"));
  lblPercentLinfinity->setWordWrap(true);
  // The caption wraps to as many lines as Qt's font needs; the buttons move down below it.
  const int labelHeight =
      std::max(dialogs::Px(585), lblPercentLinfinity->heightForWidth(dialogs::Px(2700)));
  lblPercentLinfinity->setGeometry(dialogs::Px(135), dialogs::Px(90), dialogs::Px(2700),
                                   labelHeight);
  // The buttons keep their designed top of 900 twips unless the wrapped label reaches lower; in
  // that case they sit 8 pixels below it.
  const int buttonTop = std::max(dialogs::Px(900), lblPercentLinfinity->geometry().bottom() + 8);
  cboPercentLinfinity = new QComboBox(this);
  cboPercentLinfinity->setObjectName(QStringLiteral("cboPercentLinfinity"));
  cboPercentLinfinity->setEditable(false);
  cboPercentLinfinity->setGeometry(TwipRect(2880, 270, 855, 345));
  cboPercentLinfinity->setToolTip(QStringLiteral(
      "Re-generate the length-at-capture or length-at-maturity, and the Linfinity value, if "
      "greater than this percentage of Linfinity"));
  Label1 = new QLabel(QStringLiteral("% of Linfinity"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(TwipRect(3840, 330, 1215, 255));

  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(720, 900, 1095, 375));
  cmdOK->move(cmdOK->x(), buttonTop);
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(1920, 900, 1095, 375));
  cmdCancel->move(cmdCancel->x(), buttonTop);
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(3120, 900, 1095, 375));
  cmdHelp->move(cmdHelp->x(), buttonTop);
  // The caption of the unit needs its whole width in any font.
  const int width = std::max(dialogs::Px(4875), Label1->x() + Label1->sizeHint().width() + 8);
  // The height grows in the same way, keeping a 105-twip margin under the moved buttons.
  setFixedSize(width, std::max(dialogs::Px(1380), cmdOK->geometry().bottom() + dialogs::Px(105)));

  // Only OK sets mblnOK, which Show checks after the modal run.
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    mblnOK = true;
    accept();
  });
  // Cancel, Esc and the close box only hide the dialog; mblnOK stays False.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

void frmPercentLinfinity::PercentLinfinity(short value) {
  errors::RunTrapped({"PROPERTY LET", "PercentLinfinity", kForm, orvanta::kDeliverable}, [&] {
    if (!listFilled_) {
      for (int i = 0; i < kEntries; ++i) cboPercentLinfinity->addItem(QString::number(50 + 5 * i));
      cboPercentLinfinity->setCurrentIndex(kFirstShown);
      listFilled_ = true;
    }
    // For example, 87 gives floor(7.4) = 7, which selects 85; 100 gives 10 and 49 gives -1, and
    // both fall outside the list.
    const double index = std::floor((static_cast<double>(value) - 50.0) / 5.0);
    if (index >= 0 && index < kEntries)
      cboPercentLinfinity->setCurrentIndex(static_cast<int>(index));
  });
}

// Once the list is filled, the selected text is always one of its numbers. Before the first setter
// call the list is empty, and toInt on the empty text gives 0.
short frmPercentLinfinity::PercentLinfinity() const {
  return static_cast<short>(cboPercentLinfinity->currentText().toInt());
}

void frmPercentLinfinity::cmdHelp_Click() {
  modUsefulFunctions::ShowDialogHelp("orvanta.hlp", kHelpContext, "Error when displaying help",
                                     kForm, orvanta::kDeliverable);
}

// Returns 0 if the dialog was cancelled or an error was trapped before OK, 3 if OK kept the stored
// value, and 2 if OK stored a new one.
short clsPercentLinfinity::Show() {
  short result = 0;
  errors::RunTrapped({"FUNCTION", "Show", "clsPercentLinfinity", orvanta::kDeliverable}, [&] {
    frmPercentLinfinity form(dialogs::DialogOwner());
    // Setting the value first also fills the list, so any stored value from 50 to 99 is selected
    // instead of the default 90.
    form.PercentLinfinity(Value());
    platform::RunModal(form);
    if (!form.mblnOK) return;
    result = 3;
    const short chosen = form.PercentLinfinity();
    if (chosen != Value()) {
      result = 2;
      Value(chosen);
    }
  });
  return result;
}
