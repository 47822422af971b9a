#pragma once
#include <QDialog>
#include <memory>

#include "growth/GrowthForms.h"

class QFrame;
class QPushButton;
class clsVonBertalanffy;
class ctrDualval;

namespace platform {
class GraphControl;
}

// The growth dialog: Linfinity, K and T0 with a preview of length at age. It stores nothing into
// the component; clsVonBertalanffy::Show fills it and reads it back.
class frmVonBertalanffy : public QDialog, public growth::CurveDialogParts {
  Q_OBJECT

 public:
  explicit frmVonBertalanffy(QWidget* parent = nullptr);
  ~frmVonBertalanffy() override;

  // True only after OK with valid entries.
  bool mblnOK = false;

  // Asks the controls in the order Linfinity, K, T0 and stops at the first that reports a problem.
  bool AllInputsValid();
  // Redraws the preview from the typed numbers, silently; greys it when they are unusable.
  void DrawGraph();

  ctrDualval* ctrLinfinity;
  ctrDualval* ctrK;
  ctrDualval* ctrT0;
  platform::GraphControl* gphVonBertalanffy;

 private:
  bool IsLinfinityValid();
  bool IsKValid();
  bool IsT0Valid();

  // Computes the preview lengths, always with all three parameters given.
  std::unique_ptr<clsVonBertalanffy> preview_;
};
