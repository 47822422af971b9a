#pragma once
#include <string>

#include "errors/Trap.h"

namespace engine {

// The engine's procedures are members of the model object: their trapped errors are logged under
// its name, never shown.
// Logs the error being handled under the model member's trap text. Call inside a catch block.
void TrapModelError(const char* kind, const char* procedure) noexcept;

// Logs a numbered error under the model member's trap text as if it had been raised there.
void LogModelError(const char* kind, const char* procedure, long number,
                   const std::string& description) noexcept;

// "Trap the error and go on with the next statement" for one step of a model member. The trap's
// texts are composed only when the step fails: some steps run once per evaluation.
template <typename Step>
bool Trapped(const char* kind, const char* procedure, Step&& step) noexcept {
  try {
    std::forward<Step>(step)();
    return true;
  } catch (...) {
    TrapModelError(kind, procedure);
    return false;
  }
}

}  // namespace engine
