#pragma once
#include "recruitment/StandardForm.h"
#include "recruitment/clsBevHoltStandard.h"

// The Beverton-Holt standard-parameter dialog. Its preview runs to nine times Beta, where
// recruitment reaches 0.9 Alpha.
class frmBevHoltStandard : public StandardForm {
  Q_OBJECT

 public:
  explicit frmBevHoltStandard(QWidget* parent = nullptr);

  platform::GraphControl* gphBevertonHoltStandard;

 protected:
  double Smax(double beta) const override { return 9 * beta; }
  double Recruitment(double S, double alpha, double beta) override;

 private:
  // Computes the preview from the typed numbers; its own values are never set.
  clsBevHoltStandard preview_;
};
