#pragma once
#include <QDialog>

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;

namespace results {

// The progress window of a long calculation: time elapsed, estimated time left, a progress bar
// and Cancel. It has no close box; Cancel only sets blnCancelPressed, which the calculation polls.
class frmProgress : public QDialog {
  Q_OBJECT

 public:
  explicit frmProgress(QWidget* parent = nullptr);

  bool blnCancelPressed = false;

  QLabel* lblTimeElapsed;
  QLabel* lblTimeLeft;
  QPushButton* cmdCancel;
  QProgressBar* prgProgress;

 public Q_SLOTS:
  // Esc does nothing: only the Cancel button stops a run.
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace results
