/*
 * Builds the progress window and the clsArrayOutput calls that drive it. ShowProgress creates the
 * window on first use, sets the bar's range to rows_ and turns on progressMode_. MoveProgressBar
 * advances the bar, and CancelPressed and ResultsSoFar are the polls the calculation makes. The
 * buttons only set flags, and each poll pumps the event queue before reading them, so clicks reach
 * the window between rows.
 */
#include "parameters/frmProgress.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "errors/Trap.h"
#include "parameters/clsArrayOutput.h"

frmProgress::frmProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmProgress"));
  setWindowTitle(QStringLiteral("Progress"));

  lblRunInfo = new QLabel(QStringLiteral("Running..."), this);
  lblRunInfo->setObjectName(QStringLiteral("lblRunInfo"));
  lblRunInfo->setAlignment(Qt::AlignCenter);
  lblRunInfo->setWordWrap(true);

  cmdResultsSoFar = new QPushButton(QStringLiteral("Partial results"), this);
  cmdResultsSoFar->setObjectName(QStringLiteral("cmdResultsSoFar"));
  // Enter asks for partial results rather than cancelling the run.
  cmdResultsSoFar->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setAutoDefault(false);

  prgProgress = new QProgressBar(this);
  prgProgress->setObjectName(QStringLiteral("prgProgress"));
  prgProgress->setTextVisible(false);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdResultsSoFar);
  buttons->addWidget(cmdCancel);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 10, 8, 4);
  layout->addWidget(lblRunInfo, 1);
  layout->addLayout(buttons);
  layout->addSpacing(6);
  layout->addWidget(prgProgress);

  connect(cmdCancel, &QPushButton::clicked, this, &frmProgress::cmdCancel_Click);
  connect(cmdResultsSoFar, &QPushButton::clicked, this, &frmProgress::cmdResultsSoFar_Click);
  setFixedSize(320, 130);
}

void frmProgress::cmdCancel_Click() { blnCancelPressed = true; }

void frmProgress::cmdResultsSoFar_Click() {
  blnResultsSoFarPressed = true;
  // Hiding the window is the only visible response until ResultsSoFar polls; that call shows it
  // again.
  hide();
}

void frmProgress::reject() { cmdCancel_Click(); }

void frmProgress::closeEvent(QCloseEvent* event) {
  cmdCancel_Click();
  // Ignored, so the window stays until CancelPressed sees the flag and unloads it.
  event->ignore();
}

void clsArrayOutput::ProgressWindowDeleter::operator()(frmProgress* window) const { delete window; }

void clsArrayOutput::UnloadProgress() { progress_.reset(); }

void clsArrayOutput::MoveProgressBar(long Row) {
  if (!progress_) return;
  progress_->prgProgress->setValue(static_cast<int>(Row));
  // Repainted at once, because the calculation may not return to the event loop between rows.
  progress_->repaint();
}

void clsArrayOutput::ShowProgress() {
  try {
    progressMode_ = true;
    if (!progress_) progress_.reset(new frmProgress);
    progress_->prgProgress->setMinimum(0);
    // Row counts against rows_: with 200 rows, Row 50 fills a quarter of the bar.
    progress_->prgProgress->setMaximum(rows_);
    progress_->lblRunInfo->setText(QString::fromStdString(caption_) + QStringLiteral("..."));
    progress_->show();
    progress_->repaint();
  } catch (...) {
    errors::TrapError("SUB", "ShowProgress", "clsArrayOuput", "Quendry.dll");
  }
}

bool clsArrayOutput::CancelPressed() {
  if (!progressMode_) return false;
  bool pressed = false;
  try {
    QCoreApplication::processEvents();
    pressed = progress_ && progress_->blnCancelPressed;
    // After unloading, later polls find no window and return false.
    if (pressed) UnloadProgress();
  } catch (...) {
    errors::TrapError("FUNCTION", "CancelPressed", "clsArrayOutput", "Quendry");
  }
  return pressed;
}

void clsArrayOutput::ResultsSoFar() {
  try {
    QCoreApplication::processEvents();
    if (!progressMode_ || !progress_ || !progress_->blnResultsSoFarPressed) return;
    // The caption is extended only while the partial results are shown and is restored afterwards,
    // even when ShowResults fails, because that failure is trapped inside.
    const std::string caption = caption_;
    caption_ += "... partial results";
    try {
      ShowResults(false);
    } catch (...) {
      errors::TrapError("SUB", "ResultsSoFar", "clsArrayOutput", "Quendry.dll");
    }
    caption_ = caption;
    if (progress_) {
      progress_->show();
      QCoreApplication::processEvents();
      // Events are pumped before the flag is cleared, so a Partial results click made while the
      // results were shown is dropped instead of repeating the display.
      progress_->blnResultsSoFarPressed = false;
    }
  } catch (...) {
    errors::TrapError("SUB", "ResultsSoFar", "clsArrayOutput", "Quendry.dll");
  }
}
