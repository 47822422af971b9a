#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The per-recruit reference-point dialog. clsYPRReferencePoints::Show fills it and reads it back.
class frmYPRReferencePoints : public QDialog {
  Q_OBJECT

 public:
  explicit frmYPRReferencePoints(QWidget* parent = nullptr);

  // True only after OK with valid entries.
  bool mblnOK = false;

  bool IsNoughtPointXValid();
  bool IsSSBTargetValid();
  bool IsFishableBiomassTargetValid();
  bool IsTotalBiomassTargetValid();

  QCheckBox* chkMSYPerRecruit;
  QCheckBox* chkFNoughtPointOne;
  QCheckBox* chkFNoughtPointX;
  QLineEdit* txtFNoughtPointX;
  QCheckBox* chkDoSSBTarget;
  QLineEdit* txtSSBTarget;
  QCheckBox* chkDoFishableBiomassTarget;
  QLineEdit* txtFishableBiomassTarget;
  QCheckBox* chkDoTotalBiomassTarget;
  QLineEdit* txtTotalBiomassTarget;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  bool AllInputsValid();
  void cmdOK_Click();
};
