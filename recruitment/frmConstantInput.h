#pragma once
#include "recruitment/LegacyInputForm.h"

// The older constant recruitment's R0.
class frmConstantInput : public LegacyInputForm {
  Q_OBJECT

 public:
  explicit frmConstantInput(QWidget* parent = nullptr);

  // The dialog's only check.
  bool IsR0Valid() { return IsValid(0); }

  QLineEdit* txtR0;
};
