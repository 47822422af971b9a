/*
 * Holds the table of every stock-recruitment kind and finds rows by type with a linear search.
 * Each row's create pointer makes a new default-constructed relationship of that row's class.
 */
#include "recruitment/SRRKinds.h"

#include <array>

#include "recruitment/clsBevHoltStandard.h"
#include "recruitment/clsBevHoltSteepness.h"
#include "recruitment/clsConstantStandard.h"
#include "recruitment/clsRickerMaximum.h"
#include "recruitment/clsRickerStandard.h"

namespace srr {
namespace {

template <class RelationshipKind>
std::shared_ptr<clsGenericSRR> Create() {
  return std::make_shared<RelationshipKind>();
}

// The type comes from the class, so that a row cannot pair a type with another kind's class.
template <class RelationshipKind>
constexpr Kind Row(const char* block, const char* title, const char* remedy = nullptr) {
  return {RelationshipKind::kType, block, title, remedy, &Create<RelationshipKind>};
}

// This order is the one Kinds() reports and IndexOf counts in; only the two standard kinds with
// Alpha carry a remedy text.
constexpr std::array kKinds{
    Row<clsBevHoltStandard>("clsBevHoltStandard", "Beverton-Holt standard",
                            "The value for Alpha in the Beverton-Holt SRR needs to be increased. "),
    Row<clsBevHoltSteepness>("clsBevHoltSteepness", "Beverton-Holt steepness"),
    Row<clsRickerStandard>("clsRickerStandard", "Ricker standard",
                           "The value for Alpha in the Ricker SRR needs to be increased. "),
    Row<clsRickerMaximum>("clsRickerMaximum", "Ricker maximum"),
    Row<clsConstantStandard>("clsConstantStandard", "Constant"),
};

}  // namespace

std::span<const Kind> Kinds() { return kKinds; }

int IndexOf(long type) {
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    // A number that no row holds, such as the type none, falls through to -1.
    if (kKinds[i].type == type) return static_cast<int>(i);
  }
  return -1;
}

const Kind* KindOf(long type) {
  const int index = IndexOf(type);
  return index < 0 ? nullptr : &kKinds[static_cast<std::size_t>(index)];
}

}  // namespace srr
