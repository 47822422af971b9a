#pragma once
#include <optional>

#include "parameters/Value.h"
#include "recruitment/EntryModeSRR.h"
#include "recruitment/SRRForwarders.h"

class clsDualval;

// Constant recruitment R0 whatever the spawning stock. The user enters one of R0 (recruits) or
// SSB0 (tonnes); FindSetSSB0R0 derives the other. The larger members log their errors and go on;
// the accessors and the clsGenericSRR answers do not.
class clsConstantStandard : public srr::SRRForwarders<clsConstantStandard, srr::EntryModeSRR> {
 public:
  static constexpr SRRTypes kType = srrConstantStandard;

  clsConstantStandard();

  void Copy(clsConstantStandard& x) { CopyInto(x); }
  // The parameter dialog: 0 cancelled, 2 altered, 3 not changed. Defined with the dialog.
  short Show();
  void DefaultParameters(const SRRStep& step) override;

  // The stored R0, or a given R0 (a number > 0) in its place. 0 after a refusal.
  double Recruitment(const std::optional<Value>& r0 = std::nullopt);
  // (R0, R0 * SSBarb / Rarb) whatever the entry mode.
  void Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil);

  // The dialog side of Show, after OK (R0 still in millions on both sides).
  short TakeFromDialog(SSB0orR0Type dialogMode, const clsDualval& dialogR0,
                       const clsDualval& dialogSSB0) {
    return EntryModeSRR::TakeFromDialog(dialogMode, nullptr, dialogR0, dialogSSB0);
  }

 private:
  friend class srr::SRRForwarders<clsConstantStandard, srr::EntryModeSRR>;
  static constexpr const char* kOwner = "clsConstantStandard";
  static constexpr bool kForwardersTrap = false;

  // The spawning stock plays no part.
  double clsGenericSRR_Recruitment(double) override { return Recruitment(); }
};
