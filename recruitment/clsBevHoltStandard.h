#pragma once
#include <optional>

#include "parameters/Value.h"
#include "recruitment/AlphaBetaSRR.h"
#include "recruitment/SRRForwarders.h"

// Beverton-Holt recruitment R = Alpha * SSB / (Beta + SSB). Alpha and Beta are entered; R0 and
// SSB0 follow from the unfished equilibrium. Every member logs its own errors and goes on, its
// answers to clsGenericSRR included: nothing reaches the caller.
class clsBevHoltStandard : public srr::SRRForwarders<clsBevHoltStandard, srr::AlphaBetaSRR> {
 public:
  static constexpr SRRTypes kType = srrBevHoltStandard;

  clsBevHoltStandard();

  void Copy(clsBevHoltStandard& x) { CopyInto(x); }
  // The parameter dialog: 0 cancelled, 2 altered, 3 not changed. Defined with the dialog.
  short Show();
  void DefaultParameters(const SRRStep& step) override;

  // Given arguments replace the stored Alpha and Beta for this call. 0 after any refusal.
  double Recruitment(double SSB, const std::optional<Value>& alpha = std::nullopt,
                     const std::optional<Value>& beta = std::nullopt);
  // The stock Alpha * SSBarb / Rarb - Beta where the curve meets the replacement line.
  void Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil);

 private:
  friend class srr::SRRForwarders<clsBevHoltStandard, srr::AlphaBetaSRR>;
  static constexpr const char* kOwner = "clsBevHoltStandard";
  static constexpr bool kForwardersTrap = true;
};
