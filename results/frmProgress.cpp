/*
 * Builds the progress dialog of a long calculation: two centered labels for elapsed and remaining
 * time, a Cancel button and a progress bar without text, all placed in twips through the dialog
 * helpers. Cancel only raises a flag, and both the close box and close requests are shut off.
 */
#include "results/frmProgress.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "parameters/DialogSupport.h"

namespace results {

// CustomizeWindowHint with only WindowTitleHint gives a title bar without close, minimize or
// maximize buttons.
frmProgress::frmProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  using dialogs::TwipRect;
  setObjectName(QStringLiteral("frmProgress"));
  setWindowTitle(QStringLiteral("Progress..."));

  lblTimeElapsed = new QLabel(this);
  lblTimeElapsed->setObjectName(QStringLiteral("lblTimeElapsed"));
  lblTimeElapsed->setAlignment(Qt::AlignCenter);
  lblTimeElapsed->setGeometry(TwipRect(120, 180, 2895, 255));
  lblTimeLeft = new QLabel(this);
  lblTimeLeft->setObjectName(QStringLiteral("lblTimeLeft"));
  lblTimeLeft->setAlignment(Qt::AlignCenter);
  lblTimeLeft->setGeometry(TwipRect(120, 540, 2895, 255));

  cmdCancel = dialogs::Button(this, "cmdCancel", "Cancel", TwipRect(1200, 900, 1215, 375));
  cmdCancel->setToolTip(QStringLiteral("Cancel current action"));

  prgProgress = new QProgressBar(this);
  prgProgress->setObjectName(QStringLiteral("prgProgress"));
  prgProgress->setTextVisible(false);
  prgProgress->setGeometry(TwipRect(240, 1380, 3135, 195));

  // The click neither closes nor hides the dialog; the running calculation has to read
  // blnCancelPressed and stop on its own.
  connect(cmdCancel, &QPushButton::clicked, this, [this] { blnCancelPressed = true; });
  setFixedSize(dialogs::Px(3615), dialogs::Px(1695));
}

// Ignoring every close event also blocks Alt+F4 and system close requests, so the window goes away
// only when code hides or destroys it.
void frmProgress::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace results
