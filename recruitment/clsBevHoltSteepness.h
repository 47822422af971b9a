#pragma once
#include <memory>
#include <optional>

#include "parameters/Value.h"
#include "recruitment/EntryModeSRR.h"
#include "recruitment/SRRForwarders.h"

class clsDualval;

// Beverton-Holt recruitment with steepness h: R = 4 h R0 S / ((1 - h) SSB0 + (5 h - 1) S). The
// user enters h and one of SSB0 (tonnes) or R0 (recruits); FindSetSSB0R0 derives the other. The
// larger members log their errors and go on; the accessors and the clsGenericSRR answers do not.
class clsBevHoltSteepness : public srr::SRRForwarders<clsBevHoltSteepness, srr::EntryModeSRR> {
 public:
  static constexpr SRRTypes kType = srrBevHoltSteepness;

  clsBevHoltSteepness();

  const std::shared_ptr<clsDualval>& Steepness() { return Shape(); }
  void Steepness(std::shared_ptr<clsDualval> value) { Shape(std::move(value)); }

  void Copy(clsBevHoltSteepness& x) { CopyInto(x); }
  // The parameter dialog: 0 cancelled, 2 altered, 3 not changed. Defined with the dialog.
  short Show();
  void DefaultParameters(const SRRStep& step) override;

  // Given arguments replace the stored values for this call. 0 after any refusal.
  double Recruitment(double SSB, const std::optional<Value>& r0 = std::nullopt,
                     const std::optional<Value>& ssb0 = std::nullopt,
                     const std::optional<Value>& steepness = std::nullopt);
  void Equilibrium(double Rarb, double SSBarb, double& Requil, double& SSBequil);

  // The dialog side of Show, after OK (R0 still in millions on both sides).
  short TakeFromDialog(SSB0orR0Type dialogMode, const clsDualval& dialogSteepness,
                       const clsDualval& dialogR0, const clsDualval& dialogSSB0) {
    return EntryModeSRR::TakeFromDialog(dialogMode, &dialogSteepness, dialogR0, dialogSSB0);
  }

 private:
  friend class srr::SRRForwarders<clsBevHoltSteepness, srr::EntryModeSRR>;
  static constexpr const char* kOwner = "clsBevHoltSteepness";
  static constexpr bool kForwardersTrap = false;
};
