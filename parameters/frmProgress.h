#pragma once
#include <QDialog>

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;

// The modeless window that follows a long calculation. The calculation polls the two flags
// through clsArrayOutput; the buttons only set them.
class frmProgress : public QDialog {
  Q_OBJECT

 public:
  explicit frmProgress(QWidget* parent = nullptr);

  bool blnCancelPressed = false;
  bool blnResultsSoFarPressed = false;

  QLabel* lblRunInfo;
  QPushButton* cmdResultsSoFar;
  QPushButton* cmdCancel;
  QProgressBar* prgProgress;

 public Q_SLOTS:
  // Esc counts as Cancel: the run stops at its next poll.
  void reject() override;

 protected:
  // There is no close box; a close from elsewhere counts as Cancel too.
  void closeEvent(QCloseEvent* event) override;

 private:
  void cmdCancel_Click();
  void cmdResultsSoFar_Click();
};
