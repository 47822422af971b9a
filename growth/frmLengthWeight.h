#pragma once
#include <QDialog>
#include <memory>

#include "growth/GrowthForms.h"

class QFrame;
class QPushButton;
class clsDualval;
class ctrDualval;

namespace platform {
class GraphControl;
}

// The length-weight dialog: Alpha and Beta with a preview of weight at length up to Linfinity.
// It stores nothing into the component; clsLengthWeight::Show fills it and reads it back.
class frmLengthWeight : public QDialog, public growth::CurveDialogParts {
  Q_OBJECT

 public:
  explicit frmLengthWeight(QWidget* parent = nullptr);
  ~frmLengthWeight() override;

  // True only after OK with valid entries.
  bool mblnOK = false;

  // The asymptotic length whose mean sets the preview's length range (shared, not copied).
  void Linfinity(std::shared_ptr<clsDualval> value) { linfinity_ = std::move(value); }
  // Asks Alpha, then Beta, stopping at the first that reports a problem.
  bool AllInputsValid();
  // Redraws the preview from the typed numbers, silently; greys it when they are unusable.
  void DrawGraph();

  ctrDualval* ctrAlpha;
  ctrDualval* ctrBeta;
  platform::GraphControl* gphLengthWeight;

 private:
  bool IsAlphaValid();
  bool IsBetaValid();

  std::shared_ptr<clsDualval> linfinity_;
};
