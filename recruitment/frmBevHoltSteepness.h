#pragma once
#include "recruitment/EntryModeForm.h"

// SSB0 or R0 with the Beverton-Holt Steepness, the share of R0 recruited at a fifth of SSB0.
class frmBevHoltSteepness : public EntryModeForm {
  Q_OBJECT

 public:
  explicit frmBevHoltSteepness(QWidget* parent = nullptr);

  ctrDualval* ctrSteepness;
  platform::GraphControl* gphBevertonHoltSteepnessSSB0;
  platform::GraphControl* gphBevertonHoltSteepnessR0;

 protected:
  bool ShapeGivesCurve(double h) const override { return h > 0.2 && h < 1; }
  double SSB0Value(double x, double ssb0, double h) const override;
  double R0Value(double x, double r0, double h) const override;
};
