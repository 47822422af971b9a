#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

// The choice between a fixed random seed and a new seed from the clock for each run.
class frmRandSeed : public QDialog {
  Q_OBJECT

 public:
  explicit frmRandSeed(QWidget* parent = nullptr);

  // True when the dialog was closed with OK after validation.
  bool mblnOK = false;

  // The seed box holds a number greater than zero that a seed can store.
  bool IsFixedSeedValid() const;

  QRadioButton* optNewSeed;
  QRadioButton* optFixedSeed;
  QLineEdit* txtFixedSeed;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;
  QStatusBar* staPreviousSeed;

  void reject() override;

 private:
  void cmdOK_Click();
  void cmdHelp_Click();
};
