#pragma once
#include "recruitment/frmConstantStandard.h"

// The older constant-recruitment dialog: as the constant SRR dialog, but OK checks both values,
// whatever the mode, and a value that gives no line empties the preview.
class frmConstant : public frmConstantStandard {
  Q_OBJECT

 public:
  explicit frmConstant(QWidget* parent = nullptr);

  // R0, then SSB0 when R0 passed, the hidden one included.
  bool AllInputsValid() override;

 protected:
  void Present(platform::GraphControl& graph, const std::optional<preview::PreviewPoints>& points,
               int labelEvery) override;
};
