#pragma once
#include <memory>
#include <optional>

#include "parameters/Value.h"
#include "recruitment/EntryModeSRR.h"
#include "recruitment/SRRForwarders.h"

class clsDualval;

// Ricker recruitment given by where it peaks: R = (R0 S / SSB0) exp((1 / M) (1 - S / SSB0)),
// highest at S = M SSB0 and R0 at S = SSB0. The user enters M and one of SSB0 (tonnes) or R0
// (recruits); FindSetSSB0R0 derives the other. The larger members log their errors and go on;
// the accessors and the clsGenericSRR answers do not.
class clsRickerMaximum : public srr::SRRForwarders<clsRickerMaximum, srr::EntryModeSRR> {
 public:
  static constexpr SRRTypes kType = srrRickerMaximum;

  clsRickerMaximum();

  const std::shared_ptr<clsDualval>& Maximum() { return Shape(); }
  void Maximum(std::shared_ptr<clsDualval> value) { Shape(std::move(value)); }

  void Copy(clsRickerMaximum& x) { CopyInto(x); }
  // The parameter dialog: 0 cancelled, 2 altered, 3 not changed. Defined with the dialog.
  short Show();
  void DefaultParameters(const SRRStep& step) override;

  // Given arguments replace the stored values for this call (0.1 < Maximum <= 1). 0 after any
  // refusal.
  double Recruitment(double SSB, const std::optional<Value>& r0 = std::nullopt,
                     const std::optional<Value>& ssb0 = std::nullopt,
                     const std::optional<Value>& maximum = std::nullopt);
  void Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil);

  // The dialog side of Show, after OK (R0 still in millions on both sides).
  short TakeFromDialog(SSB0orR0Type dialogMode, const clsDualval& dialogMaximum,
                       const clsDualval& dialogR0, const clsDualval& dialogSSB0) {
    return EntryModeSRR::TakeFromDialog(dialogMode, &dialogMaximum, dialogR0, dialogSSB0);
  }

 private:
  friend class srr::SRRForwarders<clsRickerMaximum, srr::EntryModeSRR>;
  static constexpr const char* kOwner = "clsRickerMaximum";
  static constexpr bool kForwardersTrap = false;
};
