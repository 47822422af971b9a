/*
 * Builds an older modal entry dialog from a list of boxes, with one label and one text box per
 * LegacyBox stacked downward and OK, Cancel and a disabled Help beneath. OK checks the boxes in
 * order through each box's accepts function. It sets mblnOK and closes only when every box passes.
 */
#include "recruitment/LegacyInputForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "parameters/DialogSupport.h"
#include "parameters/NumberBox.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "recruitment/SRRForms.h"

namespace {

constexpr int kRowTwips = 480;
constexpr int kLabelWidth = 5100;
constexpr int kBoxWidth = 1335;

}  // namespace

LegacyInputForm::LegacyInputForm(const char* form, const char* caption, bool sizable,
                                 std::vector<LegacyBox> boxes, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          (sizable ? Qt::WindowFlags() : Qt::MSWindowsFixedSizeDialogHint)),
      boxes_(std::move(boxes)) {
  using dialogs::TwipRect;
  setObjectName(QString::fromLatin1(form));
  setWindowTitle(QString::fromLatin1(caption));
  setModal(true);

  int top = 240;
  for (const LegacyBox& box : boxes_) {
    auto* label = new QLabel(QString::fromLatin1(box.label), this);
    label->setGeometry(TwipRect(120, top + 30, kLabelWidth, 285));
    auto* text = new QLineEdit(this);
    text->setObjectName(QString::fromLatin1(box.name));
    text->setGeometry(TwipRect(120 + kLabelWidth + 120, top, kBoxWidth, 345));
    modUsefulFunctions::HighlightOnFocus(text);
    // The buddy lets a mnemonic in the label move focus to its text box.
    label->setBuddy(text);
    texts_.push_back(text);
    top += kRowTwips;
  }
  // Example: with three boxes, top reaches 240 + 3 × 480 = 1680, so the buttons sit at 1800 and
  // the dialog is 2415 twips high; its width is 120 + 5100 + 120 + 1335 + 240 = 6915.
  top += 120;
  cmdOK = dialogs::Button(this, "cmdOK", "OK", TwipRect(2205, top, 1095, 375));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(3525, top, 1095, 375));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", TwipRect(4845, top, 1095, 375));
  cmdHelp->setEnabled(false);
  const QSize size(dialogs::Px(120 + kLabelWidth + 120 + kBoxWidth + 240), dialogs::Px(top + 615));
  // A sizable dialog only starts at this size; the other cannot be resized.
  if (sizable) {
    resize(size);
  } else {
    setFixedSize(size);
  }

  connect(cmdOK, &QPushButton::clicked, this, [this] {
    dialogs::Guarded("cmdOK_Click", objectName().toStdString(), srrforms::kDeliverable,
                     [&] { cmdOK_Click(); });
  });
  // Cancel, Esc and the close box only hide the dialog; mblnOK keeps its value.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

LegacyInputForm::~LegacyInputForm() = default;

bool LegacyInputForm::IsValid(std::size_t index) {
  // Text that is no number fails just like a number the box does not accept, and both show the
  // box's message.
  const std::optional<double> number = numberbox::NumberIn(texts_[index]);
  if (number && boxes_[index].accepts(*number)) return true;
  modUsefulFunctions::RudeMessage(texts_[index], boxes_[index].message);
  return false;
}

bool LegacyInputForm::AllInputsValid() {
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    if (!IsValid(i)) return false;
  }
  return true;
}

void LegacyInputForm::cmdOK_Click() {
  if (AllInputsValid()) {
    mblnOK = true;
    accept();
  }
}
