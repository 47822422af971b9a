#pragma once
#include "recruitment/LegacyInputForm.h"

// The older Beverton-Holt relationship's d and R0.
class frmBevHoltdInput : public LegacyInputForm {
  Q_OBJECT

 public:
  explicit frmBevHoltdInput(QWidget* parent = nullptr);

  QLineEdit* txtBevHoltd;
  QLineEdit* txtR0;
};
