#pragma once
#include <QDialog>

#include "equilibrium/EquilibriumForms.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// The yield reference-point dialog. clsYieldReferencePoints::Show fills it and reads it back.
// Its border is sizable; the controls keep their places.
class frmYieldReferencePoints : public QDialog, public equilibrium::TargetRows {
  Q_OBJECT

 public:
  explicit frmYieldReferencePoints(QWidget* parent = nullptr);

  // True only after OK with valid entries.
  bool mblnOK = false;

  bool IsSSBTargetValid();
  bool IsFishableBiomassTargetValid();
  bool IsTotalBiomassTargetValid();

  QCheckBox* chkDoMSY;
  QPushButton* cmdOK;
  QPushButton* cmdCancel;
  QPushButton* cmdHelp;

 private:
  void cmdOK_Click();
};
