#pragma once
#include <QDialog>

#include "equilibrium/EquilibriumForms.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// The per-recruit reference-point dialog. clsYPRReferencePoints::Show fills it and reads it back.
class frmYPRReferencePoints : public QDialog, public equilibrium::TargetRows {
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
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  bool AllInputsValid();
  void cmdOK_Click();
};
