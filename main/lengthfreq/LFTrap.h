#pragma once
#include <string>

#include "errors/Trap.h"
#include "errors/TrappedError.h"

// The traps of the model's individual-fish run: the site's texts are composed only when a step
// fails, since some of these steps run once per fish.
namespace lftrap {

inline constexpr const char* kOwner = "clsSimpleModel";
inline constexpr const char* kDeliverable = "Orvanta.exe";

// Runs one step; an error in it is logged and the caller goes on. Whether the step succeeded.
template <typename Step>
bool Run(const char* kind, const char* procedure, Step&& step) noexcept {
  try {
    step();
    return true;
  } catch (...) {
    errors::TrapError(kind, procedure, kOwner, kDeliverable);
    return false;
  }
}

// As Run, and *why receives the logged text of a failure, for the run's outcome.
template <typename Step>
bool Run(const char* kind, const char* procedure, std::string* why, Step&& step) noexcept {
  try {
    step();
    return true;
  } catch (...) {
    try {
      const TrappedError error = TrappedError::FromCurrentException();
      *why =
          errors::TrapText(error.Number, error.Description, kind, procedure, kOwner, kDeliverable);
    } catch (...) {
    }
    errors::TrapError(kind, procedure, kOwner, kDeliverable);
    return false;
  }
}

}  // namespace lftrap
