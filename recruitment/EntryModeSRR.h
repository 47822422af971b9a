#pragma once
#include <memory>
#include <optional>
#include <string>

#include "recruitment/EntryMode.h"
#include "recruitment/SRRSupport.h"
#include "recruitment/clsGenericSRR.h"

class clsDualval;

namespace srr {

// What tells the relationships with an entry mode apart, besides their curves.
struct EntryModeTraits {
  const char* owner;
  const char* resetKind;  // the kind its SetNothingEntered and GenerateNewValues log under
  // The shape parameter (steepness, maximum) with its exclusive limits; none for constant.
  const char* shapeName;
  double shapeLower;
  double shapeUpper;
};

// The body the steepness, maximum and constant relationships share: R0 and SSB0, one of them
// entered and the other derived, an optional shape parameter, the entry mode, the blocks and the
// dialog side of Show. The larger members log their errors and go on.
class EntryModeSRR : public clsGenericSRR, public NamedUnfished {
 public:
  // These, not clsGenericSRR's members of the same names.
  using NamedUnfished::Name;
  using NamedUnfished::R0;
  using NamedUnfished::SSB0;
  // Stored without a check; marks the mode entered.
  void SSB0orR0(SSB0orR0Type mode) { mode_.Set(mode); }
  SSB0orR0Type SSB0orR0() const { return mode_.Get(); }

  // Its own block (name and entry mode), then the shape parameter, R0 and SSB0.
  void ReadParameters(const std::string& FileName);
  void WriteParameters(const std::string& FileName);
  // The shape parameter and the value the entry mode names; the derived value does not count.
  bool AllPropertiesEntered();
  void SetNothingEntered();
  void GenerateNewValues();
  // Whether the shape parameter or the value the entry mode names is uncertain; the derived
  // value is never drawn.
  bool UsesRandomness();
  // Derives the value not entered; False whenever nothing could be derived.
  bool FindSetSSB0R0(double Rarb, double SSBarb);
  SRRValues Parameters() override;
  // R0 and SSB0, either of which may be the one entered, then the shape parameter.
  SRRValues UncertainValues() override;

  // The dialog side of Show: the mode it opens with; R0 in millions and SSB0 to 8 significant
  // digits before it, R0 back in recruits after it, whatever the outcome.
  SSB0orR0Type DialogMode() const { return mode_.Shown(); }
  void ToDialogUnits();
  void FromDialogUnits();

 protected:
  explicit EntryModeSRR(const EntryModeTraits& traits);
  // Names the values after SetNothingEntered has given them their limits.
  void Initialize(const char* name, const char* shapeName, const char* r0Name,
                  const char* ssb0Name);
  Place At(const char* kind, const char* procedure) const {
    return {kind, procedure, traits_.owner};
  }
  const std::shared_ptr<clsDualval>& Shape() { return Held(shape_); }
  void Shape(std::shared_ptr<clsDualval> value) { shape_ = std::move(value); }
  // Copies name, shape parameter, R0, SSB0 and entry mode into x.
  void CopyInto(EntryModeSRR& x);
  // After the dialog's OK: 3 when the relationship was complete and the dialog changed nothing,
  // else 2 after taking the mode, the value of that mode and the shape parameter.
  short TakeFromDialog(SSB0orR0Type dialogMode, const clsDualval* dialogShape,
                       const clsDualval& dialogR0, const clsDualval& dialogSSB0);
  // The stored R0 and SSB0, or given arguments in their place; nullopt after a logged refusal.
  std::optional<double> R0For(const std::optional<Value>& r0, const Place& place);
  std::optional<double> SSB0For(const std::optional<Value>& ssb0, const Place& place);
  // Whether the shape parameter, R0 and SSB0 are all complete, whatever the entry mode.
  bool AllValuesEntered();

 private:
  bool HasShape() const { return traits_.shapeName != nullptr; }

  EntryModeTraits traits_;
  std::shared_ptr<clsDualval> shape_;
  EntryMode mode_;
};

}  // namespace srr
