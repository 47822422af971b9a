#pragma once
#include "recruitment/EntryModeForm.h"

// SSB0 or R0 of constant recruitment, with a flat preview.
class frmConstantStandard : public EntryModeForm {
  Q_OBJECT

 public:
  explicit frmConstantStandard(QWidget* parent = nullptr);

  platform::GraphControl* gphGraphSSB0;
  platform::GraphControl* gphGraphR0;

 protected:
  frmConstantStandard(const EntryModeFormTraits& traits, QWidget* parent);
  double SSB0Value(double, double, double) const override { return 1; }
  double R0Value(double, double r0, double) const override { return r0; }
};
