#pragma once
#include <optional>

#include "parameters/Value.h"
#include "recruitment/AlphaBetaSRR.h"
#include "recruitment/SRRForwarders.h"

// Ricker recruitment R = Alpha * SSB * exp(-Beta * SSB). Alpha and Beta are entered; R0 and SSB0
// follow from the unfished equilibrium. The larger members log their errors and go on; the
// accessors and the clsGenericSRR answers do not.
class clsRickerStandard : public srr::SRRForwarders<clsRickerStandard, srr::AlphaBetaSRR> {
 public:
  static constexpr SRRTypes kType = srrRickerStandard;

  clsRickerStandard();

  void Copy(clsRickerStandard& x) { CopyInto(x); }
  // The parameter dialog: 0 cancelled, 2 altered, 3 not changed. Defined with the dialog.
  short Show();
  void DefaultParameters(const SRRStep& step) override;

  // Given arguments replace the stored Alpha and Beta for this call. 0 after any refusal.
  double Recruitment(double SSB, const std::optional<Value>& alpha = std::nullopt,
                     const std::optional<Value>& beta = std::nullopt);
  // The stock ln(Alpha * SSBarb / Rarb) / Beta where the curve meets the replacement line.
  void Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil);

 private:
  friend class srr::SRRForwarders<clsRickerStandard, srr::AlphaBetaSRR>;
  static constexpr const char* kOwner = "clsRickerStandard";
  static constexpr bool kForwardersTrap = false;
};
