#pragma once
#include "errors/Trap.h"

namespace stock {

inline constexpr const char* kDeliverable = "Pallest.dll";

// Runs one step; an error in it is logged under "<kind> <procedure> of <owner> (Pallest.dll)".
template <typename Step>
bool Trapped(const char* kind, const char* procedure, const char* owner, Step&& step) noexcept {
  return errors::RunTrapped(errors::TrapSite{kind, procedure, owner, kDeliverable},
                            std::forward<Step>(step));
}

}  // namespace stock
