#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "mortality/FixedMortalityView.h"
#include "mortality/PaulyMortalityView.h"

class clsFixedNaturalMortality;
class clsGenericNaturalMortality;
class clsPaulyNaturalMortality;

enum NaturalMortalityTypes : std::int32_t {
  mrtMTNone = 0,
  mrtMTFixed = 1,
  mrtMTPauly = 2,
};

// The natural-mortality component the model holds: it keeps one object of each method, the
// selected type, and forwards to the selected method. Both methods' values stay in memory and in
// the parameter file whichever is selected. Its members log their errors and go on.
class clsNaturalMortality {
 public:
  clsNaturalMortality();
  ~clsNaturalMortality();

  void Name(const std::string& name) { name_ = name; }
  const std::string& Name() const { return name_; }
  // A type outside 0 to 2 is logged and changes nothing; the getter reports mrtMTNone while the
  // type is not entered.
  void MortalityType(NaturalMortalityTypes type);
  NaturalMortalityTypes MortalityType();

  // The getters create the method when none is held. The setters share the caller's object and
  // leave the current method as it is.
  const std::shared_ptr<clsFixedNaturalMortality>& FixedNaturalMortality();
  void FixedNaturalMortality(std::shared_ptr<clsFixedNaturalMortality> method);
  const std::shared_ptr<clsPaulyNaturalMortality>& PaulyNaturalMortality();
  void PaulyNaturalMortality(std::shared_ptr<clsPaulyNaturalMortality> method);

  // The block Name with "MortalityType", then the fixed rate's and Pauly's blocks.
  void ReadParameters(const std::string& FileName);
  bool WriteParameters(const std::string& FileName);
  // The entered type (through x's setter) and both methods' values into x; x keeps its Name.
  void Copy(clsNaturalMortality& x);
  // The method chooser, then the chosen method's dialog: 0 cancelled, 2 altered, 3 not changed.
  // Cancelling the method's dialog also undoes the choice.
  short ShowChooserForm();
  // The selected method's dialog, or the chooser when no method is selected.
  short Show();
  bool AllPropertiesEntered();
  // Both methods' values and the type's entered mark; the stored type stays.
  void SetNothingEntered();
  void GenerateNewValues();
  // M per year from the selected method; 0 (logged) when it cannot be computed.
  double Mortality();
  // M when it could be computed; nothing when no method is selected or the method failed, logged
  // as Mortality logs it.
  std::optional<double> ComputedMortality();

  // The component seen as one of its methods: every member fails with object-error base + 2272
  // unless that method is the selected type.
  FixedMortalityView AsFixed();
  PaulyMortalityView AsPauly();

 private:
  friend class FixedMortalityView;
  friend class PaulyMortalityView;

  // The selected method's rate; with `computedOnly` nothing when the method could not compute it.
  std::optional<double> Evaluate(bool computedOnly);
  void CreateMortalityClass();
  bool MethodSelected() const { return typeEntered_ && type_ != mrtMTNone; }

  std::string name_;
  NaturalMortalityTypes type_ = mrtMTNone;
  bool typeEntered_ = false;
  std::shared_ptr<clsFixedNaturalMortality> fixed_;
  std::shared_ptr<clsPaulyNaturalMortality> pauly_;
  std::shared_ptr<clsGenericNaturalMortality> current_;
};
