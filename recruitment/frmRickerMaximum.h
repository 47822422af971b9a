#pragma once
#include "recruitment/EntryModeForm.h"

// SSB0 or R0 with the Ricker Maximum, the stock of highest recruitment as a share of SSB0.
class frmRickerMaximum : public EntryModeForm {
  Q_OBJECT

 public:
  explicit frmRickerMaximum(QWidget* parent = nullptr);

  ctrDualval* ctrMaximum;
  platform::GraphControl* gphRickerMaximumSSB0;
  platform::GraphControl* gphRickerMaximumR0;

 protected:
  bool ShapeGivesCurve(double maximum) const override { return maximum >= 0.1 && maximum <= 1; }
  double SSB0Value(double x, double ssb0, double maximum) const override;
  double R0Value(double x, double r0, double maximum) const override;
};
