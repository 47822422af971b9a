/*
 * Base dialog of the result windows: a fixed-size modal QDialog that appends the shared caption
 * suffix either on construction or on first activation. It lays out print, OK, Cancel and Help
 * buttons and runs printing and help. ShowModal runs the dialog through platform::RunModal and
 * returns mblnOK, which only the OK button sets. The buttons exist only after PlaceButtons has
 * run. event() catches the first WindowActivate and calls FirstActivation once.
 */
#include "results/ResultWindow.h"

#include <QEvent>
#include <QPushButton>

#include "errors/Pelagon_Error.h"
#include "errors/TrappedError.h"
#include "parameters/DialogSupport.h"
#include "parameters/modUsefulFunctionsWidgets.h"
#include "platform/Modal.h"
#include "platform/Printing.h"
#include "platform/clsSharedSettings.h"
#include "results/Kestova.h"
#include "results/NumberText.h"
#include "results/ResultPictures.h"
#include "results/modUsefulFunctions.h"

ResultWindow::ResultWindow(const char* form, const std::string& caption, long helpContext,
                           SuffixAt suffixAt, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      form_(form),
      helpContext_(helpContext),
      suffixAt_(suffixAt) {
  setObjectName(QString::fromLatin1(form));
  setWindowTitle(QString::fromStdString(caption));
  setModal(true);
  // Windows that wait for the first activation add the suffix in event() instead.
  if (suffixAt_ == SuffixAt::Load) AppendCaptionSuffix();
}

bool ResultWindow::ShowModal() {
  platform::RunModal(*this);
  // True only if OK was clicked; Cancel, Esc and the close box leave it unchanged.
  return mblnOK;
}

void ResultWindow::PlaceButtons(const QRect& print, const QRect& first, int step) {
  cmdPrint = dialogs::Button(this, "cmdPrint", "", print);
  cmdPrint->setIcon(resultpictures::PrintIcon());
  // The icon is 12 pixels smaller than the button in each direction.
  cmdPrint->setIconSize(print.size() - QSize(12, 12));
  cmdPrint->setToolTip(QStringLiteral("Print"));
  // Enter prints, as the window's default button.
  cmdPrint->setAutoDefault(true);
  cmdPrint->setDefault(true);
  cmdOK = dialogs::Button(this, "cmdOK", "OK", first);
  // Cancel and Help are stacked `step` pixels apart below OK.
  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", first.translated(0, step));
  cmdHelp = dialogs::Button(this, "cmdHelp", "&Help", first.translated(0, 2 * step));
  connect(cmdOK, &QPushButton::clicked, this, [this] {
    // Set before accept() so that ShowModal reads true once the modal run ends.
    mblnOK = true;
    accept();
  });
  // Cancel, like Esc and the close box, only hides the window; the owner unloads it.
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
}

bool ResultWindow::event(QEvent* event) {
  // The base class handles the event first, and its result is returned whatever happens below.
  const bool handled = QDialog::event(event);
  // activated_ limits this to the first activation; later activations only pass through.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    // The suffix is added before FirstActivation, so the title is complete by the time it runs.
    if (suffixAt_ == SuffixAt::FirstActivation) AppendCaptionSuffix();
    FirstActivation();
  }
  return handled;
}

void ResultWindow::AppendCaptionSuffix() {
  setWindowTitle(windowTitle() + QString::fromStdString(clsSharedSettings().CaptionSuffix()));
}

void ResultWindow::cmdPrint_Click() {
  // A failure is shown and ends the command: nothing prints on a printer the user did not
  // confirm, and the orientation is put back by the print routine itself.
  try {
    // When the user cancels the printer dialog, nothing is printed.
    if (!platform::ShowPrinterDialog()) return;
    modUsefulFunctions::PrintFormLandscape(*this);
  } catch (...) {
    // The inner try swallows a failure to show the message, so no exception leaves the click
    // handler.
    try {
      const TrappedError error = TrappedError::FromCurrentException();
      Pelagon_Error().ShowMessage(
          "Error " + numbertext::Whole(error.Number, numbertext::NumberLocale::C()) + " " +
              error.Description,
          0L, " cmdPrint of " + form_ + " ");
    } catch (...) {
    }
  }
}

void ResultWindow::cmdHelp_Click() {
  // The help is opened at this window's context in the help file, and form_ goes with the error
  // text.
  modUsefulFunctions::ShowDialogHelp("orvanta.hlp", helpContext_,
                                     "Error occurred when displaying help", form_,
                                     kestova::kDeliverable);
}
