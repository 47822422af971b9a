#pragma once
#include <memory>
#include <optional>
#include <string>

#include "recruitment/SRRSupport.h"
#include "recruitment/clsGenericSRR.h"

class clsDualval;

namespace srr {

// The body the two standard relationships share: Alpha and Beta entered, R0 and SSB0 derived
// from the unfished equilibrium, the blocks and the dialog side of Show. The larger members log
// their errors and go on.
class AlphaBetaSRR : public clsGenericSRR, public NamedUnfished {
 public:
  // These, not clsGenericSRR's members of the same names.
  using NamedUnfished::Name;
  using NamedUnfished::R0;
  using NamedUnfished::SSB0;
  const std::shared_ptr<clsDualval>& Alpha() { return Held(alpha_); }
  void Alpha(std::shared_ptr<clsDualval> value) { alpha_ = std::move(value); }
  const std::shared_ptr<clsDualval>& Beta() { return Held(beta_); }
  void Beta(std::shared_ptr<clsDualval> value) { beta_ = std::move(value); }

  // Its own block (the name only, not read back), then R0, SSB0, Alpha and Beta.
  void ReadParameters(const std::string& FileName);
  void WriteParameters(const std::string& FileName);
  // Alpha and Beta; R0 and SSB0 are derived.
  bool AllPropertiesEntered();
  void SetNothingEntered();
  void GenerateNewValues();
  // Whether Alpha or Beta is uncertain.
  bool UsesRandomness();
  SRRValues Parameters() override { return {{"Alpha", Alpha()}, {"Beta", Beta()}}; }
  // R0 and SSB0 are always derived, never drawn.
  SRRValues UncertainValues() override { return Parameters(); }
  // R0 and SSB0 become the equilibrium at the pair, exact; True when both are above 0.
  bool FindSetSSB0R0(double Rarb, double SSBarb);

  // The dialog side of Show, after OK: 3 when the relationship was complete and the dialog's
  // values equal the stored ones, else 2 after storing them.
  short TakeFromDialog(const clsDualval& dialogAlpha, const clsDualval& dialogBeta);

 protected:
  explicit AlphaBetaSRR(const char* owner) : owner_(owner) {}
  // Names the relationship ("Beverton-Holt Standard") and its values after SetNothingEntered.
  void Initialize(const std::string& longName);
  Place At(const char* kind, const char* procedure) const { return {kind, procedure, owner_}; }
  void CopyInto(AlphaBetaSRR& x);
  // Alpha and Beta, stored or given in their place; nullopt after a logged refusal.
  std::optional<double> AlphaFor(const std::optional<Value>& alpha, const Place& place) {
    return Parameter(alpha, *Alpha(), "Alpha", place);
  }
  std::optional<double> BetaFor(const std::optional<Value>& beta, const Place& place) {
    return Parameter(beta, *Beta(), "Beta", place);
  }
  // Beta, then Alpha, for the equilibrium: error 100 when either is incomplete.
  void EquilibriumParameters(double& alpha, double& beta);

 private:
  const char* owner_;
  std::shared_ptr<clsDualval> alpha_;
  std::shared_ptr<clsDualval> beta_;
};

}  // namespace srr
