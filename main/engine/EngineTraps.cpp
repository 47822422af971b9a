/*
 * Logs engine errors under the model object's trap text; LogModelError raises and catches a
 * numbered error so that the same logging path used for live exceptions records it.
 */
#include "main/engine/EngineTraps.h"

#include "errors/RaisedError.h"

namespace engine {

void TrapModelError(const char* kind, const char* procedure) noexcept {
  errors::TrapError(kind, procedure, "clsSimpleModel", "Orvanta.exe");
}

void LogModelError(const char* kind, const char* procedure, long number,
                   const std::string& description) noexcept {
  try {
    throw RaisedError(number, description);
  } catch (...) {
    TrapModelError(kind, procedure);
  }
}

}  // namespace engine
