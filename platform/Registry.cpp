#include "platform/Registry.h"

namespace platform {

std::optional<std::string> RegistryValue(RegistryRoot /*root*/, const std::string& /*keyPath*/,
                                         const std::string& /*valueName*/) {
  return std::nullopt;
}

}  // namespace platform
