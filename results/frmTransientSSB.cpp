/*
 * Builds a fixed-size modal dialog. A frame shows one word-wrapped result text, a line below it
 * holds the number of simulations, and a column on the right holds Print, OK, Cancel and Help.
 * Print asks for a printer and then prints the dialog in landscape, and Help opens a help topic.
 * ShowTransientSSB sets only the result text and runs the dialog modally.
 */
#include "results/frmTransientSSB.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "errors/Pelagon_Error.h"
#include "errors/TrappedError.h"
#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/Modal.h"
#include "platform/Printing.h"
#include "results/Kestova.h"
#include "results/NumberText.h"
#include "results/ResultPictures.h"
#include "results/ResultWindows.h"
#include "results/modUsefulFunctions.h"

namespace {

constexpr const char* kForm = "frmTransientSSB";

}  // namespace

frmTransientSSB::frmTransientSSB(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QString::fromLatin1(kForm));
  setWindowTitle(QStringLiteral("Transient SSB Reference Point"));
  setModal(true);
  setFixedSize(dialogs::Px(7320), dialogs::Px(2190));
  // Leaves a 96-pixel strip on the right: the 84-pixel buttons start there and keep a 12-pixel
  // margin.
  const int column = width() - 96;
  Frame2 = new QGroupBox(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Frame2->setGeometry(8, 4, column - 16, 96);
  lblResult = new QLabel(Frame2);
  lblResult->setObjectName(QStringLiteral("lblResult"));
  lblResult->setGeometry(10, 10, Frame2->width() - 20, Frame2->height() - 16);
  lblResult->setWordWrap(true);
  lblResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblNumSims = new QLabel(this);
  lblNumSims->setObjectName(QStringLiteral("lblNumSims"));
  lblNumSims->setGeometry(16, Frame2->geometry().bottom() + 6, column - 24, 20);

  // The 40-pixel Print button at column + 22 has its center at column + 42, the same as the
  // 84-pixel buttons below it.
  cmdPrint = dialogs::Button(this, "cmdPrint", "", QRect(column + 22, 4, 40, 32));
  cmdPrint->setIcon(resultpictures::PrintIcon());
  cmdPrint->setIconSize(QSize(24, 24));
  cmdPrint->setToolTip(QStringLiteral("Print"));
  // Keeps Enter going to OK even after Print has had focus.
  cmdPrint->setAutoDefault(false);
  cmdOK = dialogs::Button(this, "cmdOK", "OK", QRect(column, 42, 84, 26));
  cmdOK->setDefault(true);
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", QRect(column, 74, 84, 26));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", QRect(column, 106, 84, 26));
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [] {
    modUsefulFunctions::ShowDialogHelp("orvanta.hlp", 11267, "Error occurred when displaying help",
                                       kForm, kestova::kDeliverable);
  });
}

void frmTransientSSB::cmdPrint_Click() {
  // A failure is shown and ends the command: nothing prints on a printer the user did not
  // confirm.
  try {
    if (!platform::ShowPrinterDialog()) return;
    modUsefulFunctions::PrintFormLandscape(*this);
  } catch (...) {
    try {
      // The message is the error number written in the C locale, then the description, then the
      // fixed "FORM can not be printed" text.
      TrappedError error = TrappedError::FromCurrentException();
      const std::string text = numbertext::Whole(error.Number, numbertext::NumberLocale::C()) +
                               " " + error.Description + " FORM can not be printed ";
      Pelagon_Error().HandleError(error, std::nullopt, text, true, false);
    } catch (...) {
    }
  }
}

namespace resultwindows {

void ShowTransientSSB(const std::string& result) {
  // The box lives on the stack and is destroyed when the modal run returns.
  frmTransientSSB box(dialogs::DialogOwner());
  box.lblResult->setText(QString::fromStdString(result));
  platform::RunModal(box);
}

}  // namespace resultwindows
