#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "main/model/CrossCheckItems.h"

class clsSimpleModel;
namespace errors {
struct TrapSite;
}

// Everything the program knows of each cross-check warning, one row a warning: when its check
// runs and what raises it, what the dialog shows for it (the list name, which also leads from a
// list item back to its warning, the explanation and the remedy captions) and whether it may be
// ignored. A carriage return alone breaks a line of a text.
namespace crosscheck {

// Which parameter dialog a remedy button opens; the window opens it.
enum class Remedy {
  None,
  Mortality,
  Growth,
  AgesLengths,
  LengthWeight,
  Seasons,
  Recruitment,
  Simulations,
  Seed,
  Percent,
  Fishery
};

// What a check looks at. The equilibrium reads the whole stock: it is sought only while no check
// of a stock value is raised.
enum class Kind { Entry, StockValue, Setting, Equilibrium };

// A set of warnings.
class Items {
 public:
  constexpr Items() = default;
  constexpr Items(std::initializer_list<Item> items) {
    for (const Item item : items) bits_ |= std::uint64_t{1} << item;
  }
  constexpr bool Has(int item) const { return ((bits_ >> item) & 1) != 0; }

 private:
  static_assert(kLastWarning < 64, "a set holds 64 items");
  std::uint64_t bits_ = 0;
};

class Checking;

struct Warning {
  int number;
  const char* listName;
  // The whole explanation, or for a composed one the part before the model's values.
  const char* explanation;
  const char* firstRemedy;
  const char* secondRemedy = "";  // "" when the warning has one remedy
  Kind kind = Kind::Entry;
  // The warnings whose raising leaves this check without the values it reads: while one of them
  // is raised the check does not run, as a missing value means nothing.
  Items skippedBy{};
  // Whether the check raises the warning; an evaluation that fails raises nothing.
  bool (*raised)(Checking&) = nullptr;
  // The explanation with the model's values in it; none where the explanation stands as it is.
  std::string (*composed)(clsSimpleModel&) = nullptr;
  // Whether the calculations cannot run on the model with this warning raised, whatever the user
  // chose; none where it can always be ignored. `enter` then names what to enter.
  bool (*cannotBeIgnored)(clsSimpleModel&) = nullptr;
  const char* enter = nullptr;
};

// What a check reads besides the model: the warnings raised before it, and the values that
// several checks share, each evaluated once where the first check needs it.
class Checking {
 public:
  Checking(clsSimpleModel& model, const Flags& status, const errors::TrapSite& site)
      : model_(model), status_(status), site_(site) {}

  clsSimpleModel& Model() const { return model_; }
  // Whether the warning runs its check, given what was raised before it.
  bool Runs(const Warning& warning) const;
  // The share of Linfinity that the lengths at maturity and capture may reach: 0.95 while the
  // percentage of Linfinity is out of its range, the percentage otherwise.
  double LengthLimit();
  // Natural mortality over K; 0 (which reads as too low) when it cannot be formed.
  double MortalityOverK();

 private:
  clsSimpleModel& model_;
  const Flags& status_;
  const errors::TrapSite& site_;
  std::optional<double> lengthLimit_;
  std::optional<double> mortalityOverK_;
};

// Every warning in the order in which the checks run (and have their side effects).
std::span<const Warning> InCheckOrder();
// Warning kFirstWarning to kLastWarning; error 9 "Subscript out of range" otherwise.
const Warning& WarningOf(int number);
// The lowest warning number whose list name is `listName`; 0 when none is.
int NumberOf(const std::string& listName);
// The dialog that a remedy caption opens; None for a caption that names none.
Remedy RemedyOf(const std::string& caption);

// The explanation with the model's current values in it.
std::string Explanation(int number, clsSimpleModel& model);
// The length checks against Linfinity: the percentage of Linfinity and the mean lengths, in the
// user's number format.
std::string LengthExplanation(int number, short percent, double length, double linfinity);
// The equilibrium check: its closing sentence depends on the type of stock-recruitment
// relationship.
std::string EquilibriumExplanation(std::int32_t srrType);

// A missing growth, length-weight, mortality, maturity, season or stock-recruitment component, or
// a natural mortality of 0 or less (or none at all), leaves every calculation without its values:
// such a warning is always heeded.
bool CannotBeIgnored(int number, clsSimpleModel& model);
// Why a warning that cannot be ignored keeps its box ticked, naming what to enter and the button
// that enters it; "" for a warning that can be ignored.
std::string NotIgnorableMessage(int number);

}  // namespace crosscheck
