/*
 * Lays out a fixed-size options dialog: three numbered radio buttons in a group box, with OK,
 * Cancel and a disabled Help to their right. The radio buttons are kept by their number 1 to 3,
 * both in the array and as an Index property, and the second is checked at start. If any caption
 * is wider than the designed width, the options, the frame, the buttons and the dialog all move or
 * grow by the same amount. OK sets mblnOK before accepting, while Cancel rejects and leaves the
 * flag alone.
 */
#include "growth/frmOptionsAgesLengths.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "growth/GrowthForms.h"
#include "parameters/DialogSupport.h"

frmOptionsAgesLengths::frmOptionsAgesLengths(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  using dialogs::TwipRect;
  setObjectName(QStringLiteral("frmOptionsAgesLengths"));
  setWindowTitle(QStringLiteral("Options"));
  setModal(true);

  FraEntryOptions = new QGroupBox(QStringLiteral("Entry options"), this);
  FraEntryOptions->setObjectName(QStringLiteral("FraEntryOptions"));
  FraEntryOptions->setGeometry(TwipRect(120, 180, 3015, 1455));
  const char* captions[] = {"Enter ages and lengths", "Enter lengths, calculate ages",
                            "Enter ages, calculate lengths"};
  for (int index = 1; index <= 3; ++index) {
    auto* option = new QRadioButton(QString::fromLatin1(captions[index - 1]), FraEntryOptions);
    // All three options share one object name, and only the Index property tells them apart.
    option->setObjectName(QStringLiteral("optOptions"));
    option->setProperty("Index", index);
    // Each option sits 360 twips below the previous one.
    option->setGeometry(TwipRect(120, 300 + 360 * (index - 1), 2655, 315));
    optOptions[static_cast<std::size_t>(index)] = option;
  }
  optOptions[2]->setChecked(true);
  // Captions wider than the designed options (wider fonts than the design's) widen the options,
  // their frame and the dialog by as much, so that no caption is cut.
  int extra = 0;
  // extra becomes the largest amount by which a caption's size hint exceeds the designed 2655-twip
  // width, and it is never below 0. For example, hints 10 px and 4 px too wide widen every option
  // by 10 px.
  for (int index = 1; index <= 3; ++index) {
    extra = std::max(
        extra, optOptions[static_cast<std::size_t>(index)]->sizeHint().width() - dialogs::Px(2655));
  }
  for (int index = 1; index <= 3; ++index) {
    QRadioButton* option = optOptions[static_cast<std::size_t>(index)];
    option->resize(option->width() + extra, option->height());
  }
  FraEntryOptions->resize(FraEntryOptions->width() + extra, FraEntryOptions->height());

  // Each button keeps its designed position shifted right by extra, so it stays clear of the
  // widened frame. Auto-default is off, so Enter goes to OK alone.
  const auto button = [this, extra](const char* name, const char* caption, int top) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(TwipRect(3480, top, 1095, 375).translated(extra, 0));
    b->setAutoDefault(false);
    return b;
  };
  cmdOK = button("cmdOK", "OK", 240);
  cmdOK->setDefault(true);
  cmdCancel = button("cmdCancel", "Cancel", 660);
  cmdHelp = button("cmdHelp", "&Help", 1320);
  cmdHelp->setEnabled(false);
  // Only the width grows with extra; the height stays as designed.
  setFixedSize(dialogs::Px(4710) + extra, dialogs::Px(1815));

  // mblnOK is set before accept, so it is already true when the modal run returns.
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    mblnOK = true;
    accept();
  });
  // Cancel, Esc and the close box only hide the dialog.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}
