#pragma once
#include "recruitment/LegacyInputForm.h"

// The older Ricker relationship's R0 and BMaxR.
class frmRickerInput : public LegacyInputForm {
  Q_OBJECT

 public:
  explicit frmRickerInput(QWidget* parent = nullptr);

  QLineEdit* txtR0;
  QLineEdit* txtBMaxR;
};
