#pragma once
#include "recruitment/StandardForm.h"
#include "recruitment/clsRickerStandard.h"

// The Ricker standard-parameter dialog. Its preview runs to three times the peak at 1 / Beta.
class frmRickerStandard : public StandardForm {
  Q_OBJECT

 public:
  explicit frmRickerStandard(QWidget* parent = nullptr);

  platform::GraphControl* gphRickerStandard;

 protected:
  double Smax(double beta) const override { return 3 / beta; }
  double Recruitment(double S, double alpha, double beta) override;

 private:
  // Computes the preview from the typed numbers; its own values are never set.
  clsRickerStandard preview_;
};
