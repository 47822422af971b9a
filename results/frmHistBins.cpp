/*
 * A fixed-size modal dialog with three number boxes, for the minimum, maximum and step size of
 * histogram bins. OK runs four checks in order and accepts only when all of them pass, setting
 * mblnOK. Cancel, Esc and the close box reject the dialog and leave mblnOK false. The dialog keeps
 * no values of its own: its owner reads the boxes after it closes.
 */
#include "results/frmHistBins.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "errors/Trap.h"
#include "parameters/DialogSupport.h"
#include "parameters/NumberBox.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "results/Kestova.h"
#include "results/LFTables.h"

namespace {

constexpr const char* kForm = "frmHistBins";

// Places a box at the given top with its caption label to the left. The label's name swaps the
// first three letters of the box's name for "lbl", so "txtMinimum" gives "lblMinimum". The buddy
// link lets the caption's accelerator key move the focus to the box.
QLineEdit* Box(QWidget* parent, const char* name, QLabel*& label, const char* caption, int top) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(104, top, 136, 24);
  modUsefulFunctions::HighlightOnFocus(box);
  label = new QLabel(QString::fromUtf8(caption), parent);
  label->setObjectName(QString::fromLatin1(name).replace(0, 3, QStringLiteral("lbl")));
  label->setGeometry(10, top, 90, 24);
  label->setBuddy(box);
  return box;
}

}  // namespace

frmHistBins::frmHistBins(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Histogram bins"));
  setModal(true);
  txtMinimum = Box(this, "txtMinimum", lblMinimum, "&Minimum:", 10);
  txtMaximum = Box(this, "txtMaximum", lblMaximum, "M&aximum:", 40);
  txtStepSize = Box(this, "txtStepSize", lblStepSize, "&Step size:", 70);
  cmdOK = dialogs::Button(this, "cmdOK", "OK", QRect(10, 104, 72, 26));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", QRect(89, 104, 72, 26));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", QRect(168, 104, 72, 26));
  // No handler is connected to Help, so it stays disabled.
  cmdHelp->setEnabled(false);
  setFixedSize(dialogs::Px(3750), dialogs::Px(2070));
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  // Cancel, Esc and the close box only hide the dialog; mblnOK stays False.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmHistBins::FormCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
  repaint();
}

std::string frmHistBins::FormCaption() const { return windowTitle().toStdString(); }

bool frmHistBins::IsMinimumValid() {
  const std::optional<double> minimum = numberbox::NumberIn(txtMinimum);
  if (minimum && *minimum >= 0) return true;
  modUsefulFunctions::RudeMessage(txtMinimum, "Not a number, or negative.");
  return false;
}

bool frmHistBins::IsMaximumValid() {
  // The minimum is parsed again rather than taken from IsMinimumValid, so this check also holds
  // when it is called alone, and an unreadable minimum makes it fail as well.
  const std::optional<double> minimum = numberbox::NumberIn(txtMinimum);
  const std::optional<double> maximum = numberbox::NumberIn(txtMaximum);
  if (minimum && maximum && *maximum > *minimum) return true;
  modUsefulFunctions::RudeMessage(txtMaximum, "Not a number or Maximum smaller than Minimum.");
  return false;
}

bool frmHistBins::IsStepSizeValid() {
  const std::optional<double> step = numberbox::NumberIn(txtStepSize);
  if (step && *step > 0) return true;
  modUsefulFunctions::RudeMessage(txtStepSize, "Step size must be a number > 0");
  return false;
}

bool frmHistBins::IsBinCountValid() {
  // Unreadable boxes count as 0 here. cmdOK_Click runs this check last, after the others have
  // passed, so the fallbacks matter only when it is called on its own.
  const lftables::BinSettings bins{numberbox::NumberIn(txtMinimum).value_or(0),
                                   numberbox::NumberIn(txtStepSize).value_or(0),
                                   numberbox::NumberIn(txtMaximum).value_or(0)};
  if (lftables::BinCount(bins)) return true;
  modUsefulFunctions::RudeMessage(txtStepSize, "Step size too small: more than 32767 bins");
  return false;
}

void frmHistBins::cmdOK_Click() {
  dialogs::Guarded("cmdOK_Click", kForm, kestova::kDeliverable, [&] {
    // The && chain stops at the first failing check, so each click shows at most one message and
    // leaves the later boxes unchecked.
    if (IsMinimumValid() && IsMaximumValid() && IsStepSizeValid() && IsBinCountValid()) {
      mblnOK = true;
      accept();
    }
  });
}
