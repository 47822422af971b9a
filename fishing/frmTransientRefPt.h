#pragma once
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The entry of the initial equilibrium F and the number of years for the transient SSB
// reference point.
class frmTransientRefPt : public QDialog {
  Q_OBJECT

 public:
  explicit frmTransientRefPt(QWidget* parent = nullptr);

  // Set by OK from the boxes, before they are checked.
  double FMortAllYears() const { return fMortAllYears_; }
  void FMortAllYears(double value) { fMortAllYears_ = value; }
  short NumYears() const { return numYears_; }
  void NumYears(short value) { numYears_ = value; }
  // True only after OK with valid entries.
  bool mblnOK = false;

  QGroupBox* fraFishingMortality;
  QLabel* lblStartF;
  QLineEdit* txtStartF;
  QLabel* lblNumYears;
  QLineEdit* txtNumYears;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdApply;
  QPushButton* cmdHelp;

 private:
  void cmdOK_Click();

  double fMortAllYears_ = 0;
  short numYears_ = 0;
};
